// matrix_list: holds a 3 by 3 matrix of Reals in row-major storage
// (row_major_matrix.hpp) and prints it twice, as three rows and as a listing of every
// element with its row, its column and its position in storage.
#include "numeric/row_major_matrix.hpp"
#include "program_entry/program_entry.hpp"

int main() {
    return program_entry::run_program("matrix_list", [](program_entry::report& out) {
        numeric::row_major_matrix matrix;
        while (const auto step = matrix.next_step()) {
            numeric::print_step(out, *step);
        }
    });
}
