// Two arrays of five truth values and the search for an index at which both hold
// true. Entries are Integers, 0 for false and 1 for true, indexed from 1 to 5; entry
// 0 is never read. Nothing here changes state: the program's two arrays are fixed.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

using truth_array = std::array<std::int16_t, 6>;

// The indices the arrays have, 1 to 5.
inline constexpr std::int16_t last_truth_index = 5;

// True when index `i` holds true in both `first` and `second`.
// REQUIRES: 1 <= i <= 5.
bool true_in_both(const truth_array& first, const truth_array& second, std::int16_t i);

// True when some index from 1 to 5 holds true in both `first` and `second`. Every
// index is visited; once the flag is true it stays true.
bool search_pair(const truth_array& first, const truth_array& second);

// Writes `first` and `second` to `out` as five rows (" 1   TRUE  FALSE" for index 1)
// followed by the verdict, "TRUE" when `found`, otherwise "FALSE", each line ended by
// a line end.
// REQUIRES: out is open for writing.
void print_truth_table(std::FILE* out, const truth_array& first, const truth_array& second,
                       bool found);

// The program's two arrays.
const truth_array& program_first_array();
const truth_array& program_second_array();

// Searches `first` and `second` (search_pair) and writes them and the verdict to `out`
// (print_truth_table).
// REQUIRES: out is open for writing.
void report_pair_search(std::FILE* out, const truth_array& first, const truth_array& second);

// The same for the program's two arrays: entry 1 of the first array and entry 2 of
// both are true, so the verdict is "TRUE".
// REQUIRES: out is open for writing.
void report_pair_search(std::FILE* out);
