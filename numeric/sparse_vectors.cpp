#include "numeric/sparse_vectors.hpp"

#include <array>
#include <cassert>
#include <cstddef>

namespace {

constexpr std::array<sparse_entry, 4> entries_a{{{13.775, 28}, {-4.006, 337}, {8.622, 852}, {}}};
constexpr std::array<sparse_entry, 5> entries_b{
    {{3.576, 131}, {-0.106, 337}, {1.03, 852}, {-5.664, 945}, {}}};

void advance(std::int16_t& cursor) {
    cursor = static_cast<std::int16_t>(cursor + 1);
}

// True when `cursor` is a position of `entries`.
bool within(std::int16_t cursor, std::span<const sparse_entry> entries) {
    return cursor >= 0 && static_cast<std::size_t>(cursor) < entries.size();
}

}  // namespace

std::span<const sparse_entry> vector_a() {
    return entries_a;
}

std::span<const sparse_entry> vector_b() {
    return entries_b;
}

bool merge_goes_on(const merge_cursors& cursors, std::span<const sparse_entry> a,
                   std::span<const sparse_entry> b) {
    return within(cursors.cursor_a, a) && within(cursors.cursor_b, b);
}

merge_step_done merge_step(merge_cursors& cursors, std::span<const sparse_entry> a,
                           std::span<const sparse_entry> b) {
    assert(merge_goes_on(cursors, a, b));
    const sparse_entry& entry_a = a[static_cast<std::size_t>(cursors.cursor_a)];
    const sparse_entry& entry_b = b[static_cast<std::size_t>(cursors.cursor_b)];
    merge_step_done done{cursors.cursor_a, cursors.cursor_b, merge_move::advance_both, 0.0};
    if (entry_a.index == entry_b.index) {
        // The product first, the running sum added to it, as the report's sum is made.
        cursors.inner_product = entry_a.value * entry_b.value + cursors.inner_product;
        advance(cursors.cursor_a);
        advance(cursors.cursor_b);
    } else if (entry_a.index < entry_b.index) {
        done.move = merge_move::advance_a;
        advance(cursors.cursor_a);
    } else {
        done.move = merge_move::advance_b;
        advance(cursors.cursor_b);
    }
    done.inner_product = cursors.inner_product;
    return done;
}

void print_inner_product(std::FILE* out, double inner_product) {
    assert(out != nullptr);
    std::fprintf(out, "Inner product = %10.5f\n", inner_product);
}
