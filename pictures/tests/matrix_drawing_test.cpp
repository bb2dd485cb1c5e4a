#include "pictures/matrix_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "program_entry/program_entry.hpp"
#include "program_entry/report.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"
#include "threaded_matrix/threaded_matrix.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace pictures;

namespace {

program_pictures drawn_from(std::string_view contents) {
    field_reader::data_file file("thredmat.dat", bytes_of(contents));
    return draw_threaded_matrix(file);
}

// The report of thread_matrix on `contents`, as the program makes it.
std::string report_of(std::string_view contents) {
    field_reader::data_file file("thredmat.dat", bytes_of(contents));
    threaded_matrix::matrix threaded(file);
    std::string report;
    program_entry::report out(report);
    while (const std::optional<threaded_matrix::matrix_step> step = threaded.next_step()) {
        threaded_matrix::print_step(out, threaded, *step);
    }
    return report;
}

bool is_matrix_node(const read_picture& graph, const std::string& id) {
    return id.rfind("node ", 0) == 0 && graph.texts_of(id).size() == 6;
}

// A node's name, the first of its cells (name, value, row, column, the two links).
std::string name_of(const read_picture& graph, const std::string& id) {
    return graph.texts_of(id).at(0);
}

// A node as "1.5 (1,2)".
std::string node_text(const read_picture& graph, const std::string& id) {
    const std::vector<std::string>& cells = graph.texts_of(id);
    return cells.at(1) + " (" + cells.at(2).substr(4) + "," + cells.at(3).substr(7) + ")";
}

// The nodes of one list from its head, and whether it ends at its "none".
std::vector<std::string> list_from(const read_picture& graph, const std::string& head,
                                   const std::string& link, bool& ends_at_none) {
    std::vector<std::string> ids;
    ends_at_none = false;
    for (const std::string& id : graph.walk(head, link)) {
        if (id == head + "_end") {
            ends_at_none = true;
            break;
        }
        ids.push_back(id);
    }
    return ids;
}

std::string names_text(const read_picture& graph, const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : " ") + name_of(graph, id);
    }
    return text;
}

// The links drawn: where the link of `kind` from each node (or head) leads.
using drawn_links = std::map<std::pair<std::string, std::string>, std::string>;

drawn_links links_of(const read_picture& graph) {
    drawn_links links;
    for (const read_edge& edge : graph.edges) {
        if (edge.shown && !edge.kind.empty()) {
            links[{edge.from, edge.kind}] = edge.to;
        }
    }
    return links;
}

// The edges drawn thick, as "FROM -KIND-> TO".
std::set<std::string> marked_links(const read_picture& graph) {
    std::set<std::string> marked;
    for (const read_edge& edge : graph.edges) {
        if (edge.marked) {
            marked.insert(edge.from + " -" + edge.kind + "-> " + edge.to);
        }
    }
    return marked;
}

// The ids of the nodes drawn with thick cells.
std::vector<std::string> marked_nodes(const read_picture& graph) {
    std::vector<std::string> marked;
    for (const auto& [id, node] : graph.nodes) {
        const bool thick = std::any_of(node.rows.begin(), node.rows.end(), [](const read_row& row) {
            return std::any_of(row.begin(), row.end(),
                               [](const read_cell& cell) { return cell.marked; });
        });
        if (!node.box && thick) {
            marked.push_back(id);
        }
    }
    return marked;
}

