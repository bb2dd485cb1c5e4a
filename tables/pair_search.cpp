#include "tables/pair_search.hpp"

#include <cassert>
#include <cstddef>

namespace {

constexpr std::int16_t last_index = last_truth_index;

constexpr truth_array first_array{0, 1, 1, 0, 0, 0};
constexpr truth_array second_array{0, 0, 1, 0, 0, 0};

std::int16_t entry(const truth_array& array, std::int16_t index) {
    return array[static_cast<std::size_t>(index)];
}

std::int16_t next(std::int16_t index) {
    return static_cast<std::int16_t>(index + 1);
}

const char* truth_text(bool truth) {
    return truth ? "TRUE" : "FALSE";
}

}  // namespace

bool true_in_both(const truth_array& first, const truth_array& second, std::int16_t i) {
    assert(1 <= i && i <= last_index);
    return entry(first, i) != 0 && entry(second, i) != 0;
}

bool search_pair(const truth_array& first, const truth_array& second) {
    bool found = false;
    // No early exit: every index is visited, and the flag only ever turns true.
    for (std::int16_t i = 1; i <= last_index; i = next(i)) {
        found = found || true_in_both(first, second, i);
    }
    return found;
}

void print_truth_table(std::FILE* out, const truth_array& first, const truth_array& second,
                       bool found) {
    assert(out != nullptr);
    for (std::int16_t i = 1; i <= last_index; i = next(i)) {
        std::fprintf(out, "%2u ", static_cast<unsigned>(i));
        std::fprintf(out, "%6s ", truth_text(entry(first, i) != 0));
        std::fprintf(out, "%6s\n", truth_text(entry(second, i) != 0));
    }
    std::fprintf(out, "%s\n", truth_text(found));
}

const truth_array& program_first_array() {
    return first_array;
}

const truth_array& program_second_array() {
    return second_array;
}

void report_pair_search(std::FILE* out, const truth_array& first, const truth_array& second) {
    assert(out != nullptr);
    print_truth_table(out, first, second, search_pair(first, second));
}

void report_pair_search(std::FILE* out) {
    report_pair_search(out, first_array, second_array);
}
