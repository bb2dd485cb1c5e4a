#include "pictures/matrix_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "program_entry/program_entry.hpp"
#include "tests/bytes_of.hpp"
#include "tests/printed_text.hpp"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

picture_album drawn_from(std::string_view contents) {
    data_file file("thredmat.dat", bytes_of(contents));
    picture_album album;
    printed_text([&](std::FILE* out) { album = draw_threaded_matrix(file, out); });
    return album;
}

// A node as the reader gives its cells back: "1.5 (1,2)".
std::string node_text(const read_graph& graph, const std::string& id) {
    const std::vector<std::string>& cells = graph.nodes.at(id);
    return cells.at(0) + " (" + cells.at(1).substr(4) + "," + cells.at(2).substr(7) + ")";
}

// The nodes of one list from its head, as texts, and whether it ends at its "none".
std::vector<std::string> list_from(const read_graph& graph, const std::string& head,
                                   const std::string& link, bool& ends_at_none) {
    std::vector<std::string> texts;
    ends_at_none = false;
    for (const std::string& id : graph.walk(head, link)) {
        if (id == head + "_end") {
            ends_at_none = true;
            break;
        }
        texts.push_back(node_text(graph, id));
    }
    return texts;
}

struct lists_case {
    const char* name;
    std::string contents;
    std::vector<std::string> by_row;  // after the last record
    std::vector<std::string> by_column;
    friend void PrintTo(const lists_case& c, std::ostream* out) { *out << c.name; }
};

class ThreadedPictures : public testing::TestWithParam<lists_case> {};

// After record k the picture holds k nodes; every node has exactly one row link and one
// column link; both lists run from their head through every node to their "none"; and
// the last picture shows the lists in row order and in column order.
TEST_P(ThreadedPictures, OneLinkOfEachListPerNodeInListOrder) {
    const lists_case& c = GetParam();
    const picture_album album = drawn_from(c.contents);
    ASSERT_EQ(album.size(), c.by_row.size());
    for (std::size_t k = 0; k < album.size(); ++k) {
        SCOPED_TRACE(album[k].caption);
        EXPECT_EQ(album[k].caption.rfind("after record " + std::to_string(k + 1) + ": ", 0), 0U);
        const read_graph graph = read_dot(album[k].dot);
        std::size_t nodes = 0;
        for (const auto& [id, cells] : graph.nodes) {
            if (cells.size() == 5) {  // value, row, column, the two links: a matrix node
                ++nodes;
                EXPECT_EQ(graph.edges_from(id, "row_next").size(), 1U) << id;
                EXPECT_EQ(graph.edges_from(id, "column_next").size(), 1U) << id;
            }
        }
        EXPECT_EQ(nodes, k + 1);
        bool row_ends = false;
        bool column_ends = false;
        const std::vector<std::string> by_row = list_from(graph, "row_head", "row_next", row_ends);
        const std::vector<std::string> by_column =
            list_from(graph, "column_head", "column_next", column_ends);
        EXPECT_TRUE(row_ends && column_ends);
        EXPECT_EQ(by_row.size(), k + 1);
        EXPECT_EQ(by_column.size(), k + 1);
        if (k + 1 == album.size()) {
            EXPECT_EQ(by_row, c.by_row);
            EXPECT_EQ(by_column, c.by_column);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ThreadedPictures, testing::Values(
    lists_case{"one_record", "2.5 3 4 0 0\n", {"2.5 (3,4)"}, {"2.5 (3,4)"}},
    lists_case{"bundled_sample", "4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n7.0 1 2 0 0\n",
               {"1.5 (1,2)", "7.0 (1,2)", "2.5 (2,1)", "4.0 (2,3)"},
               {"2.5 (2,1)", "1.5 (1,2)", "7.0 (1,2)", "4.0 (2,3)"}},
    lists_case{"ties_keep_file_order_and_negatives_sort_first",
               "1.0 -1 5 0 0\n2.0 3 -2 0 0\n3.0 -1 5 0 0\n0.5 3 5 0 0\n",
               {"1.0 (-1,5)", "3.0 (-1,5)", "2.0 (3,-2)", "0.5 (3,5)"},
               {"2.0 (3,-2)", "1.0 (-1,5)", "3.0 (-1,5)", "0.5 (3,5)"}},
    lists_case{"descending_records", "9.0 3 3 0 0\n8.0 2 2 0 0\n7.0 1 1 0 0\n",
               {"7.0 (1,1)", "8.0 (2,2)", "9.0 (3,3)"},
               {"7.0 (1,1)", "8.0 (2,2)", "9.0 (3,3)"}}));
// clang-format on

// A changed value changes the picture of its record and of every later one.
TEST(ThreadedPictures, FollowTheValuesOfTheFile) {
    const picture_album before = drawn_from("4.0 2 3 0 0\n1.5 1 2 0 0\n");
    const picture_album after = drawn_from("4.0 2 3 0 0\n9.5 1 2 0 0\n");
    ASSERT_EQ(before.size(), 2U);
    ASSERT_EQ(after.size(), 2U);
    EXPECT_EQ(before[0].dot, after[0].dot);
    EXPECT_NE(before[1].dot, after[1].dot);
    EXPECT_EQ(after[1].dot.find(">1.5<"), std::string::npos);
    EXPECT_NE(after[1].dot.find(">9.5<"), std::string::npos);
}

// A file that stops inside a record ends the drawing as it ends the program, and the
// matrix is released for the next one.
TEST(ThreadedPictures, AFaultyFileFailsAndLeavesNoMatrix) {
    EXPECT_THROW(drawn_from("4.0 2 3 0 0\n1.5 1"), fatal_error);
    EXPECT_EQ(drawn_from("2.5 3 4 0 0\n").size(), 1U);
}

}  // namespace
