// sparse_dot: the inner product of two sparse vectors, each held as (value, index)
// entries in ascending order of index, computed by merging the two arrays.
//
// The merge walks both arrays over their full room, the last entry of each included:
// that entry is never set and keeps index 0 and value 0.0. A zero entry adds nothing,
// and the merge ends as soon as either cursor passes the end of its array, so the
// entries left in the other array are not visited.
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

std::array<sparse_entry, last_a + 1> vector_a{};
std::array<sparse_entry, last_b + 1> vector_b{};
std::int16_t cursor_a = 0;
std::int16_t cursor_b = 0;
double inner_product = 0.0;

// Sets every entry but the last of each vector; the last keeps its zero.
void set_vectors() {
    vector_a[0] = {13.775, 28};
    vector_a[1] = {-4.006, 337};
    vector_a[2] = {8.622, 852};
    vector_b[0] = {3.576, 131};
    vector_b[1] = {-0.106, 337};
    vector_b[2] = {1.03, 852};
    vector_b[3] = {-5.664, 945};
}

const sparse_entry& entry_a() {
    return vector_a[static_cast<std::size_t>(cursor_a)];
}

const sparse_entry& entry_b() {
    return vector_b[static_cast<std::size_t>(cursor_b)];
}

void advance(std::int16_t& cursor) {
    cursor = static_cast<std::int16_t>(cursor + 1);
}

void merge_vectors() {
    cursor_a = 0;
    cursor_b = 0;
    inner_product = 0.0;
    while (cursor_a <= last_a && cursor_b <= last_b) {
        if (entry_a().index == entry_b().index) {
            inner_product = entry_a().value * entry_b().value + inner_product;
            advance(cursor_a);
            advance(cursor_b);
        } else if (entry_a().index < entry_b().index) {
            advance(cursor_a);
        } else {
            advance(cursor_b);
        }
    }
}

}  // namespace

int main() {
    return run_program("sparse_dot", [] {
        set_vectors();
        merge_vectors();
        std::printf("Inner product = %10.5f\n", inner_product);
    });
}
