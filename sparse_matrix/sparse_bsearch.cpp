// sparse_bsearch: loads the compressed sparse matrix from "sparsmat.dat" and prints all 36
// elements, finding each row within its column by the loop binary search.
#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "sparse_matrix/sparse_store.hpp"

int main() {
    return program_entry::run_program("sparse_bsearch", [](program_entry::report& out) {
        // The empty line comes first, before the file is opened.
        sparse_matrix::print_leading_line(out);
        field_reader::data_file file("sparsmat.dat");
        sparse_matrix::sparse_store store(file, sparse_matrix::search_variant::iterative);
        sparse_matrix::print_sparse_matrix(out, store);
    });
}
