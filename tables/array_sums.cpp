#include "tables/array_sums.hpp"

#include <cassert>
#include <cstddef>

namespace {

term_array first{};   // filled by fill_terms, read by add_terms and the table
term_array second{};  // filled by fill_terms, read by add_terms and the table
term_array sums{};    // made by add_terms, read by the table

// REQUIRES: 1 <= index <= 5.
std::int16_t& at(term_array& terms, std::int16_t index) {
    assert(1 <= index && index <= last_term_index);
    return terms[static_cast<std::size_t>(index)];
}

std::int16_t next(std::int16_t index) {
    return static_cast<std::int16_t>(index + 1);
}

}  // namespace

void fill_terms() {
    for (std::int16_t i = 1; i <= last_term_index; i = next(i)) {
        at(first, i) = i;
        at(second, i) = static_cast<std::int16_t>(last_term_index - i + 1);
    }
}

void add_terms() {
    for (std::int16_t i = 1; i <= last_term_index; i = next(i)) {
        at(sums, i) = static_cast<std::int16_t>(at(first, i) + at(second, i));
    }
}

void print_sum_table(std::FILE* out) {
    assert(out != nullptr);
    for (std::int16_t i = 1; i <= last_term_index; i = next(i)) {
        std::fprintf(out, "%d  %d  %d  %d\n", i, at(first, i), at(second, i), at(sums, i));
    }
}

const term_array& first_terms() {
    return first;
}

const term_array& second_terms() {
    return second;
}

const term_array& term_sums() {
    return sums;
}
