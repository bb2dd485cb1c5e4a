// array_add: fills two arrays of five Integers from their indices, adds them element
// by element into a third and prints one row for each index with the index, both
// terms and their sum.
//
// The arrays are indexed from 1 to 5; entry 0 is never used. All sums are made after
// both term arrays are complete and before the first row is printed.
#include "program_entry/program_entry.hpp"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int16_t last_index = 5;

using term_array = std::array<std::int16_t, last_index + 1>;

term_array first_terms{};   // filled by fill_terms, read by add_terms and the table
term_array second_terms{};  // filled by fill_terms, read by add_terms and the table
term_array sums{};          // made by add_terms, read by the table

// REQUIRES: 1 <= index <= 5.
std::int16_t& at(term_array& terms, std::int16_t index) {
    assert(1 <= index && index <= last_index);
    return terms[static_cast<std::size_t>(index)];
}

std::int16_t next(std::int16_t index) {
    return static_cast<std::int16_t>(index + 1);
}

// Entry i of the first array is i, entry i of the second is 5 - i + 1.
void fill_terms() {
    for (std::int16_t i = 1; i <= last_index; i = next(i)) {
        at(first_terms, i) = i;
        at(second_terms, i) = static_cast<std::int16_t>(last_index - i + 1);
    }
}

void add_terms() {
    for (std::int16_t i = 1; i <= last_index; i = next(i)) {
        at(sums, i) = static_cast<std::int16_t>(at(first_terms, i) + at(second_terms, i));
    }
}

void print_sum_table(std::FILE* out) {
    for (std::int16_t i = 1; i <= last_index; i = next(i)) {
        std::fprintf(out, "%d  %d  %d  %d\n", i, at(first_terms, i), at(second_terms, i),
                     at(sums, i));
    }
}

}  // namespace

int main() {
    return run_program("array_add", [] {
        fill_terms();
        add_terms();
        print_sum_table(stdout);
    });
}
