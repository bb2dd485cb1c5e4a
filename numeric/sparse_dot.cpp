// sparse_dot: the inner product of two sparse vectors, each held as (value, index)
// entries in ascending order of index, computed by merging the two arrays.
//
// Each vector's last entry is left zero (index 0, value 0.0), and the merge runs over
// the full room of both arrays, that entry included.
#include "program_entry/program_entry.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

struct sparse_entry {
    double value = 0.0;
    std::int16_t index = 0;
};

constexpr std::int16_t last_a = 3;  // the last position of vector_a
constexpr std::int16_t last_b = 4;  // the last position of vector_b

constexpr std::array<sparse_entry, std::size_t{last_a} + 1> vector_a{
    {{13.775, 28}, {-4.006, 337}, {8.622, 852}, {}}};
constexpr std::array<sparse_entry, std::size_t{last_b} + 1> vector_b{
    {{3.576, 131}, {-0.106, 337}, {1.03, 852}, {-5.664, 945}, {}}};

void advance(std::int16_t& cursor) {
    cursor = static_cast<std::int16_t>(cursor + 1);
}

// The sum of value_a * value_b over the indices the two vectors share.
double merge_vectors() {
    std::int16_t cursor_a = 0;
    std::int16_t cursor_b = 0;
    double inner_product = 0.0;
    // The merge ends as soon as either cursor passes the end of its array, so the
    // entries left in the other array are not visited; a zero entry that is visited
    // adds nothing.
    while (cursor_a <= last_a && cursor_b <= last_b) {
        const sparse_entry& entry_a = vector_a[static_cast<std::size_t>(cursor_a)];
        const sparse_entry& entry_b = vector_b[static_cast<std::size_t>(cursor_b)];
        if (entry_a.index == entry_b.index) {
            inner_product = entry_a.value * entry_b.value + inner_product;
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

}  // namespace

int main() {
    return run_program("sparse_dot",
                       [] { std::printf("Inner product = %10.5f\n", merge_vectors()); });
}
