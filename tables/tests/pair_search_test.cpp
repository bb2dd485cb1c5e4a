#include "tables/pair_search.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct pair_case {
    const char* title;
    truth_array first;  // entry 0 first, never used by the search
    truth_array second;
    bool expected;
    friend void PrintTo(const pair_case& c, std::ostream* out) { *out << c.title; }
};

class SearchPair : public testing::TestWithParam<pair_case> {};

TEST_P(SearchPair, FindsAnIndexTrueInBoth) {
    const pair_case& c = GetParam();
    EXPECT_EQ(search_pair(c.first, c.second), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SearchPair, testing::Values(
    pair_case{"the built-in arrays", {0, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true},
    pair_case{"no common index", {0, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1}, false},
    pair_case{"both all false", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
    pair_case{"common only at the last index", {0, 0, 0, 0, 0, 1}, {0, 1, 1, 1, 1, 1}, true},
    pair_case{"found at the first index stays found", {0, 1, 0, 1, 0, 1}, {0, 1, 1, 0, 1, 0},
              true},
    pair_case{"entry 0 is not searched", {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1}, false}));

}  // namespace
