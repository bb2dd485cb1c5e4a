// The two sparse vectors of sparse_dot, each held as (value, index) entries in
// ascending order of index, and their inner product by merging the two arrays.
//
// Each vector's last entry is left zero (index 0, value 0.0), and the merge runs over
// the full room of both arrays, that entry included. The vectors are fixed.
//
// The merge is a loop of merge steps over two cursors, one an array, and the sum so
// far: each step compares the entries at the cursors and moves one cursor on, or both
// when their indices are equal, after adding the product of their values. It ends as
// soon as either cursor passes the end of its array, so the entries left in the other
// array are not visited.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

struct sparse_entry {
    double value = 0.0;
    std::int16_t index = 0;
};

// The entries of each vector, position 0 first, the zero entry last.
std::span<const sparse_entry> vector_a();
std::span<const sparse_entry> vector_b();

// Where a merge stands: the positions of the entries in hand and the sum so far.
struct merge_cursors {
    std::int16_t cursor_a = 0;
    std::int16_t cursor_b = 0;
    double inner_product = 0.0;
};

// Which cursors a merge step moved on by one.
enum class merge_move { advance_a, advance_b, advance_both };

// What one merge step did: the two positions it compared, which cursors it moved on,
// and the sum after it (the product of the two values included when it moved both).
struct merge_step_done {
    std::int16_t position_a;
    std::int16_t position_b;
    merge_move move;
    double inner_product;
};

// True while both cursors lie within their arrays, that is while the merge of `a`
// and `b` has another step to take.
bool merge_goes_on(const merge_cursors& cursors, std::span<const sparse_entry> a,
                   std::span<const sparse_entry> b);

// Takes one step of the merge of `a` and `b`: the entries at the cursors are
// compared; on equal indices inner_product becomes value_a * value_b + inner_product
// and both cursors move on, otherwise the cursor at the smaller index moves on.
// REQUIRES: merge_goes_on(cursors, a, b); each array in ascending order of index.
merge_step_done merge_step(merge_cursors& cursors, std::span<const sparse_entry> a,
                           std::span<const sparse_entry> b);

// Writes the report's line "Inner product = %10.5f\n" with `inner_product`.
// REQUIRES: out is open for writing.
void print_inner_product(std::FILE* out, double inner_product);
