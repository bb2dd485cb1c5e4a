/*
 * Multiplies two index-sorted sparse arrays by walking both with one cursor each. inner_product
 * builds a sparse_merge, drains it through next_step and reads the sum it holds. The merge only
 * views its arrays and keeps its whole progress in the two cursors and the sum.
 */
#include "numeric/sparse_vectors.hpp"

#include <cassert>
#include <cstddef>
#include <limits>

namespace numeric {

namespace {

void advance(std::int16_t& cursor) {
    cursor = static_cast<std::int16_t>(cursor + 1);
}

// True when `cursor` is a position of `entries`.
bool within(std::int16_t cursor, std::span<const sparse_entry> entries) {
    // An empty vector fails this at cursor 0, so its merge takes no step and the sum stays 0.0.
    return cursor >= 0 && static_cast<std::size_t>(cursor) < entries.size();
}

}  // namespace

sparse_merge::sparse_merge(std::span<const sparse_entry> vector_a,
                           std::span<const sparse_entry> vector_b)
    : vector_a_(vector_a), vector_b_(vector_b) {
    // Every position, and the one past the end, must be an Integer.
    [[maybe_unused]] constexpr auto most_entries =
        std::size_t{std::numeric_limits<std::int16_t>::max()};
    // With 32767 entries the last position is 32766, and the cursor can still step to 32767
    // without overflow.
    assert(vector_a.size() <= most_entries && vector_b.size() <= most_entries);
}

std::optional<merge_step> sparse_merge::next_step() {
    if (!within(cursor_a_, vector_a_) || !within(cursor_b_, vector_b_)) {
        return std::nullopt;
    }
    const sparse_entry& entry_a = vector_a_[static_cast<std::size_t>(cursor_a_)];
    const sparse_entry& entry_b = vector_b_[static_cast<std::size_t>(cursor_b_)];
    // The positions are recorded before either cursor moves, so the step names the entries it
    // compared.
    merge_step done{cursor_a_, cursor_b_, merge_move::advance_both, 0.0};
    if (entry_a.index == entry_b.index) {
        // The product first, the running sum added to it, as the report's sum is made.
        inner_product_ = entry_a.value * entry_b.value + inner_product_;
        advance(cursor_a_);
        advance(cursor_b_);
    } else if (entry_a.index < entry_b.index) {
        // With sparse_dot's vectors, 28 < 131 moves a, 337 > 131 moves b, then 337 and 852 match;
        // last, a's zero entry (0 < 945) moves a past its end.
        done.move = merge_move::advance_a;
        advance(cursor_a_);
    } else {
        done.move = merge_move::advance_b;
        advance(cursor_b_);
    }
    done.inner_product = inner_product_;
    return done;
}

double inner_product(std::span<const sparse_entry> vector_a,
                     std::span<const sparse_entry> vector_b) {
    sparse_merge merge(vector_a, vector_b);
    // Each step moves at least one cursor, so the loop ends.
    while (merge.next_step()) {
    }
    return merge.inner_product();
}

void print_inner_product(program_entry::report& out, double inner_product) {
    out.print("Inner product = %10.5f\n", inner_product);
}

}  // namespace numeric
