// The three arrays of array_add: two arrays of five Integers filled from their
// indices and their element-wise sums.
//
// The arrays are indexed from 1 to 5; entry 0 is never used. Entry i of the first
// array is i, entry i of the second is 5 - i + 1. array_add's report is a run of
// steps (next_step): filling both term arrays, making the sum of each index from 1 to
// 5, then one table row an index, so that every sum is made after both term arrays are
// complete and before the first row. Each step returns a record and prints nothing;
// print_step writes its lines (only the rows have any).
#pragma once

#include "program_entry/report.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace tables {

inline constexpr std::int16_t last_term_index = 5;

using term_array = std::array<std::int16_t, last_term_index + 1>;

// Both term arrays filled from their indices (fill_terms).
struct terms_filled {};

// One entry of the sums made: its index, the two terms there and their sum.
struct sum_made {
    std::int16_t term_index;
    std::int16_t first_term;
    std::int16_t second_term;
    std::int16_t sum;
};

// One row of the table: an index, both terms there and their sum.
struct sum_row {
    std::int16_t term_index;
    std::int16_t first_term;
    std::int16_t second_term;
    std::int16_t sum;
};

using sums_step = std::variant<terms_filled, sum_made, sum_row>;

class array_sums {
public:
    // Every entry of the three arrays 0 until its step writes it.
    array_sums() = default;

    const term_array& first_terms() const { return first_terms_; }
    const term_array& second_terms() const { return second_terms_; }
    const term_array& sums() const { return sums_; }

    // The run's next step: fill the terms, make the sum of each index from 1 to 5, then
    // the row of each index from 1 to 5; none after the last row.
    std::optional<sums_step> next_step();

private:
    enum class part { fill, add, table, done };

    void fill_terms();

    term_array first_terms_{};
    term_array second_terms_{};
    term_array sums_{};
    std::int16_t term_index_ = 1;  // of the next sum, then of the next row
    part part_ = part::fill;
};

// Writes a step's lines: a row as "%d  %d  %d  %d\n" with the index, both terms and
// the sum; the other steps print nothing.
void print_step(program_entry::report& out, const sums_step& step);

// The terms filled, the sums made, then the five rows: every step of `arrays`' run
// printed as it comes (filling and adding print nothing).
void print_sum_table(program_entry::report& out, array_sums& arrays);

}  // namespace tables
