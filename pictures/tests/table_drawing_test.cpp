#include "pictures/table_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "tables/tests/linked_network.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

using namespace pictures;
using tables::truth_array;

namespace {

std::set<std::string> as_set(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The texts of a row of cells, its name cell left out.
std::vector<std::string> row_texts(const read_row& row) {
    std::vector<std::string> texts;
    for (std::size_t k = 1; k < row.size(); ++k) {
        texts.push_back(row[k].text);
    }
    return texts;
}

// Whether each cell of a row, its name cell left out, is marked.
std::vector<bool> row_marks(const read_row& row) {
    std::vector<bool> marks;
    for (std::size_t k = 1; k < row.size(); ++k) {
        marks.push_back(row[k].marked);
    }
    return marks;
}

// Whether each cell of a row, its name cell left out, has the fill of `colour`.
std::vector<bool> row_fills(const read_row& row, ink colour) {
    std::vector<bool> fills;
    for (std::size_t k = 1; k < row.size(); ++k) {
        fills.push_back(row[k].fill == fill_colour(colour));
    }
    return fills;
}

// The shown edges drawn thick, as "FROM:PORT -> TO:PORT" (no colon without a port).
std::set<std::string> marked_edges(const read_picture& graph) {
    std::set<std::string> found;
    for (const read_edge& edge : graph.edges) {
        if (edge.shown && edge.marked) {
            found.insert(edge.from + (edge.from_port.empty() ? "" : ":" + edge.from_port) + " -> " +
                         edge.to + (edge.to_port.empty() ? "" : ":" + edge.to_port));
        }
    }
    return found;
}

// Every question stands after a picture that has a next one, in the program's own run;
// it asks something and explains its answer; with choices, each choice stands once and
// the answer is one of them; without, the answer is a whole number to type; a question
// of why always offers choices; no text holds a tab or a line end, which would break
// the line the page reads it from.
void expect_questions_well_formed(const program_pictures& pictures) {
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        EXPECT_GE(asked.after, 1U);
        EXPECT_LT(asked.after, pictures.album.size());
        EXPECT_FALSE(asked.text.empty());
        EXPECT_FALSE(asked.explanation.empty());
        for (const std::string& text : {asked.text, asked.answer, asked.explanation}) {
            EXPECT_EQ(text.find_first_of("\t\n"), std::string::npos) << text;
        }
        if (asked.choices.empty()) {
            EXPECT_FALSE(asked.why);
            ASSERT_FALSE(asked.answer.empty());
            EXPECT_EQ(asked.answer.find_first_not_of("-0123456789", asked.answer[0] == '-' ? 1 : 0),
                      std::string::npos)
                << asked.answer;
        } else {
            EXPECT_EQ(as_set(asked.choices).size(), asked.choices.size());
            EXPECT_EQ(std::count(asked.choices.begin(), asked.choices.end(), asked.answer), 1)
                << asked.answer;
            for (const std::string& choice : asked.choices) {
                EXPECT_EQ(choice.find_first_of("\t\n"), std::string::npos) << choice;
            }
        }
    }
}

// The `after` of each question, with "why" for a question of why, in order.
std::vector<std::string> question_points(const program_pictures& pictures) {
    std::vector<std::string> points;
    for (const question& asked : pictures.questions) {
        points.push_back(std::to_string(asked.after) + (asked.why ? " why" : ""));
    }
    return points;
}

// ---- gate_net: the building of the network, then its listing ----

// The nodes from `node`:`port` along the one shown edge of `kind` that leaves each
// (from its port `next` after the first), up to a node that has none.
std::vector<std::string> walk(const read_picture& graph, const std::string& node,
                              const std::string& port, const std::string& kind) {
    std::vector<std::string> met;
    std::string at = node;
    std::string from_port = port;
    for (std::size_t step = 0; step <= graph.nodes.size(); ++step) {
        std::vector<std::string> next;
        for (const read_edge& edge : graph.edges_of(kind)) {
            if (edge.from == at && edge.from_port == from_port) {
                next.push_back(edge.to);
            }
        }
        if (next.size() != 1) {
            break;
        }
        at = next.front();
        from_port = "next";
        met.push_back(at);
    }
    return met;
}

// The cells of a signal list drawn from `gate`:`port`, up to its "none", which must end
// it.
std::vector<std::string> signal_cells(const read_picture& graph, const std::string& gate,
                                      const std::string& port) {
    std::vector<std::string> cells = walk(graph, gate, port, "signal_next");
    EXPECT_FALSE(cells.empty());
    if (!cells.empty()) {
        EXPECT_TRUE(graph.nodes.at(cells.back()).box);
        EXPECT_EQ(graph.nodes.at(cells.back()).rows.at(0).at(0).text, "none");
        cells.pop_back();
    }
    return cells;
}

std::vector<std::string> quoted(const std::vector<const char*>& texts) {
    std::vector<std::string> all;
    all.reserve(texts.size());
    for (const char* text : texts) {
        all.push_back(std::string("\"") + text + "\"");
    }
    return all;
}

// The gate records of a picture, in list order, after checking that each shows its
// name and both lists, front first, every list ending at its "none", and the list of
// gates ending at its own; every fill is plain or marked.
std::vector<std::string> expect_network(const read_picture& graph, const std::string& dot,
                                        const std::vector<gate_description>& gates) {
    std::vector<std::string> on_list = walk(graph, "gate_list", "", "gate_next");
    EXPECT_EQ(on_list.size(), gates.size() + 1);
    if (on_list.size() != gates.size() + 1) {
        return {};
    }
    EXPECT_EQ(graph.nodes.at(on_list.back()).rows.at(0).at(0).text, "none");
    on_list.pop_back();
    for (std::size_t k = 0; k < gates.size(); ++k) {
        const std::string& gate = on_list[k];
        SCOPED_TRACE(gate);
        EXPECT_FALSE(graph.nodes.at(gate).box);
        EXPECT_EQ(graph.cell_at(gate, "name").text, gates[k].name);
        for (const auto& [port, texts] :
             {std::pair{"inputs", &gates[k].inputs}, std::pair{"outputs", &gates[k].outputs}}) {
            std::vector<std::string> drawn;
            for (const std::string& cell : signal_cells(graph, gate, port)) {
                drawn.push_back(graph.cell_at(cell, "text").text);
            }
            EXPECT_EQ(drawn, quoted(*texts)) << port;
        }
    }
    for (std::size_t at = dot.find("BGCOLOR="); at != std::string::npos;
         at = dot.find("BGCOLOR=", at + 1)) {
        const std::string fill = dot.substr(at + 9, 7);
        EXPECT_TRUE(fill == fill_colour(ink::plain) || fill == fill_colour(ink::marked)) << fill;
    }
    return on_list;
}

// The marked parts of gate `gate`'s record and of the cells of its lists.
std::set<std::string> gate_parts(const read_picture& graph, const std::string& gate) {
    std::set<std::string> parts;
    for (const char* cell : {"name", "inputs", "outputs", "next"}) {
        parts.insert(gate + ":" + graph.cell_at(gate, cell).text);
    }
    for (const char* port : {"inputs", "outputs"}) {
        for (const std::string& cell : signal_cells(graph, gate, port)) {
            parts.insert(cell + ":" + graph.cell_at(cell, "text").text);
            parts.insert(cell + ":next");
        }
    }
    return parts;
}

// The one shown edge of `kind` from `node`:`port`, as marked_edges writes it.
std::string edge_from(const read_picture& graph, const std::string& node, const std::string& port,
                      const std::string& kind) {
    std::string found;
    for (const read_edge& edge : graph.edges_of(kind)) {
        if (edge.from == node && edge.from_port == port) {
            EXPECT_TRUE(found.empty()) << node << ":" << port;
            found = edge.from + (port.empty() ? "" : ":" + port) + " -> " + edge.to +
                    (edge.to_port.empty() ? "" : ":" + edge.to_port);
        }
    }
    EXPECT_FALSE(found.empty()) << node << ":" << port;
    return found;
}

// A network's line of one gate as its run prints it, without its blanks in front and
// its line end.
std::string line_of(const tables::gate_record& gate) {
    std::string text;
    program_entry::report out(text);
    tables::print_step(out, tables::gate_listed{&gate});
    text.erase(0, text.find_first_not_of(' '));
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// The listing pictures of a network built as `gates`, from picture `first` on: the
// opening marks the link from gate_list; each gate's line marks its record and its
// cells; the closing marks the link to the last none; each carries its lines.
void expect_listing(const program_pictures& pictures, std::size_t first,
                    const std::vector<gate_description>& gates) {
    ASSERT_EQ(pictures.album.size(), first + gates.size() + 2);
    tables::gate_network printed = linked_network(gates);
    std::vector<std::string> lines;
    while (const auto step = printed.next_step()) {
        std::string text;
        program_entry::report out(text);
        tables::print_step(out, *step);
        lines.push_back(text);
    }
    ASSERT_EQ(lines.size(), gates.size() + 2);
    for (std::size_t k = 0; k < gates.size() + 2; ++k) {
        const picture& shown = pictures.album[first + k];
        SCOPED_TRACE(shown.caption);
        EXPECT_EQ(shown.printed, lines[k]);
        const read_picture graph = read_dot(shown.dot);
        const std::vector<std::string> on_list = expect_network(graph, shown.dot, gates);
        ASSERT_EQ(on_list.size(), gates.size());
        std::set<std::string> parts;
        std::set<std::string> links;
        if (k == 0) {
            links.insert(edge_from(graph, "gate_list", "", "gate_next"));
        } else if (k <= gates.size()) {
            parts = gate_parts(graph, on_list[k - 1]);
        } else {
            links.insert(on_list.empty() ? edge_from(graph, "gate_list", "", "gate_next")
                                         : edge_from(graph, on_list.back(), "next", "gate_next"));
        }
        EXPECT_EQ(as_set(graph.marked_parts()), parts);
        EXPECT_EQ(marked_edges(graph), links);
    }
}

struct network_case {
    const char* name;
    std::vector<gate_description> gates;  // in list order
    std::vector<std::string> questions;   // question_points
    friend void PrintTo(const network_case& c, std::ostream* out) { *out << c.name; }
};

class NetworkPictures : public testing::TestWithParam<network_case> {};

// A network with nothing to build is drawn from its opening: the gates in list order,
// each with its name and its two lists in list order, every list ending at its
// "none", in every picture, the step's part marked.
TEST_P(NetworkPictures, DrawEveryGateAndEverySignalAtEveryStep) {
    const network_case& c = GetParam();
    tables::gate_network network = linked_network(c.gates);
    const program_pictures pictures = draw_gate_network(network);
    EXPECT_TRUE(pictures.steps);
    EXPECT_EQ(pictures.legend.size(), 2U);
    expect_listing(pictures, 0, c.gates);
}

// After the first gate's line the page asks which line the next gate prints: the
// answer is that gate's line as its own run prints it.
TEST_P(NetworkPictures, AsksForTheNextGatesLine) {
    const network_case& c = GetParam();
    tables::gate_network network = linked_network(c.gates);
    const program_pictures pictures = draw_gate_network(network);
    expect_questions_well_formed(pictures);
    EXPECT_EQ(question_points(pictures), c.questions);
    tables::gate_network run = linked_network(c.gates);
    std::vector<tables::network_step> steps;
    while (const auto step = run.next_step()) {
        steps.push_back(*step);
    }
    for (const question& asked : pictures.questions) {
        const auto* next = std::get_if<tables::gate_listed>(&steps.at(asked.after));
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(asked.answer, line_of(*next->gate));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NetworkPictures, testing::Values(
    network_case{"no_gates", {}, {}},
    network_case{"one_gate_several_members", {{"and", {" A", " B", " C"}, {" X", " Y"}}}, {}},
    network_case{"lists_left_empty", {{"one", {}, {" Q"}}, {"nor", {" S"}, {}}, {"not", {}, {}}},
                 {"2"}}),
    case_name{});
// clang-format on

// What the latch's building changes, a step at a time: the list that takes a cell
// ("inputs" or "outputs"), or "gate", and the network after it, in list order.
struct latch_change {
    const char* part;
    std::vector<gate_description> after;
};

const std::vector<gate_description> latch{{"nor", {" R", " z"}, {" Q"}},
                                          {"nor", {" S", " Q"}, {" z"}}};

// The latch's run: eight changes, each drawing the network as it then stands with the
// new part marked, in front: a new gate with its links from gate_list and to the gate
// it goes before, a new cell with its links from its list and to the cell it goes
// before; nothing printed; then the listing of the latch.
TEST(NetworkPictures, DrawTheLatchBuiltInFrontThenListed) {
    // clang-format off
    const std::vector<latch_change> changes{
        {"gate", {{"nor", {}, {}}}},
        {"outputs", {{"nor", {}, {" z"}}}},
        {"inputs", {{"nor", {" Q"}, {" z"}}}},
        {"inputs", {{"nor", {" S", " Q"}, {" z"}}}},
        {"gate", {{"nor", {}, {}}, {"nor", {" S", " Q"}, {" z"}}}},
        {"outputs", {{"nor", {}, {" Q"}}, {"nor", {" S", " Q"}, {" z"}}}},
        {"inputs", {{"nor", {" z"}, {" Q"}}, {"nor", {" S", " Q"}, {" z"}}}},
        {"inputs", latch}};
    // clang-format on
    tables::gate_network network(tables::latch_building());
    const program_pictures pictures = draw_gate_network(network);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), changes.size() + 4);
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const picture& shown = pictures.album[k];
        SCOPED_TRACE(shown.caption);
        EXPECT_EQ(shown.caption.rfind(numbered("change ", k + 1) + ": ", 0), 0U);
        EXPECT_EQ(shown.printed, "");
        const read_picture graph = read_dot(shown.dot);
        const std::vector<std::string> on_list = expect_network(graph, shown.dot, changes[k].after);
        ASSERT_FALSE(on_list.empty());
        const std::string& front = on_list.front();
        const std::string part = changes[k].part;
        std::set<std::string> parts;
        std::set<std::string> links;
        if (part == "gate") {
            for (const char* cell : {"name", "inputs", "outputs", "next"}) {
                parts.insert(front + ":" + graph.cell_at(front, cell).text);
            }
            links = {edge_from(graph, "gate_list", "", "gate_next"),
                     edge_from(graph, front, "next", "gate_next")};
        } else {
            const std::string cell = signal_cells(graph, front, part).front();
            parts = {cell + ":" + graph.cell_at(cell, "text").text, cell + ":next"};
            links = {edge_from(graph, front, part, "signal_next"),
                     edge_from(graph, cell, "next", "signal_next")};
        }
        EXPECT_EQ(as_set(graph.marked_parts()), parts);
        EXPECT_EQ(marked_edges(graph), links);
    }
    expect_listing(pictures, changes.size(), latch);
    std::string report;
    for (const picture& shown : pictures.album) {
        report += shown.printed;
    }
    EXPECT_EQ(report, "    {\n    nor:   R,  z  >   Q;\n    nor:   S,  Q  >   z;\n    }\n");
}

