// sparse_dot: the inner product of two sparse vectors, each held as (value, index)
// entries in ascending order of index, computed by merging them one step at a time
// (sparse_vectors.hpp).
#include "numeric/sparse_vectors.hpp"
#include "program_entry/program_entry.hpp"

int main() {
    return program_entry::run_program("sparse_dot", [](program_entry::report& out) {
        const numeric::sparse_vectors vectors;
        numeric::print_inner_product(out,
                                     numeric::inner_product(vectors.vector_a, vectors.vector_b));
    });
}
