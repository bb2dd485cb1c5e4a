#include "hash_tables/probe_table.hpp"

#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct insertion_case {
    int entry_number;
    std::vector<std::int16_t> tried;  // home slot first, the slot stored in last
    const char* line;
    friend void PrintTo(const insertion_case& c, std::ostream* out) {
        *out << "entry " << c.entry_number;
    }
};

std::vector<std::int16_t> slots_of(const probe_insertion& insertion) {
    return {insertion.slots_tried().begin(), insertion.slots_tried().end()};
}

// The four insertions in turn, into the table the earlier ones filled: entry 3 shares
// its home slot 3 with entry 2 and goes on to slot 4.
TEST(InsertProbeEntry, ReturnsTheSlotsTriedInOrder) {
    // clang-format off
    const std::vector<insertion_case> cases = {
        {1, {2},    "  2    1     3.576  131      0\n"},
        {2, {3},    "  3    2    -0.106  337      0\n"},
        {3, {3, 4}, "  4    3     1.030  852      1\n"},
        {4, {1},    "  1    4    -5.664  945      0\n"},
    };
    // clang-format on
    clear_probe_table();
    for (const insertion_case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        probe_insertion insertion;
        EXPECT_EQ(printed_text(
                      [&](std::FILE* out) { insertion = insert_probe_entry(out, c.entry_number); }),
                  c.line);
        EXPECT_EQ(insertion.entry_number, c.entry_number);
        EXPECT_EQ(slots_of(insertion), c.tried);
        EXPECT_EQ(insertion.home_slot(), c.tried.front());
        EXPECT_EQ(insertion.stored_slot(), c.tried.back());
        EXPECT_FALSE(insertion.overwrote);
        EXPECT_EQ(table_slot(insertion.stored_slot()).key, source_entry(c.entry_number).key);
    }
}

// A full table: the insertion tries all five slots, from the home slot round to the
// one before it, and overwrites the last.
TEST(InsertProbeEntry, FullTableTriesEverySlotAndOverwritesTheLast) {
    clear_probe_table();
    printed_text([](std::FILE* out) {
        insert_probe_entry(out, 3);  // 852: slot 3
        insert_probe_entry(out, 3);  // slot 4
        insert_probe_entry(out, 3);  // slot 5
        insert_probe_entry(out, 3);  // round to slot 1
        insert_probe_entry(out, 3);  // slot 2
    });
    probe_insertion insertion;
    EXPECT_EQ(printed_text([&](std::FILE* out) { insertion = insert_probe_entry(out, 1); }),
              "  1    1     3.576  131      4\n");
    EXPECT_EQ(slots_of(insertion), (std::vector<std::int16_t>{2, 3, 4, 5, 1}));
    EXPECT_TRUE(insertion.overwrote);
    EXPECT_EQ(table_slot(1).key, 131);
}

TEST(ClearProbeTable, EmptiesEverySlot) {
    printed_text([](std::FILE* out) { insert_probe_entry(out, 2); });
    clear_probe_table();
    EXPECT_EQ(printed_text([](std::FILE* out) { print_probe_table(out); }),
              "\n  1     0.000    0\n  2     0.000    0\n  3     0.000    0\n"
              "  4     0.000    0\n  5     0.000    0\n");
}

}  // namespace
