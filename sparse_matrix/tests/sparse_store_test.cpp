// The lookup and the loading of the compressed sparse matrix. This file is built once
// with each column search; every case here has ascending distinct rows within each
// column as the lookup sees it, so all three builds expect the same answers.
#include "sparse_matrix/sparse_store.hpp"

#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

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
    const std::span bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    data_file file("sparsmat.dat", bytes);
    load_sparse_matrix(file);
}

struct lookup {
    std::int16_t i, j, position;
};

struct store_case {
    const char* name;
    std::array<int, 13> rows;
    std::array<int, 6> starts;
    std::vector<lookup> lookups;
    friend void PrintTo(const store_case& c, std::ostream* out) { *out << c.name; }
};

constexpr std::array<int, 13> example_rows = {1, 4, 2, 5, 3, 6, 1, 2, 6, 1, 4, 3, 5};
constexpr std::array<int, 13> rows_for_last_column = {1, 4, 2, 5, 3, 6, 1, 2, 6, 1, 3, 4, 5};
constexpr std::array<int, 13> ascending_rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

class ElementIndex : public testing::TestWithParam<store_case> {};

TEST_P(ElementIndex, FindsThePositionOrZero) {
    const store_case& c = GetParam();
    load_text(matrix_text(c.rows, c.starts));
    for (const lookup& l : c.lookups) {
        EXPECT_EQ(element_index(l.i, l.j), l.position) << "row " << l.i << ", column " << l.j;
    }
}

// The worked example, all 36 elements: column 1 holds positions 1 and 2 (rows 1 and
// 4), column 4 positions 7 to 9 (rows 1, 2, 6), column 6 positions 12 and 13.
std::vector<lookup> example_lookups() {
    const int positions[6][6] = {
        {1, 0, 0, 7, 10, 0},
        {0, 3, 0, 8, 0, 0},
        {0, 0, 5, 0, 0, 12},
        {2, 0, 0, 0, 11, 0},
        {0, 4, 0, 0, 0, 13},
        {0, 0, 6, 9, 0, 0},
    };
    std::vector<lookup> lookups;
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            lookups.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
                               static_cast<std::int16_t>(positions[i - 1][j - 1])});
        }
    }
    return lookups;
}

// Every suite is instantiated under the name of the search it is built with, so the
// three builds of this file register distinct tests.
#define INSTANTIATE_FOR_VARIANT(variant, ...) INSTANTIATE_TEST_SUITE_P(variant, __VA_ARGS__)

INSTANTIATE_FOR_VARIANT(SEARCH_VARIANT, ElementIndex, testing::Values(
    store_case{"worked_example", example_rows, {1, 3, 5, 7, 10, 12}, example_lookups()},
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
    store_case{"last_start_most_negative", ascending_rows, {1, 3, 5, 7, 10, -32768},
               {{4, 6, 4}, {1, 6, 1}, {1, 5, 0}, {2, 1, 2}}},
    store_case{"start_beyond_the_entries", ascending_rows, {1, 3, 5, 7, 32767, 10},
               {{6, 4, 0}, {5, 4, 0}, {6, 5, 0}, {6, 6, 0}, {4, 2, 4}}}),
    [](const testing::TestParamInfo<store_case>& param_info) {
        return std::string(param_info.param.name);
    });

// Loading does not depend on the search; the parameter only carries the name.
class LoadSparseMatrix : public testing::TestWithParam<int> {};

// Exactly 32 fields are read: what follows the 32nd, even a field that would stop the
// program, is never looked at.
TEST_P(LoadSparseMatrix, ReadsThirtyTwoFieldsAndNoMore) {
    load_text(matrix_text(example_rows, {1, 3, 5, 7, 10, 12}, "123456789"));
    for (int k = 1; k <= 13; ++k) {
        EXPECT_DOUBLE_EQ(entry_value[k], k + 0.5);
        EXPECT_EQ(entry_row[k], example_rows[static_cast<std::size_t>(k - 1)]);
    }
    const std::int16_t starts[] = {0, 1, 3, 5, 7, 10, 12};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(column_start[j], starts[j]);
    }
}

TEST_P(LoadSparseMatrix, StopsOnAFileOfThirtyOneFields) {
    std::string text = matrix_text(example_rows, {1, 3, 5, 7, 10, 12});
    text.erase(text.rfind("12 "));
    EXPECT_THROW(load_text(text), fatal_error);
}

INSTANTIATE_FOR_VARIANT(SEARCH_VARIANT, LoadSparseMatrix, testing::Values(0));

}  // namespace
