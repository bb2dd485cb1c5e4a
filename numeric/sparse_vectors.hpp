// The two sparse vectors of sparse_dot, each held as (value, index) entries in
// ascending order of index, and their inner product by merging the two arrays.
//
// Each vector's last entry is left zero (index 0, value 0.0), and the merge runs over
// the full room of both arrays, that entry included. The vectors are fixed.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

struct sparse_entry {
    double value = 0.0;
    std::int16_t index = 0;
};

// The entries of each vector, position 0 first, the zero entry last.
std::span<const sparse_entry> vector_a();
std::span<const sparse_entry> vector_b();

// Called for each pair of positions whose indices the merge matched.
using match_observer = std::function<void(std::int16_t position_a, std::int16_t position_b)>;

// The sum of value_a * value_b over the indices the two vectors share, found by one
// merge of the two arrays; `on_match`, when given, sees each pair it multiplies.
double merge_vectors(const match_observer& on_match = {});
