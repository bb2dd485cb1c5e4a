#include "hash_tables/linear_probing.hpp"

#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using namespace hash_tables;

namespace {

struct probing_case {
    const char* name;
    std::string taken;  // one character a slot from slot 1: 'x' taken, '.' empty
    std::int16_t home;
    std::vector<std::int16_t> tried;
    bool overwrote;
    friend void PrintTo(const probing_case& c, std::ostream* out) {
        *out << c.taken << " from slot " << c.home;
    }
};

class ProbeLinearly : public testing::TestWithParam<probing_case> {};

// A table of taken and empty slots, probed from a home slot one slot a probe, round
// from the last slot to slot 1: the slots tried in order, up to the first empty one or
// the table size.
TEST_P(ProbeLinearly, TriesEachSlotFromHomeUntilOneIsEmpty) {
    const probing_case& c = GetParam();
    const auto size = static_cast<std::int16_t>(c.taken.size());
    std::vector<std::int16_t> asked;
    const slots_tried tried = probe_linearly(
        size,
        [&](std::int16_t probe) {
            asked.push_back(probe);
            return static_cast<std::int16_t>((c.home - 1 + probe) % size + 1);
        },
        [&](std::int16_t slot) {
            EXPECT_TRUE(slot >= 1 && slot <= size) << "slot " << slot;
            return c.taken.at(static_cast<std::size_t>(slot - 1)) == 'x';
        });
    EXPECT_EQ(std::vector<std::int16_t>(tried.in_order().begin(), tried.in_order().end()), c.tried);
    EXPECT_EQ(tried.probe_count, static_cast<std::int16_t>(c.tried.size()));
    EXPECT_EQ(tried.home_slot(), c.home);
    EXPECT_EQ(tried.last_slot(), c.tried.back());
    EXPECT_EQ(tried.overwrote, c.overwrote);
    // Probe numbers are asked for in order from 0, once each.
    std::vector<std::int16_t> expected_probes;
    for (std::int16_t probe = 0; probe < tried.probe_count; ++probe) {
        expected_probes.push_back(probe);
    }
    EXPECT_EQ(asked, expected_probes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ProbeLinearly, testing::Values(
    probing_case{"empty_home",            ".....",   3, {3},             false},
    probing_case{"one_collision",         "..x..",   3, {3, 4},          false},
    probing_case{"run_of_collisions",     "..xxx.",  3, {3, 4, 5, 6},    false},
    probing_case{"round_from_the_last",   "x...x",   5, {5, 1, 2},       false},
    // every slot taken: exactly as many probes as slots, ending just before home
    probing_case{"full_table",            "xxxxx",   3, {3, 4, 5, 1, 2}, true},
    probing_case{"full_from_slot_1",      "xxx",     1, {1, 2, 3},       true},
    // the last slot tried is empty: stored there, nothing overwritten
    probing_case{"only_the_last_empty",   "xx.xx",   4, {4, 5, 1, 2, 3}, false},
    probing_case{"one_slot_empty",        ".",       1, {1},             false},
    probing_case{"one_slot_taken",        "x",       1, {1},             true},
    probing_case{"fifty_slots_full",      std::string(50, 'x'), 50,
                 {50, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                  42, 43, 44, 45, 46, 47, 48, 49}, true}),
    case_name{});
// clang-format on

}  // namespace
