#include "hash_tables/triangle_hash.hpp"

#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "tests/bytes_of.hpp"
#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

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
    [](const testing::TestParamInfo<key_case>& param_info) {
        return std::string(param_info.param.name);
    });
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
    [](const testing::TestParamInfo<slot_case>& param_info) {
        return std::string(param_info.param.name);
    });
// clang-format on

// Runs one pass over `text` and keeps what it printed.
struct pass_result {
    std::int16_t tries;
    std::string line;
};

pass_result run_pass(const std::string& text, std::int16_t size) {
    field_reader::data_file file("TRIANG.DAT", bytes_of(text));
    std::int16_t tries = 0;
    const std::string line =
        printed_text([&](std::FILE* out) { tries = sweep_pass(out, file, size); });
    return {tries, line};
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
    [](const testing::TestParamInfo<pass_case>& param_info) {
        return std::string(param_info.param.name);
    });
// clang-format on

struct insertion_case {
    const char* name;
    std::string text;
    std::int16_t size;
    std::vector<std::vector<std::int16_t>> tried;  // each record's slots, home first
    std::vector<bool> overwrote;
    friend void PrintTo(const insertion_case& c, std::ostream* out) { *out << c.name; }
};

class HashPassSteps : public testing::TestWithParam<insertion_case> {};

// A pass record by record: each insertion returns the slots it tried, its home slot
// first and the slot it was stored in last; the pass then prints the line of
// sweep_pass over the same records, its tries the count of every slot tried.
TEST_P(HashPassSteps, EachInsertionReturnsTheSlotsTried) {
    const insertion_case& c = GetParam();
    field_reader::data_file file("TRIANG.DAT", bytes_of(c.text));
    const std::vector<key_record> records = read_records(file);
    hash_pass pass(records, c.size);
    std::vector<std::vector<std::int16_t>> tried;
    std::vector<bool> overwrote;
    int tries = 0;
    while (const std::optional<record_insertion> insertion = pass.insert_next()) {
        const std::span<const std::int16_t> slots = insertion->slots_tried();
        tried.emplace_back(slots.begin(), slots.end());
        overwrote.push_back(insertion->overwrote);
        EXPECT_EQ(insertion->home_slot(), hash_slot(key_number(insertion->record), 0, c.size));
        EXPECT_EQ(table_record(insertion->stored_slot()).key[1], insertion->record.key[1]);
        tries += insertion->probes;
    }
    EXPECT_FALSE(pass.insert_next()) << "nothing is read after the terminating record";
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(overwrote, c.overwrote);
    std::int16_t finished = 0;
    const std::string line = printed_text([&](std::FILE* out) { finished = pass.finish(out); });
    EXPECT_EQ(finished, tries);
    EXPECT_EQ(line, run_pass(c.text, c.size).line);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HashPassSteps, testing::Values(
    // the second 149 goes on from the last slot, 50, round to slot 1
    insertion_case{"wraps_at_50", worked_example, 50, {{50}, {50, 1}, {2}, {13}},
                   {false, false, false, false}},
    // 149, 149 and 251 share home slot 14
    insertion_case{"shared_home_at_34", worked_example, 34, {{14}, {14, 15}, {14, 15, 16}, {7}},
                   {false, false, false, false}},
    insertion_case{"home_slot_last", "1 1 6 1\n1 1 6 2\n1 1 7 3\n" + terminator, 13,
                   {{13}, {13, 1}, {1, 2}}, {false, false, false}},
    insertion_case{"only_the_terminator", terminator, 50, {}, {}},
    // the third copy finds both slots taken and overwrites the one before its home
    insertion_case{"full_table", copies(3, "1 2 3 9\n") + terminator, 2, {{2}, {2, 1}, {2, 1}},
                   {false, false, true}}),
    [](const testing::TestParamInfo<insertion_case>& param_info) {
        return std::string(param_info.param.name);
    });
// clang-format on

// A pass starts afresh: a full table left by one pass costs the next nothing.
TEST(SweepPassState, EachPassStartsFromAnEmptyTable) {
    run_pass(copies(14, "1 2 3 9\n") + terminator, 13);
    EXPECT_EQ(run_pass("1 2 3 9\n" + terminator, 13).tries, 1);
    EXPECT_EQ(run_pass("1 2 3 9\n" + terminator, 50).tries, 1);
}

// The records read once serve every pass: each size gives the line and the tries
// that a pass reading the file afresh gives, and nothing after the terminating record
// is kept.
TEST(SweepPassState, RecordsReadOnceServeEveryPass) {
    const std::string text = worked_example + "123456789";
    field_reader::data_file file("TRIANG.DAT", bytes_of(text));
    const std::vector<key_record> records = read_records(file);
    EXPECT_EQ(records.size(), 4U);
    for (int size = largest_table_size; size >= smallest_table_size; --size) {
        const auto table_size = static_cast<std::int16_t>(size);
        std::int16_t tries = 0;
        const std::string line =
            printed_text([&](std::FILE* out) { tries = sweep_pass(out, records, table_size); });
        const pass_result afresh = run_pass(text, table_size);
        EXPECT_EQ(tries, afresh.tries) << "size " << size;
        EXPECT_EQ(line, afresh.line) << "size " << size;
    }
}

// The terminating record is read in full: its data field must be there.
TEST(SweepPassState, StopsWhenTheTerminatingRecordIsCutShort) {
    const std::string text = "1 4 9 7\n0 0 0\n";
    field_reader::data_file file("TRIANG.DAT", bytes_of(text));
    EXPECT_EQ(printed_text([&](std::FILE* out) {
                  EXPECT_THROW(sweep_pass(out, file, 50), program_entry::fatal_error);
              }),
              "");
}

}  // namespace