// The latch's questions, each answered by its own run's next record: how the inputs
// read once " S" goes in (in front of " Q"); why the first line lists the input added
// last first; which line the second gate prints.
TEST(NetworkPictures, AsksWhereANewCellGoesAndWhyTheLinesReadBackwards) {
    tables::gate_network network(tables::latch_building());
    const program_pictures pictures = draw_gate_network(network);
    expect_questions_well_formed(pictures);
    ASSERT_EQ(question_points(pictures), (std::vector<std::string>{"3", "9 why", "10"}));
    tables::gate_network run(tables::latch_building());
    std::vector<tables::network_step> steps;
    std::vector<std::string> front_inputs;  // the gate in front's, as each change left them
    std::vector<std::string> added_last_gate;
    while (const auto step = run.next_step()) {
        steps.push_back(*step);
        std::string inputs;
        if (const auto* made = std::get_if<tables::network_built>(&*step)) {
            for (const tables::signal_cell* cell = made->gate->inputs; cell != nullptr;
                 cell = cell->next) {
                inputs += (inputs.empty() ? "\"" : ", \"") + std::string(cell->text) + "\"";
            }
            if (made->part == tables::network_part::gate) {
                added_last_gate.clear();
            } else if (made->part == tables::network_part::input) {
                added_last_gate.push_back(std::string("\"") + made->cell->text + "\"");
            }
        }
        front_inputs.push_back(inputs);
    }
    const question& where = pictures.questions[0];
    ASSERT_NE(std::get_if<tables::network_built>(&steps.at(where.after)), nullptr);
    EXPECT_EQ(where.answer, front_inputs.at(where.after));
    EXPECT_EQ(where.answer, "\" S\", \" Q\"");

    const question& why = pictures.questions[1];
    ASSERT_EQ(added_last_gate.size(), 2U);
    EXPECT_TRUE(
        contains(why.text, "in the order " + added_last_gate[0] + ", " + added_last_gate[1]))
        << why.text;
    EXPECT_TRUE(contains(why.text, "list " + added_last_gate[1] + " first")) << why.text;
    EXPECT_TRUE(contains(why.answer, "in front of its list")) << why.answer;
    const auto* first_line = std::get_if<tables::gate_listed>(&steps.at(why.after));
    ASSERT_NE(first_line, nullptr);
    EXPECT_EQ(std::string("\"") + first_line->gate->inputs->text + "\"", added_last_gate[1]);

    const question& line = pictures.questions[2];
    const auto* next = std::get_if<tables::gate_listed>(&steps.at(line.after));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(line.answer, line_of(*next->gate));
    EXPECT_EQ(line.answer, "nor:   S,  Q  >   z;");
    // The other choices: the inputs in the order they were added, and the line before.
    EXPECT_EQ(as_set(line.choices),
              (std::set<std::string>{"nor:   S,  Q  >   z;", "nor:   Q,  S  >   z;",
                                     "nor:   R,  z  >   Q;"}));
}

