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
    // The questions: "AFTER LIST ANSWER" for a prediction on the row or column list,
    // "AFTER why" for a question of why, apart by "; ".
    std::string questions;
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

// How a picture lays its grid out, read back from its rank lines and its edges that
// hold places: each line's ids in order (the order Graphviz keeps along it, as the
// place-holding edge between each two neighbours there says), the line of each id, and
// the column of each id: the place on the top line where the chain of place-holding
// edges that runs down to it starts.
struct read_grid {
    std::vector<std::vector<std::string>> lines;
    std::map<std::string, std::size_t> line_of;
    std::map<std::string, std::size_t> column_of;
};

read_grid grid_of(const read_picture& graph, std::string_view dot) {
    read_grid grid;
    grid.lines = ranks_of(dot);
    for (std::size_t line = 0; line < grid.lines.size(); ++line) {
        for (const std::string& id : grid.lines[line]) {
            EXPECT_TRUE(grid.line_of.emplace(id, line).second) << id << " stands on two lines";
        }
    }
    std::set<std::pair<std::string, std::string>> along;
    std::map<std::string, std::set<std::string>> below;
    for (const read_edge& edge : graph.edges) {
        const auto from = grid.line_of.find(edge.from);
        const auto to = grid.line_of.find(edge.to);
        if (edge.shown || from == grid.line_of.end() || to == grid.line_of.end()) {
            continue;
        }
        if (from->second == to->second) {
            along.insert({edge.from, edge.to});
        } else {
            EXPECT_LT(from->second, to->second) << edge.from << " holds a place above " << edge.to;
            below[edge.from].insert(edge.to);
        }
    }
    for (const std::vector<std::string>& line : grid.lines) {
        for (std::size_t k = 1; k < line.size(); ++k) {
            EXPECT_EQ(along.count({line[k - 1], line[k]}), 1U)
                << line[k - 1] << " is held left of " << line[k];
        }
    }
    for (std::size_t place = 0; place < grid.lines.at(0).size(); ++place) {
        std::string id = grid.lines[0][place];
        for (std::size_t step = 0; step < grid.lines.size(); ++step) {
            EXPECT_TRUE(grid.column_of.emplace(id, place).second) << id << " is in two columns";
            const auto next = below.find(id);
            if (next == below.end()) {
                break;
            }
            EXPECT_EQ(next->second.size(), 1U) << "one place under " << id;
            id = *next->second.begin();
        }
    }
    return grid;
}

// The band title on each line: a box "row N" (none on the lines above the nodes and
// under them).
std::map<std::size_t, std::string> titles_of(const read_picture& graph, const read_grid& grid) {
    std::map<std::size_t, std::string> titles;
    for (std::size_t line = 0; line < grid.lines.size(); ++line) {
        for (const std::string& id : grid.lines[line]) {
            const auto node = graph.nodes.find(id);
            if (node != graph.nodes.end() && node->second.box &&
                node->second.texts().at(0).rfind("row ", 0) == 0) {
                EXPECT_TRUE(titles.emplace(line, id).second) << "two titles on line " << line;
            }
        }
    }
    return titles;
}

int row_of(const read_picture& graph, const std::string& id) {
    return std::stoi(graph.texts_of(id).at(2).substr(4));
}

int column_of(const read_picture& graph, const std::string& id) {
    return std::stoi(graph.texts_of(id).at(3).substr(7));
}

