#include "tables/pair_search.hpp"

#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct pair_case {
    const char* name;
    truth_array first;  // entry 0 first, never used by the search
    truth_array second;
    bool expected;
    friend void PrintTo(const pair_case& c, std::ostream* out) { *out << c.name; }
};

class SearchPair : public testing::TestWithParam<pair_case> {};

TEST_P(SearchPair, FindsAnIndexTrueInBoth) {
    const pair_case& c = GetParam();
    EXPECT_EQ(search_pair(c.first, c.second), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SearchPair, testing::Values(
    pair_case{"built_in_arrays", {0, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true},
    pair_case{"no_common_index", {0, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1}, false},
    pair_case{"both_all_false", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
    pair_case{"common_only_at_the_last_index", {0, 0, 0, 0, 0, 1}, {0, 1, 1, 1, 1, 1}, true},
    // found at the first index stays found
    pair_case{"found_first_stays_found", {0, 1, 0, 1, 0, 1}, {0, 1, 1, 0, 1, 0}, true},
    pair_case{"entry_0_is_not_searched", {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1}, false}));
// clang-format on

struct table_case {
    const char* name;
    truth_array first;
    truth_array second;
    bool found;
    const char* expected;
    friend void PrintTo(const table_case& c, std::ostream* out) { *out << c.name; }
};

class PrintTruthTable : public testing::TestWithParam<table_case> {};

TEST_P(PrintTruthTable, ShowsBothArraysAndTheVerdict) {
    const table_case& c = GetParam();
    const std::string text =
        printed_text([&](std::FILE* out) { print_truth_table(out, c.first, c.second, c.found); });
    EXPECT_EQ(text, c.expected);
}

// The report on the same arrays searches them itself and comes to the case's verdict.
TEST_P(PrintTruthTable, TheReportSearchesTheArraysItPrints) {
    const table_case& c = GetParam();
    EXPECT_EQ(printed_text([&](std::FILE* out) { report_pair_search(out, c.first, c.second); }),
              c.expected);
}

// Entry 0 is true in both arrays of the first case: the table starts at index 1.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PrintTruthTable, testing::Values(
    table_case{"verdict_false", {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, false,
               " 1   TRUE  FALSE\n"
               " 2  FALSE  FALSE\n"
               " 3  FALSE  FALSE\n"
               " 4  FALSE  FALSE\n"
               " 5  FALSE  FALSE\n"
               "FALSE\n"},
    table_case{"every_entry_true", {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, true,
               " 1   TRUE   TRUE\n"
               " 2   TRUE   TRUE\n"
               " 3   TRUE   TRUE\n"
               " 4   TRUE   TRUE\n"
               " 5   TRUE   TRUE\n"
               "TRUE\n"}));
// clang-format on

}  // namespace