// ---- bool_pair: the search an index at a time, then the table and the verdict ----

struct pair_case {
    const char* name;
    truth_array first;
    truth_array second;
    std::vector<bool> both;  // indices 1 to 5: true in both
    const char* verdict;
    std::vector<std::string> questions;  // question_points
    friend void PrintTo(const pair_case& c, std::ostream* out) { *out << c.name; }
};

std::vector<std::string> truth_texts(const truth_array& truths) {
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < truths.size(); ++i) {
        texts.emplace_back(truths[i] != 0 ? "TRUE" : "FALSE");
    }
    return texts;
}

class TruthPictures : public testing::TestWithParam<pair_case> {};

// Five pictures of the search, one an index, then one of the table: every index 1 to 5
// with both arrays' values under it; the cells of the index tried marked and no other;
// the cells of each index true in both found so far in the ink of a pair; the flag as
// the step works it out. Last, nothing marked but the verdict, every pair in its ink,
// the table and the verdict printed as the program prints them.
TEST_P(TruthPictures, TryEveryIndexThenPrintTheVerdict) {
    const pair_case& c = GetParam();
    tables::pair_search search(c.first, c.second);
    const program_pictures pictures = draw_truth_pair(search);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 6U);
    std::vector<bool> found(5, false);
    bool flag = false;
    for (std::size_t k = 0; k < pictures.album.size(); ++k) {
        const picture& shown = pictures.album[k];
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const std::vector<read_row>& rows = graph.nodes.at("arrays").rows;
        ASSERT_EQ(rows.size(), 3U);
        EXPECT_EQ(row_texts(rows[0]), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(row_texts(rows[1]), truth_texts(c.first));
        EXPECT_EQ(row_texts(rows[2]), truth_texts(c.second));
        std::vector<bool> tried(5, false);
        if (k < 5) {
            tried[k] = true;
            found[k] = c.both[k];
        }
        for (const read_row& row : rows) {
            EXPECT_EQ(row_marks(row), tried);
        }
        std::vector<bool> paired(5, false);
        for (std::size_t i = 0; i < 5; ++i) {
            paired[i] = found[i] && !tried[i];
        }
        EXPECT_EQ(row_fills(rows[1], ink::first_list), paired);
        EXPECT_EQ(row_fills(rows[2], ink::first_list), paired);
        ASSERT_EQ(graph.nodes.count("flag"), 1U);
        const read_cell& box = graph.nodes.at("flag").rows.at(0).at(0);
        EXPECT_TRUE(box.marked);
        if (k < 5) {
            const std::string first = truth_texts(c.first)[k];
            const std::string second = truth_texts(c.second)[k];
            const bool after = flag || c.both[k];
            std::string working = std::string("pair_found\n") + (flag ? "TRUE" : "FALSE");
            working += " or (" + first;
            working += " and " + second;
            working += std::string(")\n= ") + (after ? "TRUE" : "FALSE");
            EXPECT_EQ(box.text, working);
            EXPECT_EQ(shown.caption.rfind(numbered("index ", k + 1) + ": ", 0), 0U);
            EXPECT_EQ(shown.printed, "");
            flag = after;
        } else {
            EXPECT_EQ(box.text, std::string("verdict printed\n") + c.verdict);
            EXPECT_EQ(shown.caption, std::string("the table, then the verdict: ") + c.verdict);
            std::string expected;
            for (std::size_t i = 0; i < 5; ++i) {
                char row[32];
                std::snprintf(row, sizeof row, "%2u %6s %6s\n", static_cast<unsigned>(i + 1),
                              truth_texts(c.first)[i].c_str(), truth_texts(c.second)[i].c_str());
                expected += row;
            }
            EXPECT_EQ(shown.printed, expected + c.verdict + "\n");
        }
    }
    EXPECT_EQ(pictures.legend.size(), 2U);
}