// The nodes stand in a grid. Every id stands on one line and in one column, and the
// columns follow each other along every line; the first column runs through every line
// in turn, so the lines stand top down as written.
TEST_P(ThreadedPictures, EveryPlaceIsOneLineAndOneColumnOfAGrid) {
    const program_pictures pictures = drawn_from(GetParam().contents);
    for (const picture& shown : pictures.album) {
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const read_grid grid = grid_of(graph, shown.dot);
        ASSERT_GE(grid.lines.size(), 4U);
        std::size_t in_first_column = 0;
        for (const std::vector<std::string>& line : grid.lines) {
            ASSERT_EQ(grid.column_of.count(line.front()), 1U) << line.front();
            EXPECT_EQ(grid.column_of.at(line.front()), 0U) << line.front();
            for (std::size_t k = 0; k < line.size(); ++k) {
                ASSERT_EQ(grid.column_of.count(line[k]), 1U) << line[k] << " is in no column";
                if (k > 0) {
                    EXPECT_LT(grid.column_of.at(line[k - 1]), grid.column_of.at(line[k]))
                        << line[k - 1] << " against " << line[k];
                }
            }
        }
        for (const auto& [id, column] : grid.column_of) {
            in_first_column += column == 0 ? 1 : 0;
        }
        EXPECT_EQ(in_first_column, grid.lines.size());
        for (const auto& [id, node] : graph.nodes) {
            if (is_matrix_node(graph, id)) {
                EXPECT_EQ(grid.line_of.count(id), 1U) << id << " stands on no line";
            }
        }
    }
}

// Every node stands on its row's band: on a line whose title names its row, the lines
// of one row together, the rows in order down, and the nodes at one position one under
// the other in file order from the band's first line. Every other band from the top is
// filled, its titles and the row cell of each node on it (the new node's is marked).
// The description says where the new node stands.
TEST_P(ThreadedPictures, EveryNodeStandsOnItsRowsBand) {
    const program_pictures pictures = drawn_from(GetParam().contents);
    for (const picture& shown : pictures.album) {
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const read_grid grid = grid_of(graph, shown.dot);
        const std::map<std::size_t, std::string> titles = titles_of(graph, grid);
        // The bands, top down: the row of each, its first line and its fill.
        std::vector<std::tuple<int, std::size_t, std::string>> bands;
        std::optional<std::size_t> line_before;
        for (const auto& [line, id] : titles) {
            const read_node& title = graph.nodes.at(id);
            const int row = std::stoi(title.texts().at(0).substr(4));
            if (bands.empty() || std::get<0>(bands.back()) != row) {
                if (!bands.empty()) {
                    EXPECT_LT(std::get<0>(bands.back()), row) << "the rows go down in order";
                }
                const ink fill = bands.size() % 2 == 0 ? ink::band_2 : ink::plain;
                bands.emplace_back(row, line, fill_colour(fill));
            }
            if (line_before) {
                EXPECT_EQ(*line_before + 1, line) << "the band titles stand line under line";
            }
            line_before = line;
            EXPECT_EQ(title.rows.at(0).at(0).fill, std::get<2>(bands.back())) << id;
        }
        const std::vector<std::string> marked = marked_nodes(graph);
        for (const auto& [id, node] : graph.nodes) {
            if (!is_matrix_node(graph, id)) {
                continue;
            }
            SCOPED_TRACE(id);
            const std::size_t line = grid.line_of.at(id);
            ASSERT_EQ(titles.count(line), 1U) << "the node stands on a line of no band";
            const int row = row_of(graph, id);
            EXPECT_EQ(graph.texts_of(titles.at(line)).at(0), numbered("row ", row));
            const auto band = std::find_if(bands.begin(), bands.end(), [&](const auto& each) {
                return std::get<0>(each) == row;
            });
            ASSERT_NE(band, bands.end());
            // How many nodes of its position came before it in the file.
            std::size_t earlier = 0;
            for (const auto& [other, other_node] : graph.nodes) {
                const std::string other_name = name_of(graph, other);
                const std::string own_name = name_of(graph, id);
                // Names run A to Z, then AA: a shorter name came first in the file.
                const bool first =
                    std::pair(other_name.size(), other_name) < std::pair(own_name.size(), own_name);
                if (is_matrix_node(graph, other) && row_of(graph, other) == row &&
                    column_of(graph, other) == column_of(graph, id) && first) {
                    ++earlier;
                }
            }
            EXPECT_EQ(line, std::get<1>(*band) + earlier);
            const read_cell& row_cell = node.rows.at(1).at(0);
            EXPECT_EQ(row_cell.fill,
                      id == marked.at(0) ? fill_colour(ink::marked) : std::get<2>(*band));
        }
        const std::string& new_node = marked.at(0);
        EXPECT_NE(shown.description.find("It stands on the band of row " +
                                         std::to_string(row_of(graph, new_node)) + ", in column " +
                                         std::to_string(column_of(graph, new_node))),
                  std::string::npos)
            << shown.description;
    }
}

