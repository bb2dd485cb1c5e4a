#include "numeric/row_major_matrix.hpp"

#include <array>
#include <cassert>
#include <cstdio>

namespace {

// clang-format off
constexpr std::array<double, std::size_t{matrix_rows} * matrix_columns> matrix{
    13.775, 28.093, -4.006,
    -3.307, 8.622,  8.151,
    3.576,  -1.316, -0.106};
// clang-format on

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
    const double* element = matrix_storage().data();
    for (int row = 0; row < matrix_rows; ++row) {
        for (int column = 0; column < matrix_columns; ++column) {
            std::fprintf(out, "%4d %2d %5d  %8.3f\n", row, column, storage_position(row, column),
                         *element);
            ++element;
        }
    }
}

}  // namespace

int storage_position(int row, int column) {
    assert(0 <= row && row < matrix_rows && 0 <= column && column < matrix_columns);
    return row * matrix_columns + column;
}

double matrix_element(int row, int column) {
    assert(0 <= row && row < matrix_rows && 0 <= column && column < matrix_columns);
    return matrix[static_cast<std::size_t>(storage_position(row, column))];
}

std::span<const double, std::size_t{matrix_rows} * matrix_columns> matrix_storage() {
    return matrix;
}

void print_matrix_report(std::FILE* out) {
    assert(out != nullptr);
    print_rows(out);
    std::fprintf(out, "\n\n");
    print_listing(out);
}