// The questions stand where the case says; each answer is the flag or the verdict of
// the search's own next record, and the question of why is asked before an index that
// holds no pair while the flag is already true.
TEST_P(TruthPictures, AsksForTheFlagAndTheVerdict) {
    const pair_case& c = GetParam();
    tables::pair_search search(c.first, c.second);
    const program_pictures pictures = draw_truth_pair(search);
    expect_questions_well_formed(pictures);
    EXPECT_EQ(question_points(pictures), c.questions);
    tables::pair_search run(c.first, c.second);
    std::vector<tables::pair_tried> tried;
    bool verdict = false;
    while (const auto step = run.next_step()) {
        if (const auto* at = std::get_if<tables::pair_tried>(&*step)) {
            tried.push_back(*at);
        } else if (const auto* said = std::get_if<tables::pair_verdict>(&*step)) {
            verdict = said->pair_found;
        }
    }
    ASSERT_EQ(tried.size(), 5U);
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        if (asked.after == tried.size()) {
            EXPECT_TRUE(contains(asked.text, "verdict"));
            EXPECT_EQ(asked.answer, verdict ? "TRUE" : "FALSE");
        } else if (asked.why) {
            const tables::pair_tried& next = tried.at(asked.after);
            EXPECT_FALSE(next.in_both);
            EXPECT_TRUE(next.pair_found);
            EXPECT_TRUE(contains(asked.text, numbered("Index ", next.pair_index)));
            EXPECT_TRUE(contains(asked.answer, "TRUE already")) << asked.answer;
        } else {
            const tables::pair_tried& next = tried.at(asked.after);
            EXPECT_TRUE(contains(asked.text, numbered("tries index ", next.pair_index)));
            EXPECT_EQ(asked.answer, next.pair_found ? "TRUE" : "FALSE");
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TruthPictures, testing::Values(
    pair_case{"program_arrays", tables::pair_search().first_array(),
              tables::pair_search().second_array(),
              {false, true, false, false, false}, "TRUE", {"1", "2 why", "5"}},
    pair_case{"none_in_both", {0, 1, 0, 1, 0, 0}, {0, 0, 1, 0, 1, 0},
              {false, false, false, false, false}, "FALSE", {"1", "5"}},
    // entry 0 is never shown nor searched; index 2 holds no pair after index 1's
    pair_case{"first_middle_and_last", {1, 1, 1, 1, 0, 1}, {1, 1, 0, 1, 1, 1},
              {true, false, true, false, true}, "TRUE", {"1", "1 why", "5"}}), case_name{});
// clang-format on

// ---- array_add: the terms, each sum, then the table ----

// Seven pictures: fill_terms writes both term rows (marked); each sum then marks its
// own cell, the two terms it adds in their ink, the sums after it still 0; the table
// comes last, nothing marked, with the five rows printed.
TEST(SumPictures, ShowTheTermsEachSumAndTheTable) {
    tables::array_sums arrays;
    const program_pictures pictures = draw_array_sums(arrays);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 7U);
    const std::vector<std::string> indices{"1", "2", "3", "4", "5"};
    const std::vector<bool> all(5, true);
    const std::vector<bool> none(5, false);
    for (std::size_t k = 0; k < pictures.album.size(); ++k) {
        SCOPED_TRACE(pictures.album[k].caption);
        const read_picture graph = read_dot(pictures.album[k].dot);
        const std::vector<read_row>& rows = graph.nodes.at("arrays").rows;
        ASSERT_EQ(rows.size(), 4U);
        EXPECT_EQ(row_texts(rows[0]), indices);
        EXPECT_EQ(row_texts(rows[1]), indices);
        EXPECT_EQ(row_texts(rows[2]), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
        std::vector<std::string> sums(5, "0");
        std::vector<bool> this_sum(5, false);
        for (std::size_t i = 0; i < std::min<std::size_t>(k, 5); ++i) {
            sums[i] = "6";
        }
        if (k == 6) {
            sums.assign(5, "6");
        } else if (k >= 1) {
            this_sum[k - 1] = true;
        }
        EXPECT_EQ(row_texts(rows[3]), sums);
        EXPECT_EQ(row_marks(rows[1]), k == 0 ? all : none);
        EXPECT_EQ(row_marks(rows[2]), k == 0 ? all : none);
        EXPECT_EQ(row_marks(rows[3]), this_sum);
        EXPECT_EQ(row_fills(rows[1], ink::first_list), this_sum);
        EXPECT_EQ(row_fills(rows[2], ink::first_list), this_sum);
        // Each row says what its entries are, in text a cell shows as it is.
        EXPECT_EQ(rows[2].at(0).text, "second: 5 - i + 1");
        EXPECT_EQ(rows[3].at(0).text, "sum: first + second");
        if (k >= 1 && k <= 5) {
            EXPECT_EQ(pictures.album[k].caption, numbered("the sum at index ", k) + ": " +
                                                     std::to_string(k) + " + " +
                                                     std::to_string(6 - k) + " = 6");
        }
        EXPECT_EQ(pictures.album[k].printed,
                  k < 6 ? "" : "1  1  5  6\n2  2  4  6\n3  3  3  6\n4  4  2  6\n5  5  1  6\n");
    }
    EXPECT_EQ(pictures.album[0].caption, "after fill_terms: both terms");
    EXPECT_EQ(pictures.printed_after, "");
}

// The questions: the first sum, why every sum is 6, and the line of index 4; each
// answer is what the arrays' own next record holds.
TEST(SumPictures, AsksForTheNextSumAndTheLineOfAnIndex) {
    tables::array_sums arrays;
    const program_pictures pictures = draw_array_sums(arrays);
    expect_questions_well_formed(pictures);
    ASSERT_EQ(question_points(pictures), (std::vector<std::string>{"1", "3 why", "6"}));
    tables::array_sums run;
    std::vector<tables::sum_made> sums;
    std::vector<tables::sum_row> rows;
    while (const auto step = run.next_step()) {
        if (const auto* made = std::get_if<tables::sum_made>(&*step)) {
            sums.push_back(*made);
        } else if (const auto* row = std::get_if<tables::sum_row>(&*step)) {
            rows.push_back(*row);
        }
    }
    ASSERT_EQ(sums.size(), 5U);
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(pictures.questions[0].answer, std::to_string(sums[0].sum));
    EXPECT_TRUE(contains(pictures.questions[0].text, "index 1"));
    const question& why = pictures.questions[1];
    for (const tables::sum_made& made : sums) {
        EXPECT_EQ(made.sum, sums[0].sum);
    }
    EXPECT_TRUE(contains(why.text, "every sum " + std::to_string(sums[0].sum)));
    EXPECT_TRUE(contains(why.answer, "5 - i + 1")) << why.answer;
    EXPECT_TRUE(contains(why.explanation, "3 + 3 = 6"));
    const question& line = pictures.questions[2];
    std::string printed;
    program_entry::report out(printed);
    tables::print_step(out, rows[3]);
    printed.pop_back();
    EXPECT_TRUE(contains(line.text, "index 4"));
    EXPECT_EQ(line.answer, printed);
    EXPECT_EQ(as_set(line.choices),
              (std::set<std::string>{"4  4  2  6", "4  2  4  6", "4  6  4  2"}));
}

// ---- wrap_index: the opening, then each index, its distance and its slot ----

const std::vector<std::string> window_slot_texts{"0 (binary 0)", "1 (binary 1)", "2 (binary 10)",
                                                 "3 (binary 11)"};

// The opening marks the mask it sets, with all four slots and no index yet. Then each
// row adds its index and its distance, linked to its slot (the fifth wraps to slot 0),
// this row's index, distance, slot and link marked, and the masking worked out in
// bits; every picture carries its lines.
TEST(WindowPictures, LinkEachIndexToItsSlotAsItComes) {
    tables::window_slots wrapping;
    const program_pictures pictures = draw_window_slots(wrapping);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 7U);
    const std::vector<std::string> distances{"0 (binary 0)",  "1 (binary 1)",   "2 (binary 10)",
                                             "3 (binary 11)", "4 (binary 100)", "5 (binary 101)"};
    const std::vector<int> slots{0, 1, 2, 3, 0, 1};
    const std::vector<std::string> workings{
        "(125 − 125) & 3 = 0 & 3\nbinary 00 & 11 = 00\nslot 0",
        "(126 − 125) & 3 = 1 & 3\nbinary 01 & 11 = 01\nslot 1",
        "(127 − 125) & 3 = 2 & 3\nbinary 10 & 11 = 10\nslot 2",
        "(128 − 125) & 3 = 3 & 3\nbinary 11 & 11 = 11\nslot 3",
        "(129 − 125) & 3 = 4 & 3\nbinary 100 & 011 = 000\nslot 0",
        "(130 − 125) & 3 = 5 & 3\nbinary 101 & 011 = 001\nslot 1"};
    const read_picture opening = read_dot(pictures.album[0].dot);
    EXPECT_EQ(opening.nodes.count("indices"), 0U);
    EXPECT_EQ(as_set(opening.marked_parts()), (std::set<std::string>{"mask"}));
    EXPECT_EQ(opening.nodes.at("mask").rows.at(0).at(0).text,
              "window_base 125\nwindow_mask 3 (binary 11)");
    EXPECT_EQ(pictures.album[0].printed, "\n");
    for (std::size_t k = 1; k < pictures.album.size(); ++k) {
        const picture& shown = pictures.album[k];
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        const std::vector<read_row>& rows = graph.nodes.at("indices").rows;
        ASSERT_EQ(rows.size(), k + 1);
        EXPECT_EQ(rows[0].at(1).text, "distance from 125");
        for (std::size_t r = 1; r <= k; ++r) {
            ASSERT_EQ(rows[r].size(), 2U);
            EXPECT_EQ(rows[r][0].text, std::to_string(124 + r));
            EXPECT_EQ(rows[r][1].text, distances[r - 1]);
            EXPECT_EQ(rows[r][1].port, numbered("i", 124 + r));
            EXPECT_EQ(rows[r][0].marked, r == k);
            EXPECT_EQ(rows[r][1].marked, r == k);
        }
        const std::vector<read_row>& window = graph.nodes.at("window").rows;
        ASSERT_EQ(window.size(), 5U);
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(window[slot + 1].at(0).text, window_slot_texts[slot]);
            EXPECT_EQ(window[slot + 1].at(0).marked, static_cast<int>(slot) == slots.at(k - 1));
        }
        const std::vector<read_edge> links = graph.edges_of("slot_of");
        ASSERT_EQ(links.size(), k);
        for (std::size_t r = 0; r < k; ++r) {
            EXPECT_EQ(links[r].from, "indices");
            EXPECT_EQ(links[r].from_port, numbered("i", 125 + r));
            EXPECT_EQ(links[r].to, "window");
            EXPECT_EQ(links[r].to_port, numbered("s", slots[r]));
            EXPECT_EQ(links[r].marked, r + 1 == k);
        }
        EXPECT_EQ(graph.nodes.at("masking").rows.at(0).at(0).text, workings.at(k - 1));
        EXPECT_FALSE(graph.nodes.at("mask").rows.at(0).at(0).marked);
        EXPECT_EQ(shown.printed,
                  numbered("", 124 + k) + "  " + std::to_string(slots[k - 1]) + "\n");
    }
}

