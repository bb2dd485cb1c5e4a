// The compressed sparse matrix through its three column searches: every table below
// runs once with each search, so the three cannot drift apart unnoticed, and a case
// where they must differ says so in its row.
#include "sparse_matrix/sparse_store.hpp"

#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "program_entry/report.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace sparse_matrix;

namespace {

// The three searches, in the order of every per-search column of the tables below.
struct search_case {
    const char* name;
    search_variant variant;
    std::size_t column;
    friend void PrintTo(const search_case& c, std::ostream* out) { *out << c.name; }
};

const search_case searches[] = {
    {"iterative", search_variant::iterative, 0},
    {"recursive", search_variant::recursive, 1},
    {"linear", search_variant::linear, 2},
};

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

sparse_store load_text(const std::string& text, search_variant search) {
    field_reader::data_file file("sparsmat.dat", bytes_of(text));
    return sparse_store(file, search);
}

constexpr std::array<int, 13> example_rows = {1, 4, 2, 5, 3, 6, 1, 2, 6, 1, 4, 3, 5};
constexpr std::array<int, 6> example_starts = {1, 3, 5, 7, 10, 12};
constexpr std::array<int, 13> rows_for_last_column = {1, 4, 2, 5, 3, 6, 1, 2, 6, 1, 3, 4, 5};
constexpr std::array<int, 13> ascending_rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// A store searched by `search` whose entry_row the test then sets itself.
sparse_store store_for(search_variant search) {
    return load_text(matrix_text(example_rows, example_starts), search);
}

std::vector<std::int16_t> in_order(const positions_read& read) {
    return {read.in_order.begin(), read.in_order.begin() + read.count};
}

std::int16_t column_last(std::int16_t first, std::size_t size) {
    return static_cast<std::int16_t>(first + static_cast<int>(size) - 1);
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

class ColumnSearch : public testing::TestWithParam<std::tuple<column_case, search_case>> {};

TEST_P(ColumnSearch, Answers) {
    const auto& [c, search] = GetParam();
    sparse_store store = store_for(search.variant);
    std::fill(std::begin(store.entry_row), std::end(store.entry_row), c.sought);
    std::copy(c.rows.begin(), c.rows.end(), store.entry_row + c.first);
    const std::int16_t last = column_last(c.first, c.rows.size());
    const search_result found = store.search_column(c.sought, c.first, last);
    EXPECT_EQ(found.position, c.answer.at(search.column));
    for (const std::int16_t k : in_order(found.read)) {
        EXPECT_TRUE(k >= c.first && k <= last) << "read position " << k;
    }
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
                         case_name{});

// On ascending distinct rows every search answers the one position that holds the
// row, or 0, for every range within 1 to 13 and every row, held or not; and no search
// changes the rows it reads.
class WellFormedColumns : public testing::TestWithParam<search_case> {};

TEST_P(WellFormedColumns, FindTheOnePositionOrZero) {
    const std::int16_t rows[] = {-7, 1, 2, 3, 5, 6, 9, 40, 41, 100, 1000, 30000, 32767};
    sparse_store store = store_for(GetParam().variant);
    std::copy(std::begin(rows), std::end(rows), store.entry_row + 1);
    for (std::int16_t first = 1; first <= entry_count; ++first) {
        for (std::int16_t last = 0; last <= entry_count; ++last) {
            for (const int sought : {-8, -7, 0, 1, 4, 5, 6, 41, 999, 1000, 32767}) {
                const auto i = static_cast<std::int16_t>(sought);
                std::int16_t expected = 0;
                for (std::int16_t k = first; k <= last; ++k) {
                    if (rows[k - 1] == i) {
                        expected = k;
                    }
                }
                ASSERT_EQ(store.search_column(i, first, last).position, expected)
                    << "row " << sought << " in " << first << " to " << last;
            }
        }
    }
    EXPECT_TRUE(std::equal(std::begin(rows), std::end(rows), store.entry_row + 1));
}

INSTANTIATE_TEST_SUITE_P(Each, WellFormedColumns, testing::ValuesIn(searches), case_name{});

// The positions each search reads, in order, every read counted, on the columns of the
// manual's examples and their ties. The loop search reads its midpoint once a pass,
// then the upper and the lower end, even where all three are one position.
struct reads_case {
    const char* name;
    std::int16_t first;
    std::vector<std::int16_t> rows;
    std::int16_t sought;
    std::array<std::vector<std::int16_t>, 3> reads;  // iterative, recursive, linear
    friend void PrintTo(const reads_case& c, std::ostream* out) { *out << c.name; }
};

class PositionsRead : public testing::TestWithParam<std::tuple<reads_case, search_case>> {};

TEST_P(PositionsRead, InTheOrderOfTheSearch) {
    const auto& [c, search] = GetParam();
    sparse_store store = store_for(search.variant);
    std::fill(std::begin(store.entry_row), std::end(store.entry_row), std::int16_t{0});
    std::copy(c.rows.begin(), c.rows.end(), store.entry_row + c.first);
    const search_result found =
        store.search_column(c.sought, c.first, column_last(c.first, c.rows.size()));
    EXPECT_EQ(in_order(found.read), c.reads.at(search.column));
}

// clang-format off
const reads_case reads_cases[] = {
    //         name              first rows       row   iterative   recursive  linear
    reads_case{"rows_126_find_2",   7, {1, 2, 6},   2, {{{8, 8, 8}, {8, 8},    {7, 8}}}},
    reads_case{"rows_126_miss_3",   7, {1, 2, 6},   3, {{{8, 9, 8}, {8, 9, 8}, {7, 8, 9}}}},
    reads_case{"rows_126_find_6",   7, {1, 2, 6},   6, {{{8, 9, 8}, {8, 9},    {7, 8, 9}}}},
    reads_case{"rows_126_find_1",   7, {1, 2, 6},   1, {{{8, 8, 7}, {8, 8, 7}, {7}}}},
    reads_case{"two_copies",        1, {2, 2},      2, {{{2, 1},    {2},       {1}}}},
    reads_case{"three_copies",      3, {2, 2, 2},   2, {{{4, 4, 4}, {4, 4},    {3}}}},
    reads_case{"one_entry",         5, {4},         4, {{{5, 5},    {5},       {5}}}},
    reads_case{"one_entry_miss",    5, {4},         3, {{{5, 5},    {5, 5},    {5}}}},
    reads_case{"empty",             5, {},          4, {{{},        {},        {}}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, PositionsRead,
                         testing::Combine(testing::ValuesIn(reads_cases),
                                          testing::ValuesIn(searches)),
                         case_name{});

// Over every column of up to 13 entries with rows 1 to 3, in every order up to 7
// entries, and every row sought: the positions a search notes are the ones it reads,
// since a change at any other position of the column changes no answer; it reads
// inside its column only; the scan reads from the first position up to the one found,
// or to the last; a binary search goes to at most floor(log2 n) + 1 positions of a
// column of n up to 5, and one more above (its bounds move onto the midpoint, so n
// entries narrow to floor(n / 2) + 1), and reads at most 6 times in all.
class SearchReads : public testing::TestWithParam<search_case> {};

int most_positions(const search_case& search, std::size_t n) {
    if (search.variant == search_variant::linear) {
        return static_cast<int>(n);
    }
    int bound = 0;
    while ((std::size_t{1} << static_cast<unsigned>(bound + 1)) <= n) {
        ++bound;
    }
    return n <= 5 ? bound + 1 : bound + 2;
}

// Each read's context fits its read: the scan's is its range; a binary search's bounds
// start as the column's, and after a midpoint read one of them (or both) moves onto
// it; a midpoint read lies midway between bounds more than one apart, an end read on
// its end of bounds at most one apart, and the end reads move no bound.
void check_contexts(const positions_read& read, bool scan, std::int16_t first, std::int16_t last) {
    int lower = first;
    int upper = last;
    int midpoint = 0;  // the midpoint read just before, or 0
    for (int n = 0; n < read.count; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const read_context& why = read.context[at];
        const std::int16_t k = read.in_order[at];
        if (scan) {
            ASSERT_EQ(why.purpose, read_purpose::next_position);
            ASSERT_EQ(why.lower, first);
            ASSERT_EQ(why.upper, last);
            continue;
        }
        if (midpoint != 0) {
            const bool narrowed = (why.lower == midpoint && why.upper == upper) ||
                                  (why.lower == lower && why.upper == midpoint) ||
                                  (why.lower == midpoint && why.upper == midpoint);
            ASSERT_TRUE(narrowed) << "read " << n + 1 << ": bounds " << why.lower << " to "
                                  << why.upper << " after " << lower << " to " << upper
                                  << " and the midpoint " << midpoint;
        } else {
            ASSERT_TRUE(why.lower == lower && why.upper == upper)
                << "read " << n + 1 << ": bounds " << why.lower << " to " << why.upper
                << " where they were " << lower << " to " << upper;
        }
        lower = why.lower;
        upper = why.upper;
        midpoint = why.purpose == read_purpose::midpoint ? k : 0;
        switch (why.purpose) {
        case read_purpose::midpoint:
            ASSERT_GT(upper - lower, 1);
            ASSERT_EQ(k, (lower + upper) / 2);
            break;
        case read_purpose::upper_end:
            ASSERT_LE(upper - lower, 1);
            ASSERT_EQ(k, upper);
            break;
        case read_purpose::lower_end:
            ASSERT_LE(upper - lower, 1);
            ASSERT_EQ(k, lower);
            break;
        case read_purpose::next_position:
            FAIL() << "a binary search reads no next position";
        }
    }
}

TEST_P(SearchReads, NoteWhatTheAnswerDependsOnAndNoMore) {
    const search_case& search = GetParam();
    const bool scan = search.variant == search_variant::linear;
    sparse_store store = store_for(search.variant);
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
                std::copy(rows.begin(), rows.end(), store.entry_row + first);
                const search_result found = store.search_column(i, first, last);
                const std::vector<std::int16_t> reads = in_order(found.read);
                std::vector<std::int16_t> distinct = reads;
                std::sort(distinct.begin(), distinct.end());
                distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
                ASSERT_TRUE(distinct.empty() ||
                            (distinct.front() >= first && distinct.back() <= last))
                    << "n " << n << ", shape " << shape << ", row " << i;
                ASSERT_LE(static_cast<int>(distinct.size()), most_positions(search, n))
                    << "n " << n << ", shape " << shape << ", row " << i;
                ASSERT_NO_FATAL_FAILURE(check_contexts(found.read, scan, first, last))
                    << "n " << n << ", shape " << shape << ", row " << i;
                if (scan) {
                    const std::int16_t upto = found.position != 0 ? found.position : last;
                    std::vector<std::int16_t> expected;
                    for (auto k = first; k <= upto; ++k) {
                        expected.push_back(k);
                    }
                    ASSERT_EQ(reads, expected);
                } else {
                    ASSERT_LE(found.read.count, 6);
                }
                for (std::int16_t k = first; k <= last; ++k) {
                    if (std::binary_search(distinct.begin(), distinct.end(), k)) {
                        continue;
                    }
                    for (std::int16_t other = 0; other <= 4; ++other) {
                        store.entry_row[k] = other;
                        const search_result again = store.search_column(i, first, last);
                        ASSERT_EQ(again.position, found.position)
                            << "position " << k << " is read but not noted";
                        ASSERT_EQ(in_order(again.read), reads);
                    }
                    store.entry_row[k] = rows[static_cast<std::size_t>(k - first)];
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, SearchReads, testing::ValuesIn(searches), case_name{});

// Every read is noted, a position read again straight after itself too, each with its
// own context.
TEST(PositionsReadNote, CountsEveryRead) {
    positions_read read;
    std::int16_t upper = 13;
    for (const int k : {8, 8, 8, 9, 9, 8}) {
        read.note(static_cast<std::int16_t>(k), {1, upper, read_purpose::midpoint});
        --upper;
    }
    EXPECT_EQ(in_order(read), (std::vector<std::int16_t>{8, 8, 8, 9, 9, 8}));
    for (std::size_t n = 0; n < 6; ++n) {
        EXPECT_EQ(read.context[n].upper, 13 - static_cast<int>(n));
    }
}

// One read as a test writes it: the position, the bounds and why, 'm' for a midpoint,
// 'u' and 'l' for the upper and the lower end, 'n' for the scan's next position.
struct read_seen {
    int k, lower, upper;
    char purpose;
    bool operator==(const read_seen&) const = default;
    friend void PrintTo(const read_seen& r, std::ostream* out) {
        *out << r.k << " (" << r.lower << " to " << r.upper << ", " << r.purpose << ")";
    }
};

std::vector<read_seen> reads_seen(const positions_read& read) {
    constexpr char letters[] = {'m', 'u', 'l', 'n'};
    std::vector<read_seen> seen;
    for (int n = 0; n < read.count; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const read_context& why = read.context[at];
        seen.push_back({read.in_order[at], why.lower, why.upper,
                        letters[static_cast<std::size_t>(why.purpose)]});
    }
    return seen;
}

// The bounds each read is made between, as the loop and the recursive search close
// them in, and the scan's range: a midpoint read is made before its bounds move, the
// recursive search's reads carry the bounds of the call that made them.
struct bounds_case {
    const char* name;
    std::int16_t first;
    std::vector<std::int16_t> rows;
    std::int16_t sought;
    std::array<std::vector<read_seen>, 3> reads;  // iterative, recursive, linear
    friend void PrintTo(const bounds_case& c, std::ostream* out) { *out << c.name; }
};

class ReadBounds : public testing::TestWithParam<std::tuple<bounds_case, search_case>> {};

TEST_P(ReadBounds, AreTheBoundsOfEachRead) {
    const auto& [c, search] = GetParam();
    sparse_store store = store_for(search.variant);
    std::fill(std::begin(store.entry_row), std::end(store.entry_row), std::int16_t{0});
    std::copy(c.rows.begin(), c.rows.end(), store.entry_row + c.first);
    const search_result found =
        store.search_column(c.sought, c.first, column_last(c.first, c.rows.size()));
    EXPECT_EQ(reads_seen(found.read), c.reads.at(search.column));
}

const std::vector<std::int16_t> evens = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26};

std::vector<read_seen> scanned(int first, int last, int upto) {
    std::vector<read_seen> reads;
    for (int k = first; k <= upto; ++k) {
        reads.push_back({k, first, last, 'n'});
    }
    return reads;
}

// clang-format off
const bounds_case bounds_cases[] = {
    // Row 2 stands at the first midpoint: both bounds close on it, and the loop
    // search tests both ends there.
    bounds_case{"rows_126_find_2", 7, {1, 2, 6}, 2, {{
        {{8, 7, 9, 'm'}, {8, 8, 8, 'u'}, {8, 8, 8, 'l'}},
        {{8, 7, 9, 'm'}, {8, 8, 8, 'u'}},
        scanned(7, 9, 8)}}},
    bounds_case{"rows_126_find_6", 7, {1, 2, 6}, 6, {{
        {{8, 7, 9, 'm'}, {9, 8, 9, 'u'}, {8, 8, 9, 'l'}},
        {{8, 7, 9, 'm'}, {9, 8, 9, 'u'}},
        scanned(7, 9, 9)}}},
    bounds_case{"rows_126_find_1", 7, {1, 2, 6}, 1, {{
        {{8, 7, 9, 'm'}, {8, 7, 8, 'u'}, {7, 7, 8, 'l'}},
        {{8, 7, 9, 'm'}, {8, 7, 8, 'u'}, {7, 7, 8, 'l'}},
        scanned(7, 9, 7)}}},
    bounds_case{"two_copies", 1, {2, 2}, 2, {{
        {{2, 1, 2, 'u'}, {1, 1, 2, 'l'}},
        {{2, 1, 2, 'u'}},
        scanned(1, 2, 1)}}},
    // Three midpoints close 1 to 13 in to 7 and 8, then the two ends miss.
    bounds_case{"full_column_between", 1, evens, 15, {{
        {{7, 1, 13, 'm'}, {10, 7, 13, 'm'}, {8, 7, 10, 'm'}, {8, 7, 8, 'u'}, {7, 7, 8, 'l'}},
        {{7, 1, 13, 'm'}, {10, 7, 13, 'm'}, {8, 7, 10, 'm'}, {8, 7, 8, 'u'}, {7, 7, 8, 'l'}},
        scanned(1, 13, 13)}}},
    bounds_case{"full_column_11th", 1, evens, 22, {{
        {{7, 1, 13, 'm'}, {10, 7, 13, 'm'}, {11, 10, 13, 'm'}, {11, 11, 11, 'u'},
         {11, 11, 11, 'l'}},
        {{7, 1, 13, 'm'}, {10, 7, 13, 'm'}, {11, 10, 13, 'm'}, {11, 11, 11, 'u'}},
        scanned(1, 13, 11)}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ReadBounds,
                         testing::Combine(testing::ValuesIn(bounds_cases),
                                          testing::ValuesIn(searches)),
                         case_name{});

// The scan is given the row alone: search_column sets the store's range first, and the
// scan reads that range and nothing else. The binary searches leave the range alone.
TEST(ScanRange, IsSetByTheLookupAndReadByTheScan) {
    sparse_store scan = store_for(search_variant::linear);
    // Column 4 holds positions 7 to 9, rows 1, 2 and 6.
    const search_result found = scan.element_index(6, 4);
    EXPECT_EQ(scan.range_first, 7);
    EXPECT_EQ(scan.range_last, 9);
    EXPECT_EQ(found.position, 9);
    // Row 4 stands at position 2, outside the range set last.
    scan.range_first = 7;
    scan.range_last = 9;
    EXPECT_EQ(scan.search_column_linear(4).position, 0);
    scan.range_first = 1;
    scan.range_last = 2;
    const search_result wider = scan.search_column_linear(4);
    EXPECT_EQ(wider.position, 2);
    EXPECT_EQ(in_order(wider.read), (std::vector<std::int16_t>{1, 2}));
    // An empty column: 1 to 0, read nowhere.
    scan.column_start[5] = 14;
    scan.column_start[6] = 14;
    const search_result none = scan.element_index(3, 5);
    EXPECT_EQ(scan.range_first, 1);
    EXPECT_EQ(scan.range_last, 0);
    EXPECT_EQ(none.position, 0);
    EXPECT_EQ(none.read.count, 0);

    for (const search_variant binary : {search_variant::iterative, search_variant::recursive}) {
        sparse_store store = store_for(binary);
        EXPECT_EQ(store.element_index(6, 4).position, 9);
        EXPECT_EQ(store.range_first, 0);
        EXPECT_EQ(store.range_last, 0);
    }
}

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

class ElementIndex : public testing::TestWithParam<std::tuple<store_case, search_case>> {};

TEST_P(ElementIndex, Finds) {
    const auto& [c, search] = GetParam();
    sparse_store store = load_text(matrix_text(c.rows, c.starts), search.variant);
    for (const lookup& l : c.lookups) {
        EXPECT_EQ(store.element_index(l.i, l.j).position, l.position)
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
                         case_name{});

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
    const sparse_store store =
        load_text(matrix_text(ascending_rows, c.starts), search_variant::iterative);
    const position_range range = store.column_positions(c.j);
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
    case_name{});
// clang-format on

// Exactly 32 fields are read: what follows the 32nd, even a field that would stop the
// program, is never looked at.
TEST(LoadSparseMatrix, ReadsThirtyTwoFieldsAndNoMore) {
    const sparse_store store =
        load_text(matrix_text(example_rows, example_starts, "123456789"), search_variant::linear);
    for (int k = 1; k <= 13; ++k) {
        EXPECT_DOUBLE_EQ(store.entry_value[k], k + 0.5);
        EXPECT_EQ(store.entry_row[k], example_rows[static_cast<std::size_t>(k - 1)]);
    }
    const std::int16_t starts[] = {0, 1, 3, 5, 7, 10, 12};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(store.column_start[j], starts[j]);
    }
    EXPECT_EQ(store.search(), search_variant::linear);
}

TEST(LoadSparseMatrix, StopsOnAFileOfThirtyOneFields) {
    std::string text = matrix_text(example_rows, example_starts);
    text.erase(text.rfind("12 "));
    EXPECT_THROW(load_text(text, search_variant::iterative), program_entry::fatal_error);
}

// The display as the programs run it: every step of the store, printed. A column
// holding row 1 twice shows which of the two each search picks.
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

// clang-format off
const print_case print_cases[] = {
    print_case{"worked_example", example_rows,
               {worked_example_text, worked_example_text, worked_example_text}},
    print_case{"row_held_twice", {1, 1, 2, 5, 3, 6, 1, 2, 6, 1, 4, 3, 5},
               {first_copy_text, second_copy_text, first_copy_text}},
};
// clang-format on

std::string displayed(sparse_store& store) {
    std::string text;
    program_entry::report out(text);
    while (const std::optional<element_lookup> step = store.next_step()) {
        print_element(out, *step);
    }
    return text;
}

class Display : public testing::TestWithParam<std::tuple<print_case, search_case>> {};

TEST_P(Display, PrintsTheMatrix) {
    const auto& [c, search] = GetParam();
    sparse_store store = load_text(matrix_text(c.rows, example_starts), search.variant);
    EXPECT_EQ(displayed(store), c.text.at(search.column));
}

// The steps are the 36 lookups, row after row, each what element_index gives for its
// element, with the value stored there or 0.0; then none, and none again.
TEST_P(Display, StepsAreTheLookupsRowByRow) {
    const auto& [c, search] = GetParam();
    const std::string text = matrix_text(c.rows, {1, 3, 5, 7, 10, 14});
    sparse_store store = load_text(text, search.variant);
    sparse_store looked_up = load_text(text, search.variant);
    for (std::int16_t i = 1; i <= matrix_order; ++i) {
        for (std::int16_t j = 1; j <= matrix_order; ++j) {
            const std::optional<element_lookup> step = store.next_step();
            ASSERT_TRUE(step.has_value()) << "row " << i << ", column " << j;
            EXPECT_EQ(step->i, i);
            EXPECT_EQ(step->j, j);
            const search_result alone = looked_up.element_index(i, j);
            EXPECT_EQ(step->position, alone.position);
            EXPECT_EQ(in_order(step->read), in_order(alone.read));
            EXPECT_DOUBLE_EQ(step->value,
                             step->position != 0 ? store.entry_value[step->position] : 0.0);
            if (j == matrix_order) {
                // Column 6 starts at 14: empty, so nothing is read.
                EXPECT_EQ(step->read.count, 0);
            } else {
                EXPECT_GT(step->read.count, 0);
            }
        }
    }
    EXPECT_FALSE(store.next_step().has_value());
    EXPECT_FALSE(store.next_step().has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, Display,
                         testing::Combine(testing::ValuesIn(print_cases),
                                          testing::ValuesIn(searches)),
                         case_name{});

// The 36 lookups of the bundled sample read entry_row this often in all, every read
// counted: the loop search reads a hit at its midpoint three times (the midpoint, then
// both ends on it).
TEST(SampleReads, CountEveryRead) {
    const std::pair<search_variant, int> totals[] = {{search_variant::iterative, 78},
                                                     {search_variant::recursive, 71},
                                                     {search_variant::linear, 70}};
    for (const auto& [search, total] : totals) {
        sparse_store store = load_text(matrix_text(example_rows, example_starts), search);
        int reads = 0;
        while (const std::optional<element_lookup> step = store.next_step()) {
            reads += step->read.count;
        }
        EXPECT_EQ(reads, total) << static_cast<int>(search);
    }
}

// A field of "%6.1f" from the record alone, the line end after column 6; a value too
// wide for six characters widens its field.
struct element_print_case {
    const char* name;
    std::int16_t j;
    std::int16_t position;
    double value;
    const char* printed;
};

class PrintElement : public testing::TestWithParam<element_print_case> {};

TEST_P(PrintElement, WritesItsField) {
    const element_print_case& c = GetParam();
    std::string text;
    program_entry::report out(text);
    print_element(out, element_lookup{2, c.j, c.position, c.value, {}});
    EXPECT_EQ(text, c.printed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PrintElement, testing::Values(
    //                 name             j  position value      printed
    element_print_case{"stored",        3, 5,       5.5,       "   5.5"},
    element_print_case{"absent",        1, 0,       0.0,       "   0.0"},
    element_print_case{"last_column",   6, 12,      12.5,      "  12.5\n"},
    element_print_case{"absent_last",   6, 0,       0.0,       "   0.0\n"},
    element_print_case{"rounded",       2, 1,       -0.04,     "  -0.0"},
    element_print_case{"wide",          4, 7,       12345.6,   "12345.6"},
    element_print_case{"wide_negative", 6, 7,       -1000.0,   "-1000.0\n"}),
    case_name{});
// clang-format on

TEST(PrintLeadingLine, IsOneEmptyLine) {
    std::string text;
    program_entry::report out(text);
    print_leading_line(out);
    EXPECT_EQ(text, "\n");
}

}  // namespace
