// Two arrays of five truth values and the search for an index at which both hold
// true. Entries are Integers, 0 for false and 1 for true, indexed from 1 to 5; entry
// 0 is never used.
#pragma once

#include <array>
#include <cstdint>

using truth_array = std::array<std::int16_t, 6>;

// True when some index from 1 to 5 holds true in both `first` and `second`. Every
// index is visited; once the flag is true it stays true.
bool search_pair(const truth_array& first, const truth_array& second);

// Sets the program's two arrays, searches them and prints them as a table of five
// rows followed by the verdict "TRUE" or "FALSE".
void report_pair_search();