// The questions: the slot of 128, why 129 wraps to 0, and the slot of 130; each
// answer is the slot of the window's own next record.
TEST(WindowPictures, AsksForTheSlotsAroundTheWrap) {
    tables::window_slots wrapping;
    const program_pictures pictures = draw_window_slots(wrapping);
    expect_questions_well_formed(pictures);
    ASSERT_EQ(question_points(pictures), (std::vector<std::string>{"4", "5 why", "6"}));
    tables::window_slots run;
    std::vector<tables::slot_row> rows;
    while (const auto step = run.next_step()) {
        if (const auto* row = std::get_if<tables::slot_row>(&*step)) {
            rows.push_back(*row);
        }
    }
    ASSERT_EQ(rows.size(), 6U);
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        // The row the next picture shows, after the opening's.
        const tables::slot_row& next = rows.at(asked.after - 1);
        EXPECT_TRUE(contains(asked.text, std::to_string(next.current_index)));
        if (asked.why) {
            EXPECT_LT(next.slot, rows.at(asked.after - 2).slot);
            EXPECT_TRUE(contains(asked.text, numbered("wrap to slot ", next.slot)));
            EXPECT_TRUE(
                contains(asked.answer, numbered("129 − 125 = ", next.distance) + ", binary 100"))
                << asked.answer;
            EXPECT_TRUE(contains(asked.answer, "low 2 bits, 00")) << asked.answer;
        } else {
            EXPECT_EQ(asked.answer, std::to_string(next.slot));
        }
    }
}

}  // namespace