// Every node stands in its column: the column of every node is the column whose title
// names its column, and the titles stand across in order.
TEST_P(ThreadedPictures, EveryNodeStandsInItsColumn) {
    const program_pictures pictures = drawn_from(GetParam().contents);
    for (const picture& shown : pictures.album) {
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const read_grid grid = grid_of(graph, shown.dot);
        std::map<std::size_t, int> titled;  // the column of the matrix each grid column holds
        for (const std::string& id : grid.lines.at(0)) {
            const std::vector<std::string> texts = graph.texts_of(id);
            if (!texts.empty() && texts.at(0).rfind("column ", 0) == 0) {
                titled[grid.column_of.at(id)] = std::stoi(texts.at(0).substr(7));
            }
        }
        for (auto title = titled.begin(); title != titled.end() && std::next(title) != titled.end();
             ++title) {
            EXPECT_LT(title->second, std::next(title)->second) << "the columns go across in order";
        }
        for (const auto& [id, node] : graph.nodes) {
            if (is_matrix_node(graph, id)) {
                ASSERT_EQ(titled.count(grid.column_of.at(id)), 1U)
                    << id << " is in no titled column";
                EXPECT_EQ(titled.at(grid.column_of.at(id)), column_of(graph, id)) << id;
            }
        }
    }
}

// Graphviz draws a link between two nodes of one line straight only when nothing stands
// between them there: every link along a line joins two neighbours of the line.
TEST_P(ThreadedPictures, LinksAlongALineJoinNeighbours) {
    const program_pictures pictures = drawn_from(GetParam().contents);
    for (const picture& shown : pictures.album) {
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const read_grid grid = grid_of(graph, shown.dot);
        for (const read_edge& edge : graph.edges) {
            if (!edge.shown || edge.kind.empty() ||
                grid.line_of.at(edge.from) != grid.line_of.at(edge.to)) {
                continue;
            }
            const std::vector<std::string>& line = grid.lines.at(grid.line_of.at(edge.from));
            const auto from = std::find(line.begin(), line.end(), edge.from);
            const auto to = std::find(line.begin(), line.end(), edge.to);
            EXPECT_EQ(to - from, 1) << edge.from << " -" << edge.kind << "-> " << edge.to;
        }
    }
}

// The list a prediction asks of, as its text says: "row" or "column".
std::string list_asked(const question& asked) {
    const bool row = asked.text.find("along the row list") != std::string::npos;
    const bool column = asked.text.find("along the column list") != std::string::npos;
    EXPECT_NE(row, column) << asked.text;
    return row ? "row" : "column";
}

// "D = 7.0 at row 1, column 2": the entry of a picture's record, from its caption.
std::string entry_of(const picture& shown) {
    const std::size_t start = shown.caption.find("threaded: ") + 10;
    return shown.caption.substr(start, shown.caption.find(';') - start);
}

// The link marked on one list in a picture, as a question's choices name it:
// "row_head" or "row_next of B".
std::string marked_link_of(const read_picture& graph, const std::string& link) {
    for (const read_edge& edge : graph.edges_of(link)) {
        if (edge.marked) {
            return edge.from.rfind("node ", 0) == 0 ? link + " of " + name_of(graph, edge.from)
                                                    : edge.from;
        }
    }
    return "no marked link";
}

