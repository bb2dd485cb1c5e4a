#include "hash_tables/triangle_hash.hpp"

#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "program_entry/report.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

using namespace hash_tables;

namespace {

struct key_case {
    const char* name;
    std::int16_t key1, key2, key3;
    std::int16_t number;
    friend void PrintTo(const key_case& c, std::ostream* out) {
        *out << c.key1 << ' ' << c.key2 << ' ' << c.key3;
    }
};

class KeyNumber : public testing::TestWithParam<key_case> {};

TEST_P(KeyNumber, WeighsTheKeysByHundredsTensAndUnits) {
    const key_case& c = GetParam();
    key_record record;
    record.key[1] = c.key1;
    record.key[2] = c.key2;
    record.key[3] = c.key3;
    record.data = 77;
    EXPECT_EQ(key_number(record), c.number);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, KeyNumber, testing::Values(
    key_case{"keys_149", 1, 4, 9, 149},
    key_case{"keys_312", 3, 1, 2, 312},
    key_case{"keys_999", 9, 9, 9, 999},
    key_case{"negative_key_1", -1, 1, 1, -89},
    key_case{"wraps_to_minus_1", 3276, 7, 9, -1},          // 327679 wraps to -1
    key_case{"wraps_to_minus_100", 32767, 0, 0, -100}),    // 3276700 wraps to -100
    case_name{});
// clang-format on

struct slot_case {
    const char* name;
    std::int16_t number, probe, size;
    std::int16_t slot;
    friend void PrintTo(const slot_case& c, std::ostream* out) {
        *out << c.number << " + " << c.probe << " in " << c.size;
    }
};

class HashSlot : public testing::TestWithParam<slot_case> {};

TEST_P(HashSlot, StaysWithinTheTable) {
    const slot_case& c = GetParam();
    EXPECT_EQ(hash_slot(c.number, c.probe, c.size), c.slot);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HashSlot, testing::Values(
    //        name                 key number probe size  slot
    slot_case{"home_is_last",      149,       0,    50,   50},  // home slot is the last one
    slot_case{"wraps_to_first",    149,       1,    50,   1},   // the next probe wraps round
    slot_case{"home_251",          251,       0,    50,   2},
    slot_case{"home_312",          312,       0,    50,   13},
    slot_case{"twelfth_probe",     149,       12,   13,   6},
    slot_case{"zero",              0,         0,    13,   1},
    slot_case{"negative_89",       -89,       0,    13,   3},   // non-negative remainder
    slot_case{"negative_1",        -1,        0,    13,   13},
    slot_case{"negative_13",       -13,       0,    13,   1},
    slot_case{"lowest_number",     -32768,    0,    50,   33},
    slot_case{"sum_wraps",         32767,     1,    50,   33},  // the sum wraps to -32768
    slot_case{"highest_number",    32767,     0,    50,   18}),
    case_name{});
// clang-format on

std::vector<key_record> records_of(const std::string& text) {
    field_reader::data_file file("TRIANG.DAT", bytes_of(text));
    return read_records(file);
}

// One pass at `size`: the steps of a sweep that starts at that size, up to its first
// summary, and what they printed.
struct pass_result {
    std::int16_t tries = 0;
    std::string line;
    std::vector<record_insertion> insertions;
};

pass_result run_pass(const std::string& text, std::int16_t size) {
    triangle_sweep sweep(records_of(text), size);
    pass_result result;
    program_entry::report out(result.line);
    while (const std::optional<sweep_step> step = sweep.next_step()) {
        print_sweep_step(out, *step);
        if (const auto* summary = std::get_if<pass_summary>(&*step)) {
            EXPECT_EQ(summary->table_size, size);
            result.tries = summary->tries;
            return result;
        }
        result.insertions.push_back(std::get<record_insertion>(*step));
    }
    ADD_FAILURE() << "the sweep ended without a summary";
    return result;
}

std::string copies(int count, const std::string& record) {
    std::string text;
    for (int copy = 0; copy < count; ++copy) {
        text += record;
    }
    return text;
}

const std::string worked_example = "1 4 9 7\n1 4 9 8\n2 5 1 3\n3 1 2 5\n0 0 0 0\n";
const std::string terminator = "0 0 0 0\n";

struct pass_case {
    const char* name;
    std::string text;
    std::int16_t size;
    std::int16_t tries;
    const char* line;
    friend void PrintTo(const pass_case& c, std::ostream* out) { *out << c.name; }
};

class SweepPass : public testing::TestWithParam<pass_case> {};

// A pass's summary: its tries and its line, the only one the pass prints (its
// insertions print nothing).
TEST_P(SweepPass, CountsProbesAndPrints) {
    const pass_case& c = GetParam();
    const pass_result result = run_pass(c.text, c.size);
    EXPECT_EQ(result.tries, c.tries);
    EXPECT_EQ(result.line, c.line);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SweepPass, testing::Values(
    pass_case{"example_at_50", worked_example, 50, 5,
              "Total tries / array size =   5 50   0.38\n"},
    // 149, 149 and 251 share home slot 14; 312 lands in slot 7
    pass_case{"example_at_34", worked_example, 34, 7,
              "Total tries / array size =   7 34   0.54\n"},
    // 312 collides with the second 149 in slot 16
    pass_case{"example_at_27", worked_example, 27, 6,
              "Total tries / array size =   6 27   0.46\n"},
    pass_case{"example_at_13", worked_example, 13, 5,
              "Total tries / array size =   5 13   0.38\n"},
    pass_case{"only_the_terminator", terminator, 50, 0,
              "Total tries / array size =   0 50   0.00\n"},
    pass_case{"one_record", "5 5 5 5\n" + terminator, 29, 1,
              "Total tries / array size =   1 29   0.08\n"},
    // nothing behind the terminating record is read, not even a field that would stop
    pass_case{"key_2_zero_ends", "1 4 9 7\n5 0 3 1\n2 5 1 3\n123456789", 50, 1,
              "Total tries / array size =   1 50   0.08\n"},
    pass_case{"key_3_zero_ends", "1 4 9 7\n5 3 0 1\n2 5 1 3\n123456789", 50, 1,
              "Total tries / array size =   1 50   0.08\n"},
    // 116 has home slot 13; its copy wraps to slot 1, where 117 then collides
    pass_case{"home_slot_last", "1 1 6 1\n1 1 6 2\n1 1 7 3\n" + terminator, 13, 5,
              "Total tries / array size =   5 13   0.38\n"},
    pass_case{"thirteen_copies", copies(13, "1 2 3 9\n") + terminator, 13, 91,
              "Total tries / array size =  91 13   7.00\n"},
    // the table is full: the 14th copy probes all 13 slots and overwrites one
    pass_case{"fourteen_copies", copies(14, "1 2 3 9\n") + terminator, 13, 104,
              "Total tries / array size = 104 13   8.00\n"},
    pass_case{"fourteen_copies_at_14", copies(14, "1 2 3 9\n") + terminator, 14, 105,
              "Total tries / array size = 105 14   8.08\n"},
    pass_case{"full_table_then_a_new_key",
              copies(14, "1 2 3 9\n") + "4 5 6 1\n" + terminator, 13, 117,
              "Total tries / array size = 117 13   9.00\n"},
    // -89 and -1 have home slots 3 and 13 at size 13
    pass_case{"negative_key_numbers", "-1 1 1 5\n-1 1 1 6\n3276 7 9 1\n3276 7 9 2\n" + terminator,
              13, 6, "Total tries / array size =   6 13   0.46\n"},
    // 91 + 13 x 2514 = 32773 tries wrap to -32763
    pass_case{"tries_wrap", copies(2527, "1 2 3 9\n") + terminator, 13, -32763,
              "Total tries / array size = -32763 13-2520.23\n"}),
    case_name{});
// clang-format on

struct insertion_case {
    const char* name;
    std::string text;
    std::int16_t size;
    std::vector<std::vector<std::int16_t>> tried;  // each record's slots, home first
    std::vector<bool> overwrote;
    friend void PrintTo(const insertion_case& c, std::ostream* out) { *out << c.name; }
};

// 14 copies of key number 123 at size 13: copy k tries the first k slots of 7 to 13
// and round to 6, the 14th all 13 again, and only the 14th overwrites.
std::vector<std::vector<std::int16_t>> fourteen_copies_tried() {
    const std::vector<std::int16_t> order{7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};
    std::vector<std::vector<std::int16_t>> tried;
    for (std::size_t copy = 1; copy <= 14; ++copy) {
        tried.emplace_back(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(
                                                              std::min<std::size_t>(copy, 13)));
    }
    return tried;
}

std::vector<bool> fourteen_copies_overwrote() {
    std::vector<bool> overwrote(14, false);
    overwrote.back() = true;
    return overwrote;
}

class SweepPassSteps : public testing::TestWithParam<insertion_case> {};

// A pass record by record: each insertion step gives its pass's size, its record and
// the slots it tried, its home slot first and the slot it was stored in last, where
// the table holds the record right after the step; the pass's summary then counts
// every slot tried.
TEST_P(SweepPassSteps, EachInsertionGivesTheSlotsTried) {
    const insertion_case& c = GetParam();
    const std::vector<key_record> records = records_of(c.text);
    triangle_sweep sweep(records, c.size);
    std::vector<std::vector<std::int16_t>> tried;
    std::vector<bool> overwrote;
    int tries = 0;
    std::optional<sweep_step> step;
    while ((step = sweep.next_step()) && std::holds_alternative<record_insertion>(*step)) {
        const record_insertion& insertion = std::get<record_insertion>(*step);
        ASSERT_LT(tried.size(), records.size());
        EXPECT_EQ(insertion.table_size, c.size);
        EXPECT_EQ(insertion.record_number, tried.size() + 1);
        EXPECT_EQ(insertion.record.key[1], records[tried.size()].key[1]);
        EXPECT_EQ(insertion.record.data, records[tried.size()].data);
        tried.emplace_back(insertion.tried.in_order().begin(), insertion.tried.in_order().end());
        overwrote.push_back(insertion.tried.overwrote);
        EXPECT_EQ(insertion.tried.home_slot(), hash_slot(key_number(insertion.record), 0, c.size));
        const key_record& held = sweep.slot(insertion.tried.last_slot());
        EXPECT_EQ(held.key[2], insertion.record.key[2]);
        EXPECT_EQ(held.data, insertion.record.data);
        tries += insertion.tried.probe_count;
    }
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(overwrote, c.overwrote);
    ASSERT_TRUE(step.has_value());
    const auto* summary = std::get_if<pass_summary>(&*step);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->tries, tries);
    EXPECT_EQ(summary->table_size, c.size);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SweepPassSteps, testing::Values(
    // the second 149 goes on from the last slot, 50, round to slot 1
    insertion_case{"wraps_at_50", worked_example, 50, {{50}, {50, 1}, {2}, {13}},
                   {false, false, false, false}},
    // 149, 149 and 251 share home slot 14
    insertion_case{"shared_home_at_34", worked_example, 34, {{14}, {14, 15}, {14, 15, 16}, {7}},
                   {false, false, false, false}},
    insertion_case{"home_slot_last", "1 1 6 1\n1 1 6 2\n1 1 7 3\n" + terminator, 13,
                   {{13}, {13, 1}, {1, 2}}, {false, false, false}},
    insertion_case{"only_the_terminator", terminator, 50, {}, {}},
    // the 14th copy finds all 13 slots taken and overwrites the one before its home
    insertion_case{"full_table", copies(14, "1 2 3 9\n") + terminator, 13,
                   fourteen_copies_tried(), fourteen_copies_overwrote()}),
    case_name{});
