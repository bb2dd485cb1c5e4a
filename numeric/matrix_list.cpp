// matrix_list: holds a 3 by 3 matrix of Reals in row-major storage and prints it
// twice, as three rows and as a listing of every element with its row, its column
// and its position in storage.
//
// The matrix is kept as its storage: nine Reals, row 0 first, so element (i, j) lies
// at position i * 3 + j, counted from 0. The listing reads the rows through that
// formula and the values by walking the storage one element at a time; the two
// agree on every line.
#include "program_entry/program_entry.hpp"

#include <array>
#include <cstddef>
#include <cstdio>

namespace {

constexpr int matrix_rows = 3;
constexpr int matrix_columns = 3;

std::array<double, std::size_t{matrix_rows} * matrix_columns> matrix{};

int storage_position(int row, int column) {
    return row * matrix_columns + column;
}

double matrix_element(int row, int column) {
    return matrix[static_cast<std::size_t>(storage_position(row, column))];
}

void set_matrix() {
    matrix = {13.775, 28.093, -4.006,
              -3.307, 8.622,  8.151,
              3.576,  -1.316, -0.106};
}

// Each row starts with its line feed, so the report opens with an empty line and
// the last row is left open for the caller to end.
void print_rows() {
    for (int row = 0; row < matrix_rows; ++row) {
        std::printf("\n");
        for (int column = 0; column < matrix_columns; ++column) {
            std::printf("%8.3f", matrix_element(row, column));
        }
    }
}

void print_listing() {
    const double* element = matrix.data();  // the running storage position
    for (int row = 0; row < matrix_rows; ++row) {
        for (int column = 0; column < matrix_columns; ++column) {
            std::printf("%4d %2d %5d  %8.3f\n", row, column, storage_position(row, column),
                        *element);
            ++element;
        }
    }
}

}  // namespace

int main() {
    return run_program("matrix_list", [] {
        set_matrix();
        print_rows();
        std::printf("\n\n");
        print_listing();
    });
}
