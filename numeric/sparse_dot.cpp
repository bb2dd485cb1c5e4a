// sparse_dot: the inner product of two sparse vectors, each held as (value, index)
// entries in ascending order of index, computed by merging them one step at a time
// (sparse_vectors.hpp).
#include "numeric/sparse_vectors.hpp"
#include "program_entry/program_entry.hpp"

#include <cstdio>

int main() {
    return program_entry::run_program("sparse_dot", [](program_entry::report&) {
        merge_cursors cursors;
        while (merge_goes_on(cursors, vector_a(), vector_b())) {
            merge_step(cursors, vector_a(), vector_b());
        }
        print_inner_product(stdout, cursors.inner_product);
    });
}