// The number N of a cell "LINK (walk N)", or none for any other text.
std::optional<int> walk_number(const std::string& cell, const std::string& link) {
    const std::string stem = link + " (walk ";
    if (cell.rfind(stem, 0) != 0 || cell.size() < stem.size() + 2 || cell.back() != ')') {
        return std::nullopt;
    }
    const std::string digits = cell.substr(stem.size(), cell.size() - stem.size() - 1);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

// The nodes a walk passed, as its link cells number them: "row_next (walk 2)".
std::vector<std::string> walk_of(const read_picture& graph, const std::string& link) {
    std::map<int, std::string> numbered_ids;
    for (const auto& [id, node] : graph.nodes) {
        for (const std::string& cell : node.texts()) {
            if (const std::optional<int> number = walk_number(cell, link)) {
                EXPECT_TRUE(numbered_ids.emplace(*number, id).second) << cell;
            }
        }
    }
    std::vector<std::string> ids;
    for (const auto& [number, id] : numbered_ids) {
        EXPECT_EQ(number, static_cast<int>(ids.size()) + 1) << "walk numbers run 1, 2, ...";
        ids.push_back(id);
    }
    return ids;
}

// Every link cell of the picture, at the port of its link.
std::vector<read_cell> link_cells(const read_picture& graph) {
    std::vector<read_cell> cells;
    for (const auto& [id, node] : graph.nodes) {
        for (const read_row& row : node.rows) {
            for (const read_cell& cell : row) {
                if (cell.port == "row_next" || cell.port == "column_next") {
                    cells.push_back(cell);
                }
            }
        }
    }
    return cells;
}

// The rank lines, "{ rank=same; "a"; "b"; }", each as its ids in order; the DOT reader
// passes over them, so they are read here with its scanner.
std::vector<std::vector<std::string>> ranks_of(std::string_view dot) {
    std::vector<std::vector<std::string>> ranks;
    while (!dot.empty()) {
        const std::size_t end = dot.find('\n');
        dot_scanning::scanner line{dot.substr(0, end)};
        dot.remove_prefix(end == std::string_view::npos ? dot.size() : end + 1);
        if (!line.take("{ rank=same;")) {
            continue;
        }
        std::vector<std::string>& ids = ranks.emplace_back();
        std::string id;
        while (line.take(" ") && line.quoted(id) && line.take(";")) {
            ids.push_back(id);
        }
        EXPECT_EQ(line.rest, "}") << "a rank line ends with its ids";
    }
    return ranks;
}

struct matrix_case {
    const char* name;
    std::string contents;
    // After the last record: both lists, as "value (row,column)" and by name, and the
    // walks of the last record by name.
    std::vector<std::string> by_row;
    std::vector<std::string> by_column;
    std::string row_names, column_names;
    std::string row_walk, column_walk;
    friend void PrintTo(const matrix_case& c, std::ostream* out) { *out << c.name; }
};

class ThreadedPictures : public testing::TestWithParam<matrix_case> {};

// After record k the picture holds k nodes, named A, B, ... in file order; every node
// has exactly one row link and one column link; both lists run from their head
// through every node to their "none"; and the last picture shows the lists in row
// order and in column order.
TEST_P(ThreadedPictures, OneLinkOfEachListPerNodeInListOrder) {
    const matrix_case& c = GetParam();
    const program_pictures pictures = drawn_from(c.contents);
    ASSERT_EQ(pictures.album.size(), c.by_row.size());
    EXPECT_TRUE(pictures.steps);
    for (std::size_t k = 0; k < pictures.album.size(); ++k) {
        const picture& shown = pictures.album[k];
        SCOPED_TRACE(shown.caption);
        const std::string name(1, static_cast<char>('A' + k));
        EXPECT_EQ(shown.caption.rfind(
                      "record " + std::to_string(k + 1) + " threaded: " + name + " = ", 0),
                  0U);
        const read_picture graph = read_dot(shown.dot);
        std::set<std::string> names;
        for (const auto& [id, cells] : graph.nodes) {
            if (is_matrix_node(graph, id)) {
                names.insert(name_of(graph, id));
                EXPECT_EQ(graph.edges_from(id, "row_next").size(), 1U) << id;
                EXPECT_EQ(graph.edges_from(id, "column_next").size(), 1U) << id;
            }
        }
        EXPECT_EQ(names.size(), k + 1);
        EXPECT_EQ(*names.rbegin(), name);
        EXPECT_EQ(marked_nodes(graph), std::vector<std::string>{"node " + name});
        bool row_ends = false;
        bool column_ends = false;
        const std::vector<std::string> by_row = list_from(graph, "row_head", "row_next", row_ends);
        const std::vector<std::string> by_column =
            list_from(graph, "column_head", "column_next", column_ends);
        EXPECT_TRUE(row_ends && column_ends);
        EXPECT_EQ(by_row.size(), k + 1);
        EXPECT_EQ(by_column.size(), k + 1);
        if (k + 1 == pictures.album.size()) {
            std::vector<std::string> row_texts;
            std::vector<std::string> column_texts;
            row_texts.reserve(by_row.size());
            column_texts.reserve(by_column.size());
            for (const std::string& id : by_row) {
                row_texts.push_back(node_text(graph, id));
            }
            for (const std::string& id : by_column) {
                column_texts.push_back(node_text(graph, id));
            }
            EXPECT_EQ(row_texts, c.by_row);
            EXPECT_EQ(column_texts, c.by_column);
            EXPECT_EQ(names_text(graph, by_row), c.row_names);
            EXPECT_EQ(names_text(graph, by_column), c.column_names);
        }
    }
}

// The links marked in picture k are exactly the links that lead elsewhere than in
// picture k - 1 (before the first, each head leads to its "none"): one on each list,
// both to the new node. The new node's own links are new, not changed.
TEST_P(ThreadedPictures, MarkedLinksAreTheLinksThatChanged) {
    const program_pictures pictures = drawn_from(GetParam().contents);
    drawn_links before{{{"row_head", "row_next"}, "row_head_end"},
                       {{"column_head", "column_next"}, "column_head_end"}};
    for (const picture& shown : pictures.album) {
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const drawn_links now = links_of(graph);
        std::set<std::string> changed;
        std::set<std::string> kinds;
        for (const auto& [from, to] : now) {
            const auto was = before.find(from);
            if (was != before.end() && was->second != to) {
                changed.insert(from.first + " -" + from.second + "-> " + to);
                kinds.insert(from.second);
                EXPECT_EQ(to, marked_nodes(graph).at(0));
            }
        }
        EXPECT_EQ(kinds, (std::set<std::string>{"column_next", "row_next"}));
        EXPECT_EQ(marked_links(graph), changed);
        before = now;
    }
}

// Each walk numbers, in order, the nodes it passed: every node in front of the new
// node on its list, and no other.
TEST_P(ThreadedPictures, WalksAreTheNodesPassedInOrder) {
    const matrix_case& c = GetParam();
    const program_pictures pictures = drawn_from(c.contents);
    for (std::size_t k = 0; k < pictures.album.size(); ++k) {
        const picture& shown = pictures.album[k];
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const std::string new_node = marked_nodes(graph).at(0);
        for (const auto& [head, link] :
             {std::pair<std::string, std::string>{"row_head", "row_next"},
              {"column_head", "column_next"}}) {
            bool ends = false;
            std::vector<std::string> in_front = list_from(graph, head, link, ends);
            in_front.erase(std::find(in_front.begin(), in_front.end(), new_node), in_front.end());
            const std::vector<std::string> walk = walk_of(graph, link);
            EXPECT_EQ(walk, in_front) << link;
            if (k + 1 == pictures.album.size()) {
                EXPECT_EQ(names_text(graph, walk), link == "row_next" ? c.row_walk : c.column_walk);
            }
        }
        // A link cell is filled in its list's ink when, and only when, its walk passed it.
        const std::vector<read_cell> cells = link_cells(graph);
        EXPECT_EQ(cells.size(), 2 * (k + 1)) << "two link cells a node";
        for (const read_cell& cell : cells) {
            const bool passed = walk_number(cell.text, cell.port).has_value();
            EXPECT_EQ(passed, cell.text != cell.port) << cell.text;
            const ink list = cell.port == "row_next" ? ink::first_list : ink::second_list;
            EXPECT_EQ(cell.fill, fill_colour(passed ? list : ink::plain)) << cell.text;
        }
    }
}

// The nodes stand in a grid: one rank line a row of the matrix (nodes at one position
// on rank lines of their own, in file order), one place along the rank lines a column,
// rows downward and columns across in order; and each place is linked to the same place
// of the next rank line, which holds the columns straight.
TEST_P(ThreadedPictures, NodesStandInAGridByRowAndColumn) {
    const program_pictures pictures = drawn_from(GetParam().contents);
    for (const picture& shown : pictures.album) {
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const std::vector<std::vector<std::string>> ranks = ranks_of(shown.dot);
        // row, column and the order of the file (the name) against rank line and place
        std::vector<std::tuple<int, int, std::string, std::size_t, std::size_t>> placed;
        for (std::size_t line = 0; line < ranks.size(); ++line) {
            ASSERT_EQ(ranks[line].size(), ranks[0].size());
            for (std::size_t place = 0; place < ranks[line].size(); ++place) {
                const std::string& id = ranks[line][place];
                if (is_matrix_node(graph, id)) {
                    const std::vector<std::string>& cells = graph.texts_of(id);
                    placed.emplace_back(std::stoi(cells[2].substr(4)),
                                        std::stoi(cells[3].substr(7)), cells[0], line, place);
                }
                if (line > 0) {
                    bool linked = false;
                    for (const read_edge& edge : graph.edges) {
                        linked = linked || (!edge.shown && edge.from == ranks[line - 1][place] &&
                                            edge.to == id);
                    }
                    EXPECT_TRUE(linked) << id;
                }
            }
        }
        ASSERT_FALSE(placed.empty());
        // A node's line of the grid: its row, then how many nodes of its position
        // came before it in the file.
        const auto grid_row = [&](int row, int column, const std::string& name) {
            int earlier = 0;
            for (const auto& [other_row, other_column, other, line, place] : placed) {
                earlier += other_row == row && other_column == column && other < name ? 1 : 0;
            }
            return std::pair{row, earlier};
        };
        for (const auto& [row, column, name, line, place] : placed) {
            for (const auto& [row_2, column_2, name_2, line_2, place_2] : placed) {
                std::string pair = name;
                pair += " against ";
                pair += name_2;
                SCOPED_TRACE(pair);
                EXPECT_EQ(column == column_2, place == place_2);
                EXPECT_EQ(column < column_2, place < place_2);
                const auto at = grid_row(row, column, name);
                const auto at_2 = grid_row(row_2, column_2, name_2);
                EXPECT_EQ(at == at_2, line == line_2);
                EXPECT_EQ(at < at_2, line < line_2);
            }
        }
    }
}

// Each picture carries the echo line of its record, and the lists that print_matrix
// prints follow the last: the report rebuilt from the pictures is the program's.
TEST_P(ThreadedPictures, CarryTheProgramsReport) {
    const matrix_case& c = GetParam();
    const program_pictures pictures = drawn_from(c.contents);
    std::string report;
    for (const picture& shown : pictures.album) {
        EXPECT_EQ(shown.printed.rfind('R', 0), 0U) << shown.caption;
        EXPECT_EQ(std::count(shown.printed.begin(), shown.printed.end(), '\n'), 1) << shown.caption;
        report += shown.printed;
    }
    EXPECT_EQ(pictures.printed_after.rfind("Rows:", 0), 0U);
    report += pictures.printed_after;
    EXPECT_EQ(report, report_of(c.contents));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ThreadedPictures, testing::Values(
    matrix_case{"one_record", "2.5 3 4 0 0\n", {"2.5 (3,4)"}, {"2.5 (3,4)"}, "A", "A", "", ""},
    matrix_case{"bundled_sample", "4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n7.0 1 2 0 0\n",
                {"1.5 (1,2)", "7.0 (1,2)", "2.5 (2,1)", "4.0 (2,3)"},
                {"2.5 (2,1)", "1.5 (1,2)", "7.0 (1,2)", "4.0 (2,3)"},
                "B D C A", "C B D A", "B", "C B"},
    matrix_case{"ties_keep_file_order_and_negatives_sort_first",
                "1.0 -1 5 0 0\n2.0 3 -2 0 0\n3.0 -1 5 0 0\n0.5 3 5 0 0\n",
                {"1.0 (-1,5)", "3.0 (-1,5)", "2.0 (3,-2)", "0.5 (3,5)"},
                {"2.0 (3,-2)", "1.0 (-1,5)", "3.0 (-1,5)", "0.5 (3,5)"},
                "A C B D", "B A C D", "A C B", "B A C"},
    matrix_case{"three_at_one_position", "1.0 2 2 0 0\n2.0 2 2 0 0\n3.0 1 3 0 0\n4.0 2 2 0 0\n",
                {"3.0 (1,3)", "1.0 (2,2)", "2.0 (2,2)", "4.0 (2,2)"},
                {"1.0 (2,2)", "2.0 (2,2)", "4.0 (2,2)", "3.0 (1,3)"},
                "C A B D", "A B D C", "C A B", "A B"},
    matrix_case{"descending_records", "9.0 3 3 0 0\n8.0 2 2 0 0\n7.0 1 1 0 0\n",
                {"7.0 (1,1)", "8.0 (2,2)", "9.0 (3,3)"},
                {"7.0 (1,1)", "8.0 (2,2)", "9.0 (3,3)"},
                "C B A", "C B A", "", ""}),
    case_name{});
// clang-format on

// A changed value changes the picture of its record and of every later one.
TEST(ThreadedPictures, FollowTheValuesOfTheFile) {
    const program_pictures before = drawn_from("4.0 2 3 0 0\n1.5 1 2 0 0\n");
    const program_pictures after = drawn_from("4.0 2 3 0 0\n9.5 1 2 0 0\n");
    ASSERT_EQ(before.album.size(), 2U);
    ASSERT_EQ(after.album.size(), 2U);
    EXPECT_EQ(before.album[0].dot, after.album[0].dot);
    EXPECT_NE(before.album[1].dot, after.album[1].dot);
    EXPECT_EQ(after.album[1].dot.find(">1.5<"), std::string::npos);
    EXPECT_NE(after.album[1].dot.find(">9.5<"), std::string::npos);
}

// A file that stops inside a record ends the drawing as it ends the program; the
// sanitizer build's leak check sees its matrix freed, and the next drawing starts from
// an empty one.
TEST(ThreadedPictures, AFaultyFileFailsAndLeavesNoMatrix) {
    EXPECT_THROW(drawn_from("4.0 2 3 0 0\n1.5 1"), program_entry::fatal_error);
    EXPECT_EQ(drawn_from("2.5 3 4 0 0\n").album.size(), 1U);
}

// An empty file draws nothing, and its report is the lists' header alone.
TEST(ThreadedPictures, AnEmptyFileDrawsNothing) {
    const program_pictures pictures = drawn_from("");
    EXPECT_TRUE(pictures.album.empty());
    EXPECT_EQ(pictures.printed_after, report_of(""));
}

// Every ink the pictures use has its words in the legend.
TEST(ThreadedPictures, LegendNamesEveryInk) {
    const program_pictures pictures =
        drawn_from("4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n7.0 1 2 0 0\n");
    std::set<std::pair<bool, ink>> in_legend;
    for (const legend_entry& entry : pictures.legend) {
        EXPECT_FALSE(entry.meaning.empty());
        in_legend.insert({entry.line, entry.colour});
    }
    const std::set<std::pair<bool, ink>> used{{true, ink::first_list},   {true, ink::second_list},
                                              {true, ink::marked},       {false, ink::first_list},
                                              {false, ink::second_list}, {false, ink::marked}};
    EXPECT_EQ(in_legend, used);
    const std::string& last = pictures.album.back().dot;
    for (const ink colour : {ink::first_list, ink::second_list, ink::marked}) {
        EXPECT_NE(last.find(std::string("BGCOLOR=\"") + fill_colour(colour) + "\""),
                  std::string::npos);
        EXPECT_NE(last.find(std::string("color=\"") + line_colour(colour) + "\""),
                  std::string::npos);
    }
}

}  // namespace
