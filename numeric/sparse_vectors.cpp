#include "numeric/sparse_vectors.hpp"

#include <array>
#include <cstddef>

namespace {

constexpr std::int16_t last_a = 3;  // the last position of vector_a
constexpr std::int16_t last_b = 4;  // the last position of vector_b

constexpr std::array<sparse_entry, std::size_t{last_a} + 1> entries_a{
    {{13.775, 28}, {-4.006, 337}, {8.622, 852}, {}}};
constexpr std::array<sparse_entry, std::size_t{last_b} + 1> entries_b{
    {{3.576, 131}, {-0.106, 337}, {1.03, 852}, {-5.664, 945}, {}}};

void advance(std::int16_t& cursor) {
    cursor = static_cast<std::int16_t>(cursor + 1);
}

}  // namespace

std::span<const sparse_entry> vector_a() {
    return entries_a;
}

std::span<const sparse_entry> vector_b() {
    return entries_b;
}

double merge_vectors(const match_observer& on_match) {
    std::int16_t cursor_a = 0;
    std::int16_t cursor_b = 0;
    double inner_product = 0.0;
    // The merge ends as soon as either cursor passes the end of its array, so the
    // entries left in the other array are not visited; a zero entry that is visited
    // adds nothing.
    while (cursor_a <= last_a && cursor_b <= last_b) {
        const sparse_entry& entry_a = entries_a[static_cast<std::size_t>(cursor_a)];
        const sparse_entry& entry_b = entries_b[static_cast<std::size_t>(cursor_b)];
        if (entry_a.index == entry_b.index) {
            inner_product = entry_a.value * entry_b.value + inner_product;
            if (on_match) {
                on_match(cursor_a, cursor_b);
            }
            advance(cursor_a);
            advance(cursor_b);
        } else if (entry_a.index < entry_b.index) {
            advance(cursor_a);
        } else {
            advance(cursor_b);
        }
    }
    return inner_product;
}
