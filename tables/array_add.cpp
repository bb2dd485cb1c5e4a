// array_add: fills two arrays of five Integers from their indices, adds them element
// by element into a third and prints one row for each index with the index, both
// terms and their sum.
//
// The arrays are indexed from 1 to 5; entry 0 is never used. All sums are made after
// both term arrays are complete and before the first row is printed.
#include "program_entry/program_entry.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int16_t last_index = 5;

std::array<std::int16_t, last_index + 1> first_terms{};
std::array<std::int16_t, last_index + 1> second_terms{};
std::array<std::int16_t, last_index + 1> sums{};
std::int16_t term_index = 0;  // the index of every loop over the arrays

std::int16_t& at(std::array<std::int16_t, last_index + 1>& terms) {
    return terms[static_cast<std::size_t>(term_index)];
}

void next_index() {
    term_index = static_cast<std::int16_t>(term_index + 1);
}

// Entry i of the first array is i, entry i of the second is 5 - i + 1.
void fill_terms() {
    for (term_index = 1; term_index <= last_index; next_index()) {
        at(first_terms) = term_index;
        at(second_terms) = static_cast<std::int16_t>(last_index - term_index + 1);
    }
}

void add_terms() {
    for (term_index = 1; term_index <= last_index; next_index()) {
        at(sums) = static_cast<std::int16_t>(at(first_terms) + at(second_terms));
    }
}

void print_sum_table() {
    for (term_index = 1; term_index <= last_index; next_index()) {
        std::printf("%d  %d  %d  %d\n", term_index, at(first_terms), at(second_terms), at(sums));
    }
}

}  // namespace

int main() {
    return run_program("array_add", [] {
        fill_terms();
        add_terms();
        print_sum_table();
    });
}
