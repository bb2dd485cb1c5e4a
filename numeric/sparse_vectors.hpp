// The two sparse vectors of sparse_dot, each held as (value, index) entries in
// ascending order of index, and their inner product by merging the two arrays.
//
// Each vector's last entry is left zero (index 0, value 0.0), and the merge runs over
// the full room of both arrays, that entry included.
//
// The merge (sparse_merge) is a run of steps over two cursors, one an array, and the
// sum so far: each step compares the entries at the cursors and moves one cursor on,
// or both when their indices are equal, after adding the product of their values. It
// ends as soon as either cursor passes the end of its array, so the entries left in
// the other array are not visited. inner_product takes every step and gives the sum.
#pragma once

#include "program_entry/report.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace numeric {

struct sparse_entry {
    double value = 0.0;
    std::int16_t index = 0;
};

// sparse_dot's two vectors as its initialising step sets them, the zero entry last.
struct sparse_vectors {
    std::array<sparse_entry, 4> vector_a{{{13.775, 28}, {-4.006, 337}, {8.622, 852}, {}}};
    std::array<sparse_entry, 5> vector_b{
        {{3.576, 131}, {-0.106, 337}, {1.03, 852}, {-5.664, 945}, {}}};
};

// Which cursors a merge step moved on by one.
enum class merge_move { advance_a, advance_b, advance_both };

// What one merge step did: the two positions it compared, which cursors it moved on,
// and the sum after it (the product of the two values included when it moved both).
struct merge_step {
    std::int16_t position_a;
    std::int16_t position_b;
    merge_move move;
    double inner_product;
};

class sparse_merge {
public:
    // The merge of `vector_a` and `vector_b` before its first step: both cursors at 0,
    // the sum 0.0.
    // REQUIRES: each vector in ascending order of index, shorter than 32768 entries,
    // and alive as long as the merge.
    sparse_merge(std::span<const sparse_entry> vector_a, std::span<const sparse_entry> vector_b);

    std::span<const sparse_entry> vector_a() const { return vector_a_; }
    std::span<const sparse_entry> vector_b() const { return vector_b_; }
    std::int16_t cursor_a() const { return cursor_a_; }
    std::int16_t cursor_b() const { return cursor_b_; }
    // The sum so far.
    double inner_product() const { return inner_product_; }

    // Takes the merge's next step, none once either cursor has passed the end of its
    // vector: the entries at the cursors are compared; on equal indices the sum
    // becomes value_a * value_b + the sum and both cursors move on, otherwise the
    // cursor at the smaller index moves on.
    std::optional<merge_step> next_step();

private:
    std::span<const sparse_entry> vector_a_;
    std::span<const sparse_entry> vector_b_;
    std::int16_t cursor_a_ = 0;
    std::int16_t cursor_b_ = 0;
    double inner_product_ = 0.0;
};

// The inner product of `vector_a` and `vector_b`: the sum once their merge has taken
// every step.
// REQUIRES: as sparse_merge's.
double inner_product(std::span<const sparse_entry> vector_a,
                     std::span<const sparse_entry> vector_b);

// Writes the report's line "Inner product = %10.5f\n" with `inner_product`.
void print_inner_product(program_entry::report& out, double inner_product);

}  // namespace numeric
