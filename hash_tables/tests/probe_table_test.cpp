#include "hash_tables/probe_table.hpp"

#include "program_entry/report.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

using namespace hash_tables;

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
    return {insertion.tried.in_order().begin(), insertion.tried.in_order().end()};
}

std::string printed(const probe_step& step) {
    std::string text;
    program_entry::report out(text);
    print_probe_step(out, step);
    return text;
}

// The run's first four steps are the four insertions in turn, into the table the
// earlier ones filled: entry 3 shares its home slot 3 with entry 2 and goes on to
// slot 4. Each prints its log line.
TEST(FiveSlotTable, InsertsTheFourEntriesInOrder) {
    // clang-format off
    const std::vector<insertion_case> cases = {
        {1, {2},    "  2    1     3.576  131      0\n"},
        {2, {3},    "  3    2    -0.106  337      0\n"},
        {3, {3, 4}, "  4    3     1.030  852      1\n"},
        {4, {1},    "  1    4    -5.664  945      0\n"},
    };
    // clang-format on
    five_slot_table table;
    for (const insertion_case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        const std::optional<probe_step> step = table.next_step();
        ASSERT_TRUE(step.has_value());
        const auto* insertion = std::get_if<probe_insertion>(&*step);
        ASSERT_NE(insertion, nullptr);
        EXPECT_EQ(printed(*step), c.line);
        EXPECT_EQ(insertion->entry_number, c.entry_number);
        EXPECT_EQ(slots_of(*insertion), c.tried);
        EXPECT_FALSE(insertion->tried.overwrote);
        const probe_entry& source = source_entries[c.entry_number];
        EXPECT_EQ(insertion->stored.key, source.key);
        EXPECT_EQ(insertion->stored.value, source.value);
        EXPECT_EQ(table.slot(insertion->tried.last_slot()).key, source.key);
    }
}

// Then the table, empty slot 5 included, and nothing after it; the whole run prints
// the program's report.
TEST(FiveSlotTable, EndsWithTheTableDump) {
    five_slot_table table;
    std::string report;
    std::vector<std::size_t> kinds;
    while (const std::optional<probe_step> step = table.next_step()) {
        kinds.push_back(step->index());
        report += printed(*step);
    }
    EXPECT_EQ(kinds, (std::vector<std::size_t>{0, 0, 0, 0, 1}));
    EXPECT_FALSE(table.next_step());
    EXPECT_EQ(report,
              "  2    1     3.576  131      0\n"
              "  3    2    -0.106  337      0\n"
              "  4    3     1.030  852      1\n"
              "  1    4    -5.664  945      0\n"
              "\n"
              "  1    -5.664  945\n"
              "  2     3.576  131\n"
              "  3    -0.106  337\n"
              "  4     1.030  852\n"
              "  5     0.000    0\n");
}

// A full table: the insertion tries all five slots, from the home slot round to the
// one before it, and overwrites the last.
TEST(FiveSlotTable, FullTableTriesEverySlotAndOverwritesTheLast) {
    five_slot_table table;
    for (int copy = 0; copy < slot_count; ++copy) {
        table.insert_entry(3);  // 852: slots 3, 4, 5, round to 1, then 2
    }
    const probe_insertion insertion = table.insert_entry(1);
    EXPECT_EQ(printed(insertion), "  1    1     3.576  131      4\n");
    EXPECT_EQ(slots_of(insertion), (std::vector<std::int16_t>{2, 3, 4, 5, 1}));
    EXPECT_TRUE(insertion.tried.overwrote);
    EXPECT_EQ(table.slot(1).key, 131);
}

// A table starts with every slot empty, whatever another table holds.
TEST(FiveSlotTable, StartsEmpty) {
    five_slot_table filled;
    while (filled.next_step()) {
    }
    const five_slot_table table;
    for (int slot = 1; slot <= slot_count; ++slot) {
        EXPECT_EQ(table.slot(slot).key, 0) << "slot " << slot;
        EXPECT_EQ(table.slot(slot).value, 0.0) << "slot " << slot;
    }
    EXPECT_EQ(printed(table_dump{}),
              "\n  1     0.000    0\n  2     0.000    0\n  3     0.000    0\n"
              "  4     0.000    0\n  5     0.000    0\n");
}

}  // namespace
