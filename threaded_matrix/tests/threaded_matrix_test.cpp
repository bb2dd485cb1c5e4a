#include "threaded_matrix/threaded_matrix.hpp"

#include <gtest/gtest.h>

#include "program_entry/program_entry.hpp"
#include "tests/bytes_of.hpp"
#include "tests/printed_text.hpp"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The values of `nodes`, apart by blanks: "1.5 7.0"; the fixtures give every record
// its own value, so a value names its node.
template <class Nodes>
std::string values_of(const Nodes& nodes) {
    std::string text;
    for (const matrix_node* node : nodes) {
        char value[32];
        std::snprintf(value, sizeof value, "%.1f", node->value);
        if (!text.empty()) {
            text += ' ';
        }
        text += value;
    }
    return text;
}

std::string value_of(const matrix_node* node) {
    return node == nullptr ? "none" : values_of(std::vector<const matrix_node*>{node});
}

// How the last record of a file goes onto each list: the nodes each walk passes, in
// order, and the node whose link now leads to it ("none": the head) and the node its
// own link leads to ("none": the end).
struct insertion_case {
    const char* name;
    std::string contents;
    std::string row_passed, row_relinked, row_next;
    std::string column_passed, column_relinked, column_next;
    friend void PrintTo(const insertion_case& c, std::ostream* out) { *out << c.name; }
};

class ThreadRecord : public testing::TestWithParam<insertion_case> {
protected:
    void TearDown() override { release_matrix(); }
};

// thread_record reads one record a call, echoes it, and says how it went onto each
// list; the links it names as changed are the links that now lead to the node and
// from it; at the end of the file it returns no node.
TEST_P(ThreadRecord, GivesTheWalksAndTheChangedLinks) {
    const insertion_case& c = GetParam();
    field_reader::data_file file("thredmat.dat", bytes_of(c.contents));
    const auto records = std::count(c.contents.begin(), c.contents.end(), '\n');
    threaded_record record;
    const std::string printed = printed_text([&](std::FILE* out) {
        for (auto k = records; k > 0; --k) {
            record = thread_record(file, out);
            ASSERT_NE(record.node, nullptr);
        }
        EXPECT_EQ(thread_record(file, out).node, nullptr);
    });
    EXPECT_EQ(std::count(printed.begin(), printed.end(), 'R'), records);
    const matrix_node* const node = record.node;
    ASSERT_NE(node, nullptr);
    const std::size_t last_line = c.contents.rfind('\n', c.contents.size() - 2) + 1;
    EXPECT_EQ(node->value, std::stod(c.contents.substr(last_line)));
    EXPECT_EQ(values_of(record.by_row.passed), c.row_passed);
    EXPECT_EQ(value_of(record.by_row.relinked), c.row_relinked);
    EXPECT_EQ(value_of(record.by_row.next), c.row_next);
    EXPECT_EQ(values_of(record.by_column.passed), c.column_passed);
    EXPECT_EQ(value_of(record.by_column.relinked), c.column_relinked);
    EXPECT_EQ(value_of(record.by_column.next), c.column_next);

    // The links named are the lists' own: the relinked node's link (or the head) leads
    // to the node, the node's link to `next`, and the walk is the list in front of it.
    const matrix_node* const row_before = record.by_row.relinked;
    EXPECT_EQ(row_before == nullptr ? first_by_row() : row_before->row_next, node);
    EXPECT_EQ(node->row_next, record.by_row.next);
    const matrix_node* const column_before = record.by_column.relinked;
    EXPECT_EQ(column_before == nullptr ? first_by_column() : column_before->column_next, node);
    EXPECT_EQ(node->column_next, record.by_column.next);
    std::vector<const matrix_node*> in_front;
    for (const matrix_node* at = first_by_row(); at != node; at = at->row_next) {
        in_front.push_back(at);
    }
    EXPECT_EQ(in_front, std::vector<const matrix_node*>(record.by_row.passed.begin(),
                                                        record.by_row.passed.end()));
    EXPECT_EQ(record.by_row.passed.size(), in_front.size());
    in_front.clear();
    for (const matrix_node* at = first_by_column(); at != node; at = at->column_next) {
        in_front.push_back(at);
    }
    EXPECT_EQ(in_front, std::vector<const matrix_node*>(record.by_column.passed.begin(),
                                                        record.by_column.passed.end()));
    EXPECT_EQ(record.by_column.passed.size(), in_front.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ThreadRecord, testing::Values(
    //                                                       row: passed, relinked, next   column: passed, relinked, next
    insertion_case{"first_record", "2.5 3 4 0 0\n",          "", "none", "none",           "", "none", "none"},
    insertion_case{"bundled_sample_record_4",
                   "4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n7.0 1 2 0 0\n",
                                                             "1.5", "1.5", "2.5",          "2.5 1.5", "1.5", "4.0"},
    insertion_case{"bundled_sample_record_3", "4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n",
                                                             "1.5", "1.5", "4.0",          "", "none", "1.5"},
    insertion_case{"new_head_of_both", "4.0 2 3 0 0\n1.5 1 2 0 0\n",
                                                             "", "none", "4.0",            "", "none", "4.0"},
    insertion_case{"end_of_both", "1.0 1 1 0 0\n2.0 2 2 0 0\n3.0 3 3 0 0\n",
                                                             "1.0 2.0", "2.0", "none",     "1.0 2.0", "2.0", "none"},
    insertion_case{"behind_every_node_of_its_position",
                   "1.0 3 3 0 0\n2.0 3 3 0 0\n9.0 1 3 0 0\n3.0 3 3 0 0\n",
                                                             "9.0 1.0 2.0", "2.0", "none", "9.0 1.0 2.0", "2.0", "none"},
    insertion_case{"head_of_rows_middle_of_columns",
                   "1.0 2 1 0 0\n2.0 3 3 0 0\n3.0 1 2 0 0\n",
                                                             "", "none", "1.0",            "1.0", "1.0", "2.0"},
    insertion_case{"signed_keys", "1.0 1 1 0 0\n2.0 -1 -1 0 0\n3.0 0 -2 0 0\n",
                                                             "2.0", "2.0", "1.0",          "", "none", "2.0"}));
// clang-format on

// Builds the matrix from `contents` and prints it; returns what was printed.
std::string build_and_print(std::string_view contents) {
    field_reader::data_file file("thredmat.dat", bytes_of(contents));
    return printed_text([&](std::FILE* out) {
        try {
            build_matrix(file, out);
            print_matrix(out);
        } catch (const program_entry::fatal_error&) {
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
