#include "tables/pair_search.hpp"

#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

using namespace tables;

namespace {

struct pair_case {
    const char* name;
    truth_array first;  // entry 0 first, never used by the search
    truth_array second;
    bool expected;
    friend void PrintTo(const pair_case& c, std::ostream* out) { *out << c.name; }
};

class SearchPair : public testing::TestWithParam<pair_case> {};

// The search visits every index from 1 to 5, in order, before the table: each step
// says whether both arrays hold true there, and the flag turns true there and stays
// true. Then the five rows, in order, and the verdict, which is the flag.
TEST_P(SearchPair, VisitsEveryIndexThenTheTableThenTheVerdict) {
    const pair_case& c = GetParam();
    pair_search search(c.first, c.second);
    std::vector<pair_step> steps;
    while (const auto step = search.next_step()) {
        ASSERT_LT(steps.size(), 11U) << "more steps than expected";
        steps.push_back(*step);
    }
    EXPECT_FALSE(search.next_step().has_value());
    ASSERT_EQ(steps.size(), 11U);
    bool found = false;
    for (std::int16_t i = 1; i <= last_truth_index; ++i) {
        SCOPED_TRACE(i);
        const auto at = static_cast<std::size_t>(i);
        const auto* tried = std::get_if<pair_tried>(&steps[at - 1]);
        ASSERT_NE(tried, nullptr);
        EXPECT_EQ(tried->pair_index, i);
        const bool in_both = c.first[at] != 0 && c.second[at] != 0;
        EXPECT_EQ(tried->in_both, in_both);
        found = found || in_both;
        EXPECT_EQ(tried->pair_found, found);
        const auto* row = std::get_if<truth_row>(&steps[at + 4]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->pair_index, i);
        EXPECT_EQ(row->first, c.first[at] != 0);
        EXPECT_EQ(row->second, c.second[at] != 0);
    }
    const auto* verdict = std::get_if<pair_verdict>(&steps.back());
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->pair_found, c.expected);
    EXPECT_EQ(search.pair_found(), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SearchPair, testing::Values(
    pair_case{"built_in_arrays", {0, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true},
    pair_case{"no_common_index", {0, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1}, false},
    pair_case{"both_all_false", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
    pair_case{"common_only_at_the_last_index", {0, 0, 0, 0, 0, 1}, {0, 1, 1, 1, 1, 1}, true},
    // found at the first index stays found
    pair_case{"found_first_stays_found", {0, 1, 0, 1, 0, 1}, {0, 1, 1, 0, 1, 0}, true},
    pair_case{"entry_0_is_not_searched", {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1}, false}),
    case_name{});
// clang-format on

struct table_case {
    const char* name;
    truth_array first;
    truth_array second;
    const char* expected;
    friend void PrintTo(const table_case& c, std::ostream* out) { *out << c.name; }
};

class PrintTruthTable : public testing::TestWithParam<table_case> {};

// The run printed: the search prints nothing, each row its index and both values, the
// verdict the search's own.
TEST_P(PrintTruthTable, ShowsBothArraysAndTheVerdict) {
    const table_case& c = GetParam();
    pair_search search(c.first, c.second);
    std::string text;
    program_entry::report out(text);
    while (const auto step = search.next_step()) {
        print_step(out, *step);
    }
    EXPECT_EQ(text, c.expected);
}

// Entry 0 is true in both arrays of the first case: the table starts at index 1.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PrintTruthTable, testing::Values(
    table_case{"verdict_false", {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0},
               " 1   TRUE  FALSE\n"
               " 2  FALSE  FALSE\n"
               " 3  FALSE  FALSE\n"
               " 4  FALSE  FALSE\n"
               " 5  FALSE  FALSE\n"
               "FALSE\n"},
    table_case{"every_entry_true", {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1},
               " 1   TRUE   TRUE\n"
               " 2   TRUE   TRUE\n"
               " 3   TRUE   TRUE\n"
               " 4   TRUE   TRUE\n"
               " 5   TRUE   TRUE\n"
               "TRUE\n"},
    // the program's arrays with entry 2 of the second false
    table_case{"no_index_true_in_both", {0, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
               " 1   TRUE  FALSE\n"
               " 2   TRUE  FALSE\n"
               " 3  FALSE  FALSE\n"
               " 4  FALSE  FALSE\n"
               " 5  FALSE  FALSE\n"
               "FALSE\n"}), case_name{});
// clang-format on

}  // namespace
