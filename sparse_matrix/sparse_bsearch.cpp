// sparse_bsearch: loads the compressed sparse matrix from "sparsmat.dat" and prints all 36
// elements, finding each row within its column by the loop binary search.
#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "sparse_matrix/column_search.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <cstdio>

int main() {
    return program_entry::run_program("sparse_bsearch", [](program_entry::report&) {
        // The empty line comes first, before the file is opened.
        print_leading_line(stdout);
        field_reader::data_file file("sparsmat.dat");
        load_sparse_matrix(file);
        print_sparse_matrix(stdout, search_column_iterative);
    });
}