// clang-format on

// The whole run: pass by pass from 50 down to 13, every record's insertion at the
// pass's size and then its summary, which prints the line that a pass run on its own
// at that size prints; then nothing. The records are read once, nothing after the
// terminating record.
TEST(SweepRun, EveryPassFromFiftyDownToThirteen) {
    const std::string text = worked_example + "123456789";
    const std::vector<key_record> records = records_of(text);
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(key_number(records[3]), 312);
    EXPECT_EQ(records[3].data, 5);
    triangle_sweep sweep(records);
    for (int size = largest_table_size; size >= smallest_table_size; --size) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const auto table_size = static_cast<std::int16_t>(size);
        for (std::size_t number = 1; number <= records.size(); ++number) {
            const std::optional<sweep_step> step = sweep.next_step();
            ASSERT_TRUE(step.has_value());
            const auto* insertion = std::get_if<record_insertion>(&*step);
            ASSERT_NE(insertion, nullptr);
            EXPECT_EQ(insertion->table_size, table_size);
            EXPECT_EQ(insertion->record_number, number);
        }
        const std::optional<sweep_step> step = sweep.next_step();
        ASSERT_TRUE(step.has_value());
        std::string line;
        program_entry::report out(line);
        print_sweep_step(out, *step);
        const pass_result alone = run_pass(text, table_size);
        EXPECT_EQ(std::get<pass_summary>(*step).tries, alone.tries);
        EXPECT_EQ(line, alone.line);
    }
    EXPECT_FALSE(sweep.next_step());
    EXPECT_FALSE(sweep.next_step());
}

