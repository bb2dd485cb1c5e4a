// Two arrays of five truth values and the search for an index at which both hold
// true. Entries are Integers, 0 for false and 1 for true, indexed from 1 to 5; entry 0
// is never read.
//
// bool_pair's report is a run of steps (next_step) over `pair_index`, the index that
// every loop uses: the search visits each index in turn, and `pair_found` becomes true
// at an index true in both and stays true; then each index's row of the table; then
// the verdict. Each step returns a record and prints nothing; print_step writes its
// lines (the search's steps have none).
#pragma once

#include "program_entry/report.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace tables {

using truth_array = std::array<std::int16_t, 6>;

// The indices the arrays have, 1 to 5.
inline constexpr std::int16_t last_truth_index = 5;

// One index of the search: whether both arrays hold true there, and the flag after it.
struct pair_tried {
    std::int16_t pair_index;
    bool in_both;
    bool pair_found;
};

// One row of the table: the index and what each array holds there.
struct truth_row {
    std::int16_t pair_index;
    bool first;
    bool second;
};

// The verdict after the table.
struct pair_verdict {
    bool pair_found;
};

using pair_step = std::variant<pair_tried, truth_row, pair_verdict>;

class pair_search {
public:
    // bool_pair's arrays: every entry false, then entry 2 of both arrays and entry 1 of
    // the first true.
    pair_search();
    // The search over two arrays of one's own.
    pair_search(const truth_array& first_array, const truth_array& second_array);

    const truth_array& first_array() const { return first_array_; }
    const truth_array& second_array() const { return second_array_; }
    // True once the search has met an index true in both arrays.
    bool pair_found() const { return pair_found_; }

    // True when index `i` holds true in both arrays.
    // REQUIRES: 1 <= i <= 5.
    bool true_in_both(std::int16_t i) const;

    // The run's next step: the search at each index from 1 to 5 (every index is
    // visited), the table's row of each index from 1 to 5, the verdict; none after it.
    std::optional<pair_step> next_step();

private:
    enum class part { search, table, verdict, done };

    // Every entry of both arrays false, then entry 2 of both and entry 1 of the first
    // true.
    void set_arrays();

    truth_array first_array_{};
    truth_array second_array_{};
    std::int16_t pair_index_ = 1;
    bool pair_found_ = false;
    part part_ = part::search;
};

// Writes a step's lines: nothing for the search; a row as "%2u " with the index, then
// "%6s " and "%6s\n" with "TRUE" or "FALSE" for the first and the second array; the
// verdict as "%s\n" with "TRUE" or "FALSE".
void print_step(program_entry::report& out, const pair_step& step);

// The search, then the table of both arrays and the verdict: every step of `search`'s
// run printed as it comes (the search's steps print nothing).
void print_truth_table(program_entry::report& out, pair_search& search);

}  // namespace tables
