// matrix_list: holds a 3 by 3 matrix of Reals in row-major storage and prints it
// twice, as three rows and as a listing of every element with its row, its column
// and its position in storage.
//
// The matrix is kept as its storage: nine Reals, row 0 first, so element (i, j) lies
// at position i * 3 + j, counted from 0. Its elements are fixed and never change.
#include "program_entry/program_entry.hpp"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdio>

namespace {

constexpr int matrix_rows = 3;
constexpr int matrix_columns = 3;

// clang-format off
constexpr std::array<double, std::size_t{matrix_rows} * matrix_columns> matrix{
    13.775, 28.093, -4.006,
    -3.307, 8.622,  8.151,
    3.576,  -1.316, -0.106};
// clang-format on

// REQUIRES: 0 <= row < 3 and 0 <= column < 3.
int storage_position(int row, int column) {
    assert(0 <= row && row < matrix_rows && 0 <= column && column < matrix_columns);
    return row * matrix_columns + column;
}

// REQUIRES: 0 <= row < 3 and 0 <= column < 3.
double matrix_element(int row, int column) {
    assert(0 <= row && row < matrix_rows && 0 <= column && column < matrix_columns);
    return matrix[static_cast<std::size_t>(storage_position(row, column))];
}

void print_rows(std::FILE* out) {
    for (int row = 0; row < matrix_rows; ++row) {
        // The line feed comes before each row, so the report opens with an empty line
        // and the last row is left open for the caller to end.
        std::fprintf(out, "\n");
        for (int column = 0; column < matrix_columns; ++column) {
            std::fprintf(out, "%8.3f", matrix_element(row, column));
        }
    }
}

void print_listing(std::FILE* out) {
    // The position column comes from the formula and the value from walking the
    // storage one element at a time, so each line shows that the two agree.
    const double* element = matrix.data();
    for (int row = 0; row < matrix_rows; ++row) {
        for (int column = 0; column < matrix_columns; ++column) {
            std::fprintf(out, "%4d %2d %5d  %8.3f\n", row, column, storage_position(row, column),
                         *element);
            ++element;
        }
    }
}

}  // namespace

int main() {
    return run_program("matrix_list", [] {
        print_rows(stdout);
        std::printf("\n\n");
        print_listing(stdout);
    });
}
