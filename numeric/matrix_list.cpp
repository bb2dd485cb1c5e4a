// matrix_list: holds a 3 by 3 matrix of Reals in row-major storage
// (row_major_matrix.hpp) and prints it twice, as three rows and as a listing of every
// element with its row, its column and its position in storage.
#include "numeric/row_major_matrix.hpp"
#include "program_entry/program_entry.hpp"

#include <cstdio>

namespace {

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

int main() {
    return run_program("matrix_list", [] {
        print_rows(stdout);
        std::printf("\n\n");
        print_listing(stdout);
    });
}