// Each question is asked after a picture that has a next, of the record the next
// picture threads, and the next picture answers it: which link now leads to the new
// node (the one marked there), chosen among the head and the links of the list as the
// picture before shows it; how many nodes the walk passed (the cells numbered there);
// or, of why, one of its choices. One question a picture at most, one of why at least
// when there are two pictures or more.
TEST_P(ThreadedPictures, QuestionsAreAnsweredByTheNextPicture) {
    const matrix_case& c = GetParam();
    const program_pictures pictures = drawn_from(c.contents);
    std::string summary;
    std::set<std::size_t> asked_after;
    std::size_t why = 0;
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        ASSERT_GE(asked.after, 1U);
        ASSERT_LT(asked.after, pictures.album.size());
        EXPECT_TRUE(asked_after.insert(asked.after).second) << "two questions after one picture";
        const picture& before = pictures.album[asked.after - 1];
        const picture& next = pictures.album[asked.after];
        EXPECT_EQ(asked.text.rfind("Next record: " + entry_of(next) + ".", 0) == 0 ||
                      asked.text.rfind("Next record: " + entry_of(next) + ",", 0) == 0,
                  true);
        EXPECT_FALSE(asked.explanation.empty());
        for (const std::string* text : {&asked.text, &asked.answer, &asked.explanation}) {
            EXPECT_EQ(text->find_first_of("\t\n"), std::string::npos) << *text;
        }
        summary += (summary.empty() ? "" : "; ") + std::to_string(asked.after) + " ";
        if (asked.why) {
            ++why;
            summary += "why";
            EXPECT_GE(asked.choices.size(), 2U);
            EXPECT_EQ(std::count(asked.choices.begin(), asked.choices.end(), asked.answer), 1);
            continue;
        }
        const std::string list = list_asked(asked);
        const std::string head = list + "_head";
        const std::string link = list + "_next";
        summary += list + " " + asked.answer;
        const read_picture graph = read_dot(next.dot);
        if (asked.choices.empty()) {
            EXPECT_EQ(asked.answer, std::to_string(walk_of(graph, link).size()));
            continue;
        }
        EXPECT_EQ(asked.answer, marked_link_of(graph, link));
        const read_picture graph_before = read_dot(before.dot);
        bool ends = false;
        std::vector<std::string> choices{head};
        for (const std::string& id : list_from(graph_before, head, link, ends)) {
            choices.push_back(link + " of " + name_of(graph_before, id));
        }
        EXPECT_EQ(asked.choices, choices);
    }
    EXPECT_EQ(summary, c.questions);
    EXPECT_EQ(why > 0, pictures.album.size() > 1);
}

