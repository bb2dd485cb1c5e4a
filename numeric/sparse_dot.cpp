// sparse_dot: the inner product of two sparse vectors, each held as (value, index)
// entries in ascending order of index, computed by merging them (sparse_vectors.hpp).
#include "numeric/sparse_vectors.hpp"
#include "program_entry/program_entry.hpp"

#include <cstdio>

int main() {
    return run_program("sparse_dot",
                       [] { std::printf("Inner product = %10.5f\n", merge_vectors()); });
}
