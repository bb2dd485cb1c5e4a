// The compressed sparse matrix through its three column searches: every table below
// runs once with each search, so the three cannot drift apart unnoticed, and a case
// where they must differ says so in its row.
#include "sparse_matrix/column_search.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "tests/bytes_of.hpp"
#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The three searches, in the order of every per-search column of the tables below.
struct search_variant {
    const char* name;
    column_search search;
    std::size_t column;
    friend void PrintTo(const search_variant& v, std::ostream* out) { *out << v.name; }
};

const search_variant searches[] = {
    {"iterative", search_column_iterative, 0},
    {"recursive", search_column_recursive, 1},
    {"linear", search_column_linear_over, 2},
};

// "CASE_SEARCH" for a test over a table of cases and the three searches.
template <class Case>
std::string case_and_search(const testing::TestParamInfo<std::tuple<Case, search_variant>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// One column placed at positions first, first + 1, ... of entry_row, the row sought,
// and the position each search must answer. Every position outside the column holds
// the sought row, so a search that looks outside its range gives itself away.
struct column_case {
    const char* name;
    std::int16_t first;
    std::vector<std::int16_t> rows;
    std::int16_t sought;
    std::array<std::int16_t, 3> answer;  // iterative, recursive, linear
    friend void PrintTo(const column_case& c, std::ostream* out) { *out << c.name; }
};

class ColumnSearch : public testing::TestWithParam<std::tuple<column_case, search_variant>> {};

TEST_P(ColumnSearch, Answers) {
    const auto& [c, variant] = GetParam();
    std::fill(std::begin(entry_row), std::end(entry_row), c.sought);
    std::copy(c.rows.begin(), c.rows.end(), entry_row + c.first);
    const auto last = static_cast<std::int16_t>(c.first + static_cast<int>(c.rows.size()) - 1);
    EXPECT_EQ(variant.search(c.sought, c.first, last), c.answer.at(variant.column));
}

// clang-format off
const column_case column_cases[] = {
    //           name                 first rows             row    iter rec  lin
    column_case{"empty",                  5, {},               1,  {0,   0,   0}},
    column_case{"one_entry_hit",          7, {4},              4,  {7,   7,   7}},
    column_case{"one_entry_miss",         7, {4},              3,  {0,   0,   0}},
    column_case{"rows_126_find_1",        3, {1, 2, 6},        1,  {3,   3,   3}},
    column_case{"rows_126_find_2",        3, {1, 2, 6},        2,  {4,   4,   4}},
    column_case{"rows_126_find_6",        3, {1, 2, 6},        6,  {5,   5,   5}},
    column_case{"rows_126_miss_3",        3, {1, 2, 6},        3,  {0,   0,   0}},
    column_case{"rows_126_miss_4",        3, {1, 2, 6},        4,  {0,   0,   0}},
    column_case{"rows_126_miss_5",        3, {1, 2, 6},        5,  {0,   0,   0}},
    column_case{"two_copies",             8, {2, 2},           2,  {8,   9,   8}},
    column_case{"three_copies",           8, {2, 2, 2},        2,  {9,   9,   8}},
    column_case{"out_of_order_find_1",    2, {3, 1, 2},        1,  {3,   3,   3}},
    column_case{"out_of_order_find_2",    2, {3, 1, 2},        2,  {4,   4,   4}},
    column_case{"out_of_order_find_3",    2, {3, 1, 2},        3,  {0,   0,   2}},
    column_case{"negative_rows",         11, {-3, -1, 2},     -1,  {12,  12,  12}},
    column_case{"below_every_row",        1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                               1,  {0,   0,   0}},
    column_case{"full_column_first",      1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                               2,  {1,   1,   1}},
    column_case{"full_column_last",       1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                              26,  {13,  13,  13}},
    column_case{"full_column_between",    1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                              15,  {0,   0,   0}},
    column_case{"full_column_11th",       1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26},
                                                              22,  {11,  11,  11}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ColumnSearch,
                         testing::Combine(testing::ValuesIn(column_cases),
                                          testing::ValuesIn(searches)),
                         case_and_search<column_case>);

// On ascending distinct rows every search answers the one position that holds the
// row, or 0, for every range within 1 to 13 and every row, held or not.
class WellFormedColumns : public testing::TestWithParam<search_variant> {};

TEST_P(WellFormedColumns, FindTheOnePositionOrZero) {
    const std::int16_t rows[] = {-7, 1, 2, 3, 5, 6, 9, 40, 41, 100, 1000, 30000, 32767};
    for (std::int16_t first = 1; first <= entry_count; ++first) {
        for (std::int16_t last = 0; last <= entry_count; ++last) {
            for (const int sought : {-8, -7, 0, 1, 4, 5, 6, 41, 999, 1000, 32767}) {
                // Reloaded each time: nothing a search does may change the store.
                std::copy(std::begin(rows), std::end(rows), entry_row + 1);
                const auto i = static_cast<std::int16_t>(sought);
                std::int16_t expected = 0;
                for (std::int16_t k = first; k <= last; ++k) {
                    if (rows[k - 1] == i) {
                        expected = k;
                    }
                }
                ASSERT_EQ(GetParam().search(i, first, last), expected)
                    << "row " << sought << " in " << first << " to " << last;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, WellFormedColumns, testing::ValuesIn(searches),
                         [](const testing::TestParamInfo<search_variant>& param_info) {
                             return std::string(param_info.param.name);
                         });

// The noting searches: the same steps as the programs' searches, which give back the
// positions they read.
struct noting_variant {
    const char* name;
    noting_column_search search;
    column_search plain;
    std::size_t column;
    friend void PrintTo(const noting_variant& v, std::ostream* out) { *out << v.name; }
};

const noting_variant noting_searches[] = {
    {"iterative", search_column_iterative, search_column_iterative, 0},
    {"recursive", search_column_recursive, search_column_recursive, 1},
    {"linear", search_column_linear_over, search_column_linear_over, 2},
};

std::vector<std::int16_t> in_order(const positions_read& read) {
    return {read.in_order.begin(), read.in_order.begin() + read.count};
}

std::int16_t column_last(std::int16_t first, std::size_t size) {
    return static_cast<std::int16_t>(first + static_cast<int>(size) - 1);
}

// The positions each search reads, in order, on the columns of the manual's examples
// and their ties.
struct reads_case {
    const char* name;
    std::int16_t first;
    std::vector<std::int16_t> rows;
    std::int16_t sought;
    std::array<std::vector<std::int16_t>, 3> reads;  // iterative, recursive, linear
    friend void PrintTo(const reads_case& c, std::ostream* out) { *out << c.name; }
};

class PositionsRead : public testing::TestWithParam<std::tuple<reads_case, noting_variant>> {};

TEST_P(PositionsRead, InTheOrderOfTheSearch) {
    const auto& [c, variant] = GetParam();
    std::fill(std::begin(entry_row), std::end(entry_row), std::int16_t{0});
    std::copy(c.rows.begin(), c.rows.end(), entry_row + c.first);
    positions_read read;
    variant.search(c.sought, c.first, column_last(c.first, c.rows.size()), read);
    EXPECT_EQ(in_order(read), c.reads.at(variant.column));
}

// clang-format off
const reads_case reads_cases[] = {
    //         name              first rows       row   iterative   recursive  linear
    reads_case{"rows_126_find_2",   7, {1, 2, 6},   2, {{{8},       {8},       {7, 8}}}},
    reads_case{"rows_126_miss_3",   7, {1, 2, 6},   3, {{{8, 9, 8}, {8, 9, 8}, {7, 8, 9}}}},
    reads_case{"rows_126_find_6",   7, {1, 2, 6},   6, {{{8, 9, 8}, {8, 9},    {7, 8, 9}}}},
    reads_case{"rows_126_find_1",   7, {1, 2, 6},   1, {{{8, 7},    {8, 7},    {7}}}},
    reads_case{"two_copies",        1, {2, 2},      2, {{{2, 1},    {2},       {1}}}},
    reads_case{"three_copies",      3, {2, 2, 2},   2, {{{4},       {4},       {3}}}},
    reads_case{"one_entry",         5, {4},         4, {{{5},       {5},       {5}}}},
    reads_case{"empty",             5, {},          4, {{{},        {},        {}}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, PositionsRead,
                         testing::Combine(testing::ValuesIn(reads_cases),
                                          testing::ValuesIn(noting_searches)),
                         [](const testing::TestParamInfo<PositionsRead::ParamType>& param_info) {
                             return std::string(std::get<0>(param_info.param).name) + "_" +
                                    std::get<1>(param_info.param).name;
                         });

// Over every column of up to 13 entries with rows 1 to 3, in every order up to 7
// entries, and every row sought: each noting search answers as the program's search
// does; the positions it notes are the ones it reads, since a change at any other
// position of the column changes no answer; the scan reads from the first position up
// to the one found, or to the last; a binary search reads at most floor(log2 n) + 1
// positions of a column of n up to 5, and one more above (its bounds move onto the
// midpoint, so n entries narrow to floor(n / 2) + 1).
class NotingSearch : public testing::TestWithParam<noting_variant> {};

int most_positions(const noting_variant& variant, std::size_t n) {
    if (variant.column == 2) {
        return static_cast<int>(n);
    }
    int bound = 0;
    while ((std::size_t{1} << static_cast<unsigned>(bound + 1)) <= n) {
        ++bound;
    }
    return n <= 5 ? bound + 1 : bound + 2;
}

TEST_P(NotingSearch, ReadsWhatItNotesAndNoMore) {
    const noting_variant& variant = GetParam();
    const bool scan = variant.column == 2;
    for (std::size_t n = 1; n <= entry_count; ++n) {
        const std::size_t shapes = n <= 7 ? static_cast<std::size_t>(std::pow(3, n)) : 300;
        for (std::size_t shape = 0; shape < shapes; ++shape) {
            std::vector<std::int16_t> rows(n);
            std::size_t digits = n <= 7 ? shape : shape * 7919 + 13;
            for (std::int16_t& row : rows) {
                row = static_cast<std::int16_t>(1 + digits % 3);
                digits /= 3;
            }
            if (n > 7 && shape % 2 == 0) {
                std::sort(rows.begin(), rows.end());
            }
            const auto first = static_cast<std::int16_t>(1 + (entry_count - n) / 2);
            const std::int16_t last = column_last(first, n);
            for (std::int16_t i = 0; i <= 4; ++i) {
                std::copy(rows.begin(), rows.end(), entry_row + first);
                positions_read read;
                const std::int16_t found = variant.search(i, first, last, read);
                ASSERT_EQ(found, variant.plain(i, first, last));
                std::vector<std::int16_t> distinct = in_order(read);
                std::sort(distinct.begin(), distinct.end());
                distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
                ASSERT_LE(static_cast<int>(distinct.size()), most_positions(variant, n))
                    << "n " << n << ", shape " << shape << ", row " << i;
                if (scan) {
                    const std::int16_t upto = found != 0 ? found : last;
                    std::vector<std::int16_t> expected;
                    for (auto k = first; k <= upto; ++k) {
                        expected.push_back(k);
                    }
                    ASSERT_EQ(in_order(read), expected);
                }
                for (std::int16_t k = first; k <= last; ++k) {
                    if (std::binary_search(distinct.begin(), distinct.end(), k)) {
                        continue;
                    }
                    for (std::int16_t other = 0; other <= 4; ++other) {
                        entry_row[k] = other;
                        ASSERT_EQ(variant.plain(i, first, last), found)
                            << "position " << k << " is read but not noted";
                    }
                    entry_row[k] = rows[static_cast<std::size_t>(k - first)];
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, NotingSearch, testing::ValuesIn(noting_searches),
                         [](const testing::TestParamInfo<noting_variant>& param_info) {
                             return std::string(param_info.param.name);
                         });

// A position read again straight after itself is one read; read again later, another.
TEST(PositionsReadNote, CountsARepeatOnlyAfterAMove) {
    positions_read read;
    for (const int k : {8, 8, 8, 9, 9, 8}) {
        read.note(static_cast<std::int16_t>(k));
    }
    EXPECT_EQ(in_order(read), (std::vector<std::int16_t>{8, 9, 8}));
}

// The text of a sparsmat.dat: the values 1.5, 2.5, ... 13.5 (so position k holds
// k + 0.5), then the 13 rows and the 6 column starts, one line each, then `tail`.
std::string matrix_text(const std::array<int, 13>& rows, const std::array<int, 6>& starts,
                        const std::string& tail = "") {
    std::string text;
    for (int k = 1; k <= 13; ++k) {
        text += std::to_string(k) + ".5 ";
    }
    text += "\n";
    for (const int row : rows) {
        text += std::to_string(row) + " ";
    }
    text += "\n";
    for (const int start : starts) {
        text += std::to_string(start) + " ";
    }
    return text + "\n" + tail;
}

void load_text(const std::string& text) {
    field_reader::data_file file("sparsmat.dat", bytes_of(text));
    load_sparse_matrix(file);
}

constexpr std::array<int, 13> example_rows = {1, 4, 2, 5, 3, 6, 1, 2, 6, 1, 4, 3, 5};
constexpr std::array<int, 6> example_starts = {1, 3, 5, 7, 10, 12};
constexpr std::array<int, 13> rows_for_last_column = {1, 4, 2, 5, 3, 6, 1, 2, 6, 1, 3, 4, 5};
constexpr std::array<int, 13> ascending_rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

struct lookup {
    std::int16_t i, j, position;
};

// A matrix with ascending distinct rows in every column as the lookup sees it, so
// every search must give the same positions.
struct store_case {
    const char* name;
    std::array<int, 13> rows;
    std::array<int, 6> starts;
    std::vector<lookup> lookups;
    friend void PrintTo(const store_case& c, std::ostream* out) { *out << c.name; }
};

class ElementIndex : public testing::TestWithParam<std::tuple<store_case, search_variant>> {};

TEST_P(ElementIndex, Finds) {
    const auto& [c, variant] = GetParam();
    load_text(matrix_text(c.rows, c.starts));
    for (const lookup& l : c.lookups) {
        EXPECT_EQ(element_index(variant.search, l.i, l.j), l.position)
            << "row " << l.i << ", column " << l.j;
    }
}

// The worked example, all 36 elements: column 1 holds positions 1 and 2 (rows 1 and
// 4), column 4 positions 7 to 9 (rows 1, 2, 6), column 6 positions 12 and 13.
std::vector<lookup> example_lookups() {
    // clang-format off
    const int positions[6][6] = {
        {1, 0, 0, 7, 10, 0},
        {0, 3, 0, 8, 0, 0},
        {0, 0, 5, 0, 0, 12},
        {2, 0, 0, 0, 11, 0},
        {0, 4, 0, 0, 0, 13},
        {0, 0, 6, 9, 0, 0},
    };
    // clang-format on
    std::vector<lookup> lookups;
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            lookups.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
                               static_cast<std::int16_t>(positions[i - 1][j - 1])});
        }
    }
    return lookups;
}

// clang-format off
const store_case store_cases[] = {
    store_case{"worked_example", example_rows, example_starts, example_lookups()},
    // Column 6 always ends at 13: a start of 14 empties it, 13 leaves one entry.
    store_case{"last_start_14", rows_for_last_column, {1, 3, 5, 7, 10, 14},
               {{5, 6, 0}, {5, 5, 13}, {4, 5, 12}, {1, 5, 10}}},
    store_case{"last_start_13", rows_for_last_column, {1, 3, 5, 7, 10, 13},
               {{5, 6, 13}, {5, 5, 0}, {4, 5, 12}, {1, 6, 0}}},
    store_case{"empty_middle_column", {1, 4, 2, 5, 1, 2, 3, 5, 6, 1, 4, 3, 5},
               {1, 3, 5, 5, 10, 12},
               {{3, 3, 0}, {1, 3, 0}, {1, 4, 5}, {3, 4, 7}, {6, 4, 9}, {4, 4, 0}}},
    // Starts outside the well-formed range: every column is clipped to 1 to 13.
    store_case{"start_below_one", ascending_rows, {-5, 20, 20, 20, 20, 20},
               {{1, 1, 1}, {6, 1, 6}, {3, 2, 0}, {3, 5, 0}, {3, 6, 0}}},
    store_case{"last_start_lowest", ascending_rows, {1, 3, 5, 7, 10, -32768},
               {{4, 6, 4}, {1, 6, 1}, {1, 5, 0}, {2, 1, 2}}},
    store_case{"start_past_13", ascending_rows, {1, 3, 5, 7, 32767, 10},
               {{6, 4, 0}, {5, 4, 0}, {6, 5, 0}, {6, 6, 0}, {4, 2, 4}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ElementIndex,
                         testing::Combine(testing::ValuesIn(store_cases),
                                          testing::ValuesIn(searches)),
                         case_and_search<store_case>);

// The clipped ranges the lookup hands to a search; an empty column is 1 to 0.
struct range_case {
    const char* name;
    std::array<int, 6> starts;
    std::int16_t j;
    position_range range;
    friend void PrintTo(const range_case& c, std::ostream* out) { *out << c.name; }
};

class ColumnPositions : public testing::TestWithParam<range_case> {};

TEST_P(ColumnPositions, ClipsToTheEntries) {
    const range_case& c = GetParam();
    load_text(matrix_text(ascending_rows, c.starts));
    const position_range range = column_positions(c.j);
    EXPECT_EQ(range.first, c.range.first);
    EXPECT_EQ(range.last, c.range.last);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ColumnPositions, testing::Values(
    //         name                  starts                          j   first last
    range_case{"first_column",       {1, 3, 5, 7, 10, 12},           1, {1,  2}},
    range_case{"last_column",        {1, 3, 5, 7, 10, 12},           6, {12, 13}},
    range_case{"last_start_14",      {1, 3, 5, 7, 10, 14},           6, {1,  0}},
    range_case{"equal_starts",       {1, 3, 5, 5, 10, 12},           3, {1,  0}},
    range_case{"start_below_one",    {-5, 20, 20, 20, 20, 20},       1, {1,  13}},
    range_case{"starts_decrease",    {1, 9, 4, 7, 10, 12},           2, {1,  0}},
    range_case{"most_negative_next", {1, 3, 5, 7, 10, -32768},       5, {1,  0}},
    range_case{"most_negative_last", {1, 3, 5, 7, 10, -32768},       6, {1,  13}},
    range_case{"beyond_the_entries", {1, 3, 5, 7, 32767, 10},        5, {1,  0}}),
    [](const testing::TestParamInfo<range_case>& param_info) {
        return std::string(param_info.param.name);
    });
// clang-format on

// Exactly 32 fields are read: what follows the 32nd, even a field that would stop the
// program, is never looked at.
TEST(LoadSparseMatrix, ReadsThirtyTwoFieldsAndNoMore) {
    load_text(matrix_text(example_rows, example_starts, "123456789"));
    for (int k = 1; k <= 13; ++k) {
        EXPECT_DOUBLE_EQ(entry_value[k], k + 0.5);
        EXPECT_EQ(entry_row[k], example_rows[static_cast<std::size_t>(k - 1)]);
    }
    const std::int16_t starts[] = {0, 1, 3, 5, 7, 10, 12};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(column_start[j], starts[j]);
    }
}

TEST(LoadSparseMatrix, StopsOnAFileOfThirtyOneFields) {
    std::string text = matrix_text(example_rows, example_starts);
    text.erase(text.rfind("12 "));
    EXPECT_THROW(load_text(text), program_entry::fatal_error);
}

// The display writes to the stream it is given, through the search it is given: a
// column holding row 1 twice shows which of the two each search picks.
struct print_case {
    const char* name;
    std::array<int, 13> rows;
    std::array<const char*, 3> text;  // iterative, recursive, linear
    friend void PrintTo(const print_case& c, std::ostream* out) { *out << c.name; }
};

constexpr const char* worked_example_text =
    "   1.5   0.0   0.0   7.5  10.5   0.0\n"
    "   0.0   3.5   0.0   8.5   0.0   0.0\n"
    "   0.0   0.0   5.5   0.0   0.0  12.5\n"
    "   2.5   0.0   0.0   0.0  11.5   0.0\n"
    "   0.0   4.5   0.0   0.0   0.0  13.5\n"
    "   0.0   0.0   6.5   9.5   0.0   0.0\n";

constexpr const char* first_copy_text =
    "   1.5   0.0   0.0   7.5  10.5   0.0\n"
    "   0.0   3.5   0.0   8.5   0.0   0.0\n"
    "   0.0   0.0   5.5   0.0   0.0  12.5\n"
    "   0.0   0.0   0.0   0.0  11.5   0.0\n"
    "   0.0   4.5   0.0   0.0   0.0  13.5\n"
    "   0.0   0.0   6.5   9.5   0.0   0.0\n";

constexpr const char* second_copy_text =
    "   2.5   0.0   0.0   7.5  10.5   0.0\n"
    "   0.0   3.5   0.0   8.5   0.0   0.0\n"
    "   0.0   0.0   5.5   0.0   0.0  12.5\n"
    "   0.0   0.0   0.0   0.0  11.5   0.0\n"
    "   0.0   4.5   0.0   0.0   0.0  13.5\n"
    "   0.0   0.0   6.5   9.5   0.0   0.0\n";

class PrintSparseMatrix : public testing::TestWithParam<std::tuple<print_case, search_variant>> {};

TEST_P(PrintSparseMatrix, Prints) {
    const auto& [c, variant] = GetParam();
    load_text(matrix_text(c.rows, example_starts));
    const column_search search = variant.search;
    EXPECT_EQ(printed_text([&](std::FILE* out) { print_sparse_matrix(out, search); }),
              c.text.at(variant.column));
}

// clang-format off
const print_case print_cases[] = {
    print_case{"worked_example", example_rows,
               {worked_example_text, worked_example_text, worked_example_text}},
    print_case{"row_held_twice", {1, 1, 2, 5, 3, 6, 1, 2, 6, 1, 4, 3, 5},
               {first_copy_text, second_copy_text, first_copy_text}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, PrintSparseMatrix,
                         testing::Combine(testing::ValuesIn(print_cases),
                                          testing::ValuesIn(searches)),
                         case_and_search<print_case>);

// The display's step, one element: through the noting search it prints what the
// program's search prints, element by element, and gives back the position found, the
// value printed and the positions read, which the lookup alone gives too.
class PrintElement : public testing::TestWithParam<std::tuple<print_case, noting_variant>> {};

TEST_P(PrintElement, PrintsAsTheDisplayAndGivesTheLookupBack) {
    const auto& [c, variant] = GetParam();
    load_text(matrix_text(c.rows, {1, 3, 5, 7, 10, 14}));
    const column_search plain = variant.plain;
    const noting_column_search noting = variant.search;
    std::string by_elements;
    for (std::int16_t i = 1; i <= matrix_order; ++i) {
        for (std::int16_t j = 1; j <= matrix_order; ++j) {
            element_lookup lookup{};
            const std::string printed =
                printed_text([&](std::FILE* out) { lookup = print_element(out, noting, i, j); });
            EXPECT_EQ(printed,
                      printed_text([&](std::FILE* out) { print_element(out, plain, i, j); }));
            by_elements += printed;
            EXPECT_EQ(lookup.position, element_index(plain, i, j));
            EXPECT_DOUBLE_EQ(lookup.value,
                             lookup.position != 0 ? entry_value[lookup.position] : 0.0);
            const element_lookup alone = look_up_element(noting, i, j);
            EXPECT_EQ(alone.position, lookup.position);
            EXPECT_EQ(in_order(alone.read), in_order(lookup.read));
            if (j == matrix_order) {
                // Column 6 starts at 14: empty, so nothing is read.
                EXPECT_EQ(lookup.read.count, 0);
            } else {
                EXPECT_GT(lookup.read.count, 0);
            }
        }
    }
    EXPECT_EQ(by_elements, printed_text([&](std::FILE* out) { print_sparse_matrix(out, plain); }));
}

INSTANTIATE_TEST_SUITE_P(Table, PrintElement,
                         testing::Combine(testing::ValuesIn(print_cases),
                                          testing::ValuesIn(noting_searches)),
                         [](const testing::TestParamInfo<PrintElement::ParamType>& param_info) {
                             return std::string(std::get<0>(param_info.param).name) + "_" +
                                    std::get<1>(param_info.param).name;
                         });

TEST(PrintLeadingLine, IsOneEmptyLine) {
    EXPECT_EQ(printed_text(print_leading_line), "\n");
}

}  // namespace
