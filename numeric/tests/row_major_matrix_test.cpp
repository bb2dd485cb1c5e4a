#include "numeric/row_major_matrix.hpp"

#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

using namespace numeric;

namespace {

struct element_case {
    const char* name;
    int row;
    int column;
    int position;
    double value;
    friend void PrintTo(const element_case& c, std::ostream* out) { *out << c.name; }
};

class MatrixElement : public testing::TestWithParam<element_case> {};

// Element (i, j) lies at position i * 3 + j, where the storage holds it: a formula
// that took the column first would put (0, 1) at 3.
TEST_P(MatrixElement, LiesAtItsRowMajorPosition) {
    const element_case& c = GetParam();
    const row_major_matrix matrix;
    EXPECT_EQ(row_major_matrix::storage_position(c.row, c.column), c.position);
    EXPECT_EQ(matrix.element(c.row, c.column), c.value);
    EXPECT_EQ(matrix.matrix()[static_cast<std::size_t>(c.position)], c.value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MatrixElement, testing::Values(
    element_case{"first", 0, 0, 0, 13.775},
    element_case{"row_0_column_1", 0, 1, 1, 28.093},
    element_case{"row_1_column_0", 1, 0, 3, -3.307},
    element_case{"middle", 1, 1, 4, 8.622},
    element_case{"row_2_column_1", 2, 1, 7, -1.316},
    element_case{"last", 2, 2, 8, -0.106}), case_name{});
// clang-format on

// The run: the three rows, each with its elements in column order, then the end of the
// rows, then one listing line an element in storage order, whose element is the one
// stored at its position; then none, and none again.
TEST(MatrixRun, GivesTheRowsThenTheirEndThenTheListing) {
    row_major_matrix matrix;
    std::vector<matrix_step> steps;
    while (const auto step = matrix.next_step()) {
        ASSERT_LT(steps.size(), 13U) << "more steps than expected";
        steps.push_back(*step);
    }
    EXPECT_FALSE(matrix.next_step().has_value());
    ASSERT_EQ(steps.size(), 13U);
    for (int row = 0; row < matrix_rows; ++row) {
        SCOPED_TRACE(row);
        const auto* shown = std::get_if<matrix_row>(&steps[static_cast<std::size_t>(row)]);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->row, row);
        for (int column = 0; column < matrix_columns; ++column) {
            EXPECT_EQ(shown->elements[static_cast<std::size_t>(column)],
                      matrix.element(row, column));
            // Read from the positions of the row's own third of the storage.
            EXPECT_EQ(shown->positions[static_cast<std::size_t>(column)], row * 3 + column);
        }
    }
    EXPECT_TRUE(std::holds_alternative<rows_end>(steps[3]));
    for (std::size_t position = 0; position < matrix_size; ++position) {
        SCOPED_TRACE(position);
        const auto* line = std::get_if<listing_line>(&steps[4 + position]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->row, static_cast<int>(position) / 3);
        EXPECT_EQ(line->column, static_cast<int>(position) % 3);
        EXPECT_EQ(line->position, static_cast<int>(position));
        EXPECT_EQ(line->element, matrix.matrix()[position]);
    }
}

struct print_case {
    const char* name;
    matrix_step step;
    const char* expected;
    friend void PrintTo(const print_case& c, std::ostream* out) { *out << c.name; }
};

class PrintMatrixStep : public testing::TestWithParam<print_case> {};

// A row opens with its line feed and is left open; the end of the rows closes the last
// one and leaves an empty line; a listing line is whole. Negative elements take the
// width of positive ones.
TEST_P(PrintMatrixStep, WritesTheStepsLines) {
    const print_case& c = GetParam();
    std::string text;
    program_entry::report out(text);
    print_step(out, c.step);
    EXPECT_EQ(text, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PrintMatrixStep, testing::Values(
    print_case{"row", matrix_row{0, {13.775, 28.093, -4.006}, {0, 1, 2}}, "\n  13.775  28.093  -4.006"},
    print_case{"rows_end", rows_end{}, "\n\n"},
    print_case{"listing_line", listing_line{2, 1, 7, -1.316}, "   2  1     7    -1.316\n"},
    print_case{"wide_listing_line", listing_line{12, 3, 123456, -1234.5},
               "  12  3 123456  -1234.500\n"}), case_name{});
// clang-format on

}  // namespace
