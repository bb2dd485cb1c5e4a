/*
 * Checks the three column searches against a table of small columns, then against a plain loop
 * over many ranges. Both tests write straight into the shared entry_row and set range_first and
 * range_last before a scan, which takes its range from there and not from arguments. The table
 * pins down the answers where the searches differ, on repeated or unordered rows; the second test
 * covers ascending, distinct rows, where all must agree.
 */
#include "sparse_matrix/column_search.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <vector>

namespace {

// One column placed at positions first, first + 1, ... of entry_row, the row sought,
// and the position each search must answer. Every position outside the column holds
// the sought row, so a search that looks outside its range gives itself away.
struct column_case {
    const char* name;
    std::int16_t first;
    std::vector<std::int16_t> rows;
    std::int16_t sought;
    // The expected positions count from 1 in entry_row, not from the start of the column; 0 means
    // not found.
    std::int16_t iterative, recursive, linear;
    friend void PrintTo(const column_case& c, std::ostream* out) { *out << c.name; }
};

class ColumnSearch : public testing::TestWithParam<column_case> {
protected:
    void SetUp() override {
        const column_case& c = GetParam();
        // The fill must come before the copy, or it would wipe out the column just placed.
        std::fill(std::begin(entry_row), std::end(entry_row), c.sought);
        std::copy(c.rows.begin(), c.rows.end(), entry_row + c.first);
        first = c.first;
        // Three rows placed at 3 give last = 3 + 3 - 1 = 5; no rows at 5 give last = 4, below
        // first, which the searches take as an empty range.
        last = static_cast<std::int16_t>(c.first + static_cast<int>(c.rows.size()) - 1);
    }
    std::int16_t first = 0;
    std::int16_t last = 0;
};

TEST_P(ColumnSearch, EachVariantGivesItsOwnAnswer) {
    const column_case& c = GetParam();
    EXPECT_EQ(search_column_iterative(c.sought, first, last), c.iterative) << "iterative";
    EXPECT_EQ(search_column_recursive(c.sought, first, last), c.recursive) << "recursive";
    range_first = first;
    range_last = last;
    EXPECT_EQ(search_column_linear(c.sought), c.linear) << "linear";
}

// In three_copies the range 8 to 10 has its midpoint at 9, a hit for both binary searches, while
// the scan stops at 8. In out_of_order_find_3 the midpoint 3 holds row 1, below 3, so the binary
// searches go on with 3 to 4 and miss the row at position 2.
INSTANTIATE_TEST_SUITE_P(Table, ColumnSearch, testing::Values(
    //          name                 first rows             row  iter rec  lin
    column_case{"empty",                 5, {},               1,   0,   0,   0},
    column_case{"one_entry_hit",         7, {4},              4,   7,   7,   7},
    column_case{"one_entry_miss",        7, {4},              3,   0,   0,   0},
    column_case{"rows_126_find_1",       3, {1, 2, 6},        1,   3,   3,   3},
    column_case{"rows_126_find_2",       3, {1, 2, 6},        2,   4,   4,   4},
    column_case{"rows_126_find_6",       3, {1, 2, 6},        6,   5,   5,   5},
    column_case{"rows_126_miss_3",       3, {1, 2, 6},        3,   0,   0,   0},
    column_case{"rows_126_miss_4",       3, {1, 2, 6},        4,   0,   0,   0},
    column_case{"rows_126_miss_5",       3, {1, 2, 6},        5,   0,   0,   0},
    column_case{"two_copies",            8, {2, 2},           2,   8,   9,   8},
    column_case{"three_copies",          8, {2, 2, 2},        2,   9,   9,   8},
    column_case{"out_of_order_find_1",   2, {3, 1, 2},        1,   3,   3,   3},
    column_case{"out_of_order_find_2",   2, {3, 1, 2},        2,   4,   4,   4},
    column_case{"out_of_order_find_3",   2, {3, 1, 2},        3,   0,   0,   2},
    column_case{"negative_rows",        11, {-3, -1, 2},     -1,  12,  12,  12},
    column_case{"below_every_row",       1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                              1,   0,   0,   0},
    column_case{"full_column_first",     1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                              2,   1,   1,   1},
    column_case{"full_column_last",      1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                             26,  13,  13,  13},
    column_case{"full_column_between",   1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                             15,   0,   0,   0},
    column_case{"full_column_eleventh",  1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                             22,  11,  11,  11}),
    [](const testing::TestParamInfo<column_case>& param_info) {
        // GoogleTest builds the test's name from this, so each case name must be unique in the
        // table and hold only letters, digits and underscores.
        return std::string(param_info.param.name);
    });

// On ascending distinct rows the three searches agree for every range within 1 to 13
// and every row, held or not.
TEST(ColumnSearchAgreement, WellFormedColumnsAgreeEverywhere) {
    const std::int16_t rows[] = {-7, 1, 2, 3, 5, 6, 9, 40, 41, 100, 1000, 30000, 32767};
    // Position k of entry_row now holds rows[k - 1], the offset the expected answer below relies
    // on.
    std::copy(std::begin(rows), std::end(rows), entry_row + 1);
    for (std::int16_t first = 1; first <= entry_count; ++first) {
        // Starting last at 0 brings in empty ranges too: with first at 5, a last of 0 to 4 must
        // give 0.
        for (std::int16_t last = 0; last <= entry_count; ++last) {
            range_first = first;
            range_last = last;
            // -8 lies below every row, and 0, 4 and 999 fall into gaps; the other seven are held,
            // but must still give 0 when their position is outside the range.
            for (const int sought : {-8, -7, 0, 1, 4, 5, 6, 41, 999, 1000, 32767}) {
                const auto i = static_cast<std::int16_t>(sought);
                std::int16_t expected = 0;
                // The rows are distinct, so at most one position matches and the loop needs no
                // early end.
                for (std::int16_t k = first; k <= last; ++k) {
                    if (rows[k - 1] == i) {
                        expected = k;
                    }
                }
                ASSERT_EQ(search_column_linear(i), expected)
                    << "row " << sought << " in " << first << " to " << last;
                ASSERT_EQ(search_column_iterative(i, first, last), expected)
                    << "row " << sought << " in " << first << " to " << last;
                ASSERT_EQ(search_column_recursive(i, first, last), expected)
                    << "row " << sought << " in " << first << " to " << last;
            }
        }
    }
}

}  // namespace
