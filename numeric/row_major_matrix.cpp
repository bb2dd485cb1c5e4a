#include "numeric/row_major_matrix.hpp"

#include <array>
#include <cassert>

namespace {

// clang-format off
constexpr std::array<double, std::size_t{matrix_rows} * matrix_columns> matrix{
    13.775, 28.093, -4.006,
    -3.307, 8.622,  8.151,
    3.576,  -1.316, -0.106};
// clang-format on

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