// A pass starts from its own slots cleared: after a full table at 14, the pass at 13
// costs what it costs alone. Slots above its size keep what the larger pass left
// there, out of the smaller pass's reach.
TEST(SweepRun, EachPassClearsItsOwnSlotsOnly) {
    // 111 goes to slot 14 at size 14 and to slot 8 at size 13
    triangle_sweep kept(records_of("1 1 1 5\n" + terminator), 14);
    while (kept.next_step()) {
    }
    EXPECT_EQ(kept.slot(14).key[1], 1);
    EXPECT_EQ(kept.slot(14).data, 5);
    for (std::int16_t slot = 1; slot <= 13; ++slot) {
        EXPECT_EQ(kept.slot(slot).key[1], slot == 8 ? 1 : 0) << "slot " << slot;
    }

    triangle_sweep full(records_of(copies(14, "1 2 3 9\n") + terminator), 14);
    std::vector<std::int16_t> tries;
    while (const std::optional<sweep_step> step = full.next_step()) {
        if (const auto* summary = std::get_if<pass_summary>(&*step)) {
            tries.push_back(summary->tries);
        }
    }
    EXPECT_EQ(tries, (std::vector<std::int16_t>{105, 104}));
    EXPECT_EQ(run_pass("1 2 3 9\n" + terminator, 13).tries, 1) << "a new sweep starts empty";
}

// The terminating record is read in full: its data field must be there.
TEST(ReadRecords, StopsWhenTheTerminatingRecordIsCutShort) {
    field_reader::data_file file("TRIANG.DAT", bytes_of("1 4 9 7\n0 0 0\n"));
    EXPECT_THROW(read_records(file), program_entry::fatal_error);
}

}  // namespace