// The question of why comes before the first record that goes behind a node of its own
// position, and names that node; in a run with none, it asks before the last record why
// both lists have the same length.
TEST_P(ThreadedPictures, TheQuestionOfWhyComesBeforeTheFirstTie) {
    const program_pictures pictures = drawn_from(GetParam().contents);
    if (pictures.album.size() < 2) {
        EXPECT_TRUE(pictures.questions.empty());
        return;
    }
    std::size_t tie = 0;  // the picture of the first record at a position already held
    std::string behind;
    for (std::size_t k = 1; k < pictures.album.size() && tie == 0; ++k) {
        const read_picture graph = read_dot(pictures.album[k].dot);
        const std::string new_node = marked_nodes(graph).at(0);
        for (const read_edge& edge : graph.edges_of("row_next")) {
            if (edge.marked && edge.from.rfind("node ", 0) == 0 &&
                row_of(graph, edge.from) == row_of(graph, new_node) &&
                column_of(graph, edge.from) == column_of(graph, new_node)) {
                tie = k;
                behind = name_of(graph, edge.from);
            }
        }
    }
    std::vector<question> why;
    std::copy_if(pictures.questions.begin(), pictures.questions.end(), std::back_inserter(why),
                 [](const question& asked) { return asked.why; });
    ASSERT_EQ(why.size(), 1U);
    if (tie > 0) {
        EXPECT_EQ(why[0].after, tie);
        EXPECT_NE(why[0].text.find("at the position of " + behind + "."), std::string::npos)
            << why[0].text;
    } else {
        EXPECT_EQ(why[0].after, pictures.album.size() - 1);
        EXPECT_NE(why[0].text.find("same length"), std::string::npos) << why[0].text;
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
    matrix_case{"one_record", "2.5 3 4 0 0\n", {"2.5 (3,4)"}, {"2.5 (3,4)"}, "A", "A", "", "", ""},
    matrix_case{"bundled_sample", "4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n7.0 1 2 0 0\n",
                {"1.5 (1,2)", "7.0 (1,2)", "2.5 (2,1)", "4.0 (2,3)"},
                {"2.5 (2,1)", "1.5 (1,2)", "7.0 (1,2)", "4.0 (2,3)"},
                "B D C A", "C B D A", "B", "C B", "1 row row_head; 2 row 1; 3 why"},
    matrix_case{"ties_keep_file_order_and_negatives_sort_first",
                "1.0 -1 5 0 0\n2.0 3 -2 0 0\n3.0 -1 5 0 0\n0.5 3 5 0 0\n",
                {"1.0 (-1,5)", "3.0 (-1,5)", "2.0 (3,-2)", "0.5 (3,5)"},
                {"2.0 (3,-2)", "1.0 (-1,5)", "3.0 (-1,5)", "0.5 (3,5)"},
                "A C B D", "B A C D", "A C B", "B A C", "1 row row_next of A; 2 why; 3 column 3"},
    matrix_case{"three_at_one_position", "1.0 2 2 0 0\n2.0 2 2 0 0\n3.0 1 3 0 0\n4.0 2 2 0 0\n",
                {"3.0 (1,3)", "1.0 (2,2)", "2.0 (2,2)", "4.0 (2,2)"},
                {"1.0 (2,2)", "2.0 (2,2)", "4.0 (2,2)", "3.0 (1,3)"},
                "C A B D", "A B D C", "C A B", "A B", "1 why; 2 row row_head; 3 column 2"},
    matrix_case{"descending_records", "9.0 3 3 0 0\n8.0 2 2 0 0\n7.0 1 1 0 0\n",
                {"7.0 (1,1)", "8.0 (2,2)", "9.0 (3,3)"},
                {"7.0 (1,1)", "8.0 (2,2)", "9.0 (3,3)"},
                "C B A", "C B A", "", "", "1 row row_head; 2 why"},
    matrix_case{"stack_beside_other_columns",
                "1.0 1 1 0 0\n2.0 1 3 0 0\n3.0 1 3 0 0\n4.0 2 2 0 0\n5.0 1 1 0 0\n",
                {"1.0 (1,1)", "5.0 (1,1)", "2.0 (1,3)", "3.0 (1,3)", "4.0 (2,2)"},
                {"1.0 (1,1)", "5.0 (1,1)", "4.0 (2,2)", "2.0 (1,3)", "3.0 (1,3)"},
                "A E B C D", "A E D B C", "A", "A",
                "1 row row_next of A; 2 why; 3 column 1; 4 row row_next of A"},
    matrix_case{"seven_records_no_tie",
                "5.0 5 5 0 0\n3.0 3 1 0 0\n1.0 1 4 0 0\n4.0 4 2 0 0\n2.0 2 2 0 0\n"
                "6.0 6 3 0 0\n0.5 1 1 0 0\n",
                {"0.5 (1,1)", "1.0 (1,4)", "2.0 (2,2)", "3.0 (3,1)", "4.0 (4,2)", "5.0 (5,5)",
                 "6.0 (6,3)"},
                {"0.5 (1,1)", "3.0 (3,1)", "2.0 (2,2)", "4.0 (4,2)", "6.0 (6,3)", "1.0 (1,4)",
                 "5.0 (5,5)"},
                "G C E B D A F", "G B E D F C A", "", "",
                "2 row row_head; 3 column 1; 5 row row_next of A; 6 why"}),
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
                                              {false, ink::second_list}, {false, ink::marked},
                                              {false, ink::band_2}};
    EXPECT_EQ(in_legend, used);
    const std::string& last = pictures.album.back().dot;
    EXPECT_NE(last.find(std::string("fillcolor=\"") + fill_colour(ink::band_2) + "\""),
              std::string::npos);
    for (const ink colour : {ink::first_list, ink::second_list, ink::marked, ink::band_2}) {
        EXPECT_NE(last.find(std::string("BGCOLOR=\"") + fill_colour(colour) + "\""),
                  std::string::npos);
    }
    for (const ink colour : {ink::first_list, ink::second_list, ink::marked}) {
        EXPECT_NE(last.find(std::string("color=\"") + line_colour(colour) + "\""),
                  std::string::npos);
    }
}

}  // namespace
