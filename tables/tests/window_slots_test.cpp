#include "tables/window_slots.hpp"

#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct window_case {
    const char* name;
    std::int16_t index;
    std::int16_t distance;
    std::int16_t slot;
    friend void PrintTo(const window_case& c, std::ostream* out) { *out << c.name; }
};

class WindowSlot : public testing::TestWithParam<window_case> {};

// The slot is the low two bits of the distance, which wraps at 16 bits.
TEST_P(WindowSlot, MasksTheDistanceFromTheBase) {
    const window_case& c = GetParam();
    EXPECT_EQ(window_distance(c.index), c.distance);
    EXPECT_EQ(window_slot(c.index), c.slot);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, WindowSlot, testing::Values(
    window_case{"the_base", 125, 0, 0},
    window_case{"the_fifth_index_wraps", 129, 4, 0},
    window_case{"the_sixth", 130, 5, 1},
    window_case{"below_the_base", 124, -1, 3},
    window_case{"the_distance_wraps_at_16_bits", -32768, 32643, 3}));
// clang-format on

TEST(PrintWindowSlots, OpensWithAnEmptyLine) {
    EXPECT_EQ(printed_text([](std::FILE* out) { print_window_slots(out); }),
              "\n125  0\n126  1\n127  2\n128  3\n129  0\n130  1\n");
}

}  // namespace
