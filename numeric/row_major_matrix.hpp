// The 3 by 3 matrix of matrix_list, kept as its row-major storage: nine Reals, row 0
// first, so element (i, j) lies at position i * 3 + j, counted from 0. Its elements
// are fixed and never change.
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>

inline constexpr int matrix_rows = 3;
inline constexpr int matrix_columns = 3;

// The position of element (row, column) in the storage.
// REQUIRES: 0 <= row < 3 and 0 <= column < 3.
int storage_position(int row, int column);

// The element at (row, column), read from the storage at its position.
// REQUIRES: 0 <= row < 3 and 0 <= column < 3.
double matrix_element(int row, int column);

// The storage itself, position 0 first.
std::span<const double, std::size_t{matrix_rows} * matrix_columns> matrix_storage();

// Writes matrix_list's report to `out`: an empty line and the three rows ("%8.3f" an
// element), one empty line, then the listing, one line an element in storage order
// ("%4d %2d %5d  %8.3f\n": row, column, the position storage_position gives, and the
// element found by walking the storage one element at a time).
// REQUIRES: out is open for writing.
void print_matrix_report(std::FILE* out);
