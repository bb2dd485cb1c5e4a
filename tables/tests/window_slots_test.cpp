#include "tables/window_slots.hpp"

#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>

using namespace tables;

namespace {

// The window once its run has opened it, the mask set.
window_slots opened_window() {
    window_slots window;
    const auto opening = window.next_step();
    EXPECT_TRUE(opening.has_value() && std::holds_alternative<window_opened>(*opening));
    return window;
}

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
    const window_slots window = opened_window();
    EXPECT_EQ(window.window_distance(c.index), c.distance);
    EXPECT_EQ(window.window_slot(c.index), c.slot);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, WindowSlot, testing::Values(
    window_case{"the_base", 125, 0, 0},
    window_case{"the_fifth_index_wraps", 129, 4, 0},
    window_case{"the_sixth", 130, 5, 1},
    window_case{"below_the_base", 124, -1, 3},
    window_case{"the_distance_wraps_at_16_bits", -32768, 32643, 3}), case_name{});
// clang-format on

// The mask is 0 until the opening sets it to 3, so no index has a slot but 0 before.
TEST(WindowRun, TheOpeningSetsTheMask) {
    window_slots window;
    EXPECT_EQ(window.window_base(), 125);
    EXPECT_EQ(window.window_mask(), 0);
    EXPECT_EQ(window.window_slot(127), 0);
    const auto opening = window.next_step();
    ASSERT_TRUE(opening.has_value());
    const auto* opened = std::get_if<window_opened>(&*opening);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->window_mask, 3);
    EXPECT_EQ(window.window_mask(), 3);
    EXPECT_EQ(window.window_slot(127), 2);
}

// The run printed: the empty line, then the six indices from the base, each beside its
// slot; then no more steps.
TEST(WindowRun, OpensWithAnEmptyLineThenSixRows) {
    window_slots window;
    std::string text;
    program_entry::report out(text);
    int steps = 0;
    while (const auto step = window.next_step()) {
        ASSERT_LT(steps, 7) << "more steps than expected";
        if (const auto* row = std::get_if<slot_row>(&*step)) {
            // Each row says how its slot came about: the distance, then its low bits.
            EXPECT_EQ(row->distance, steps - 1) << row->current_index;
            EXPECT_EQ(row->slot, row->distance & 3) << row->current_index;
        }
        print_step(out, *step);
        ++steps;
    }
    EXPECT_FALSE(window.next_step().has_value());
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(text, "\n125  0\n126  1\n127  2\n128  3\n129  0\n130  1\n");
}

}  // namespace
