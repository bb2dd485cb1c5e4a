// thread_matrix: reads the entries of a sparse matrix from "thredmat.dat", echoes
// each record and prints the row-ordered and column-ordered lists side by side.
#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "threaded_matrix/threaded_matrix.hpp"

#include <optional>

int main() {
    return program_entry::run_program("thread_matrix", [](program_entry::report& out) {
        field_reader::data_file file("thredmat.dat");
        threaded_matrix::matrix matrix(file);
        while (const std::optional<threaded_matrix::matrix_step> step = matrix.next_step()) {
            threaded_matrix::print_step(out, matrix, *step);
        }
    });
}
