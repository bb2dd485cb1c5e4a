#include "threaded_matrix/threaded_matrix.hpp"

#include <gtest/gtest.h>

#include "program_entry/program_entry.hpp"
#include "tests/bytes_of.hpp"
#include "tests/printed_text.hpp"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace {

struct order_case {
    std::int16_t new_row, new_column;
    std::int16_t list_row, list_column;
    bool by_row, by_column;
    friend void PrintTo(const order_case& c, std::ostream* out) {
        *out << '(' << c.new_row << ',' << c.new_column << ") against (" << c.list_row << ','
             << c.list_column << ')';
    }
};

class MatrixOrder : public testing::TestWithParam<order_case> {};

TEST_P(MatrixOrder, ComparesMajorThenMinorKey) {
    const order_case& c = GetParam();
    matrix_node new_node;
    new_node.row = c.new_row;
    new_node.column = c.new_column;
    matrix_node list_node;
    list_node.row = c.list_row;
    list_node.column = c.list_column;
    EXPECT_EQ(precedes_by_row(new_node, &list_node), c.by_row);
    EXPECT_EQ(precedes_by_column(new_node, &list_node), c.by_column);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MatrixOrder, testing::Values(
    //         new      list     by row by column
    order_case{1, 5,    2, 1,    true,  false},
    order_case{2, 1,    1, 5,    false, true},
    order_case{1, 2,    1, 3,    true,  true},
    order_case{1, 3,    1, 2,    false, false},
    order_case{3, 2,    4, 2,    true,  true},
    order_case{2, 2,    2, 2,    false, false},   // equal positions never precede
    order_case{-1, 0,   1, 0,    true,  true},    // signed comparison
    order_case{0, -32768, 0, 32767, true, true}));
// clang-format on

TEST(MatrixOrder, EverythingPrecedesTheEndOfAList) {
    matrix_node node;
    EXPECT_TRUE(precedes_by_row(node, nullptr));
    EXPECT_TRUE(precedes_by_column(node, nullptr));
}

// Builds the matrix from `contents` and prints it; returns what was printed.
std::string build_and_print(std::string_view contents) {
    data_file file("thredmat.dat", bytes_of(contents));
    return printed_text([&](std::FILE* out) {
        try {
            build_matrix(file, out);
            print_matrix(out);
        } catch (const fatal_error&) {
        }
    });
}

// A second build after release_matrix starts from empty lists, also when the first
// build stopped inside a record; the sanitizer build's leak check sees every node,
// the half-read one included, come back.
TEST(ReleaseMatrix, LeavesNothingForTheNextBuild) {
    build_and_print("4.0 2 3 0 0\n1.5 1 2 0 0\n");
    release_matrix();
    EXPECT_EQ(build_and_print("7.0 1 2 0 0\n2.5 9"), "R  7.0     1   2\n");
    release_matrix();
    EXPECT_EQ(build_and_print("2.5 2 1 0 0\n"),
              "R  2.5     2   1\n"
              "Rows:         Columns:\n"
              " 2.5  2 1      2.5  2 1\n"
              "\n");
    release_matrix();
    EXPECT_EQ(build_and_print(""), "Rows:         Columns:\n\n");
}

}  // namespace
