// The three arrays of array_add: two arrays of five Integers filled from their
// indices and their element-wise sums.
//
// The arrays are indexed from 1 to 5; entry 0 is never used. Entry i of the first
// array is i, entry i of the second is 5 - i + 1. The arrays are program-wide:
// fill_terms fills the terms, add_terms makes the sums, the table reads all three.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

inline constexpr std::int16_t last_term_index = 5;

using term_array = std::array<std::int16_t, last_term_index + 1>;

// Fills both term arrays from their indices.
void fill_terms();

// Adds the term arrays element by element into the sums.
// REQUIRES: fill_terms came first.
void add_terms();

// Writes one line for each index, 1 to 5: the index, both terms and their sum.
// REQUIRES: out is open for writing; add_terms came first.
void print_sum_table(std::FILE* out);

// The arrays as they stand.
const term_array& first_terms();
const term_array& second_terms();
const term_array& term_sums();
