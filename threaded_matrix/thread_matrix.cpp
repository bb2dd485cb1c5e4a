// thread_matrix: reads the entries of a sparse matrix from "thredmat.dat", echoes
// each record and prints the row-ordered and column-ordered lists side by side.
#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "threaded_matrix/threaded_matrix.hpp"

int main() {
    return program_entry::run_program("thread_matrix", [](program_entry::report& out) {
        field_reader::data_file file("thredmat.dat");
        threaded_matrix::matrix matrix(file);
        threaded_matrix::build_matrix(out, matrix);
        threaded_matrix::print_matrix(out, matrix);
    });
}
