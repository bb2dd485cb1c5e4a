#include "pictures/table_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "tables/tests/linked_network.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace pictures;
using tables::truth_array;

namespace {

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

// ---- gate_net: the gate records and their signal cells ----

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

// The texts of a signal list drawn from `gate`:`port`, and whether it ends at a "none".
std::vector<std::string> signals_drawn(const read_picture& graph, const std::string& gate,
                                       const std::string& port, bool& ends_at_none) {
    std::vector<std::string> texts;
    ends_at_none = false;
    for (const std::string& id : walk(graph, gate, port, "signal_next")) {
        const read_node& cell = graph.nodes.at(id);
        if (cell.box) {
            ends_at_none = cell.rows.at(0).at(0).text == "none";
            break;
        }
        texts.push_back(cell.rows.at(0).at(0).text);
    }
    return texts;
}

std::vector<std::string> quoted(const std::vector<const char*>& texts) {
    std::vector<std::string> all;
    all.reserve(texts.size());
    for (const char* text : texts) {
        all.push_back(std::string("\"") + text + "\"");
    }
    return all;
}

struct network_case {
    const char* name;
    std::vector<gate_description> gates;  // in list order
    friend void PrintTo(const network_case& c, std::ostream* out) { *out << c.name; }
};

// The network of `gates` as its run prints it.
std::string printed_network(const std::vector<gate_description>& gates) {
    tables::gate_network network = linked_network(gates);
    std::string text;
    program_entry::report out(text);
    while (const auto step = network.next_step()) {
        tables::print_step(out, *step);
    }
    return text;
}

// From gate_list, the gates in list order, each with its name and its two lists in
// list order, every list ending at its "none"; nothing marked, nothing in a colour;
// the view carries the network as its run prints it.
void expect_network_drawn(const program_pictures& pictures,
                          const std::vector<gate_description>& gates) {
    EXPECT_FALSE(pictures.steps);
    EXPECT_TRUE(pictures.legend.empty());
    ASSERT_EQ(pictures.album.size(), 1U);
    const read_picture graph = read_dot(pictures.album[0].dot);
    const std::vector<std::string> on_list = walk(graph, "gate_list", "", "gate_next");
    ASSERT_EQ(on_list.size(), gates.size() + 1);
    EXPECT_EQ(graph.nodes.at(on_list.back()).rows.at(0).at(0).text, "none");
    for (std::size_t k = 0; k < gates.size(); ++k) {
        const std::string& gate = on_list[k];
        SCOPED_TRACE(gate);
        ASSERT_FALSE(graph.nodes.at(gate).box);
        EXPECT_EQ(graph.cell_at(gate, "name").text, gates[k].name);
        bool inputs_end = false;
        bool outputs_end = false;
        EXPECT_EQ(signals_drawn(graph, gate, "inputs", inputs_end), quoted(gates[k].inputs));
        EXPECT_EQ(signals_drawn(graph, gate, "outputs", outputs_end), quoted(gates[k].outputs));
        EXPECT_TRUE(inputs_end && outputs_end);
    }
    EXPECT_TRUE(graph.marked_parts().empty());
    const std::string& dot = pictures.album[0].dot;
    const std::string white = "BGCOLOR=\"#ffffff\"";
    for (std::size_t at = dot.find("BGCOLOR="); at != std::string::npos;
         at = dot.find("BGCOLOR=", at + 1)) {
        EXPECT_EQ(dot.compare(at, white.size(), white), 0) << dot.substr(at, white.size());
    }
    EXPECT_EQ(pictures.album[0].printed, printed_network(gates));
}

class NetworkPicture : public testing::TestWithParam<network_case> {};

TEST_P(NetworkPicture, DrawsEveryGateAndEverySignal) {
    const network_case& c = GetParam();
    tables::gate_network network = linked_network(c.gates);
    expect_network_drawn(draw_gate_network(network), c.gates);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NetworkPicture, testing::Values(
    network_case{"no_gates", {}},
    network_case{"one_gate_several_members", {{"and", {" A", " B", " C"}, {" X", " Y"}}}},
    network_case{"lists_left_empty", {{"one", {}, {" Q"}}, {"nor", {" S"}, {}}, {"not", {}, {}}}}),
    case_name{});
// clang-format on

// The program's latch: the gate made second comes first; the caption says what z is.
TEST(NetworkPicture, DrawsTheProgramsLatchAndSaysWhatZIs) {
    tables::gate_network network = tables::build_network();
    const program_pictures pictures = draw_gate_network(network);
    expect_network_drawn(pictures, {{"nor", {" R", " z"}, {" Q"}}, {"nor", {" S", " Q"}, {" z"}}});
    EXPECT_NE(pictures.album.at(0).caption.find("z is the latch's other output, not Q"),
              std::string::npos);
    EXPECT_EQ(pictures.album.at(0).printed,
              "    {\n    nor:   R,  z  >   Q;\n    nor:   S,  Q  >   z;\n    }\n");
}

// ---- bool_pair: the two arrays and the indices true in both ----

struct pair_case {
    const char* name;
    truth_array first;
    truth_array second;
    std::vector<bool> both;  // indices 1 to 5: true in both, so marked
    const char* verdict;
    friend void PrintTo(const pair_case& c, std::ostream* out) { *out << c.name; }
};

std::vector<std::string> truth_texts(const truth_array& truths) {
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < truths.size(); ++i) {
        texts.emplace_back(truths[i] != 0 ? "TRUE" : "FALSE");
    }
    return texts;
}

class TruthPicture : public testing::TestWithParam<pair_case> {};

// Every index 1 to 5 with both arrays' values under it; the cells of the indices true
// in both marked, in both rows, and no other; the verdict in the caption; the view
// carries the table and the verdict as the program prints them.
TEST_P(TruthPicture, MarksExactlyTheIndicesTrueInBoth) {
    const pair_case& c = GetParam();
    tables::pair_search search(c.first, c.second);
    const program_pictures pictures = draw_truth_pair(search);
    EXPECT_FALSE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 1U);
    const read_picture graph = read_dot(pictures.album[0].dot);
    const std::vector<read_row>& rows = graph.nodes.at("arrays").rows;
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(row_texts(rows[0]), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(row_texts(rows[1]), truth_texts(c.first));
    EXPECT_EQ(row_texts(rows[2]), truth_texts(c.second));
    EXPECT_EQ(row_marks(rows[1]), c.both);
    EXPECT_EQ(row_marks(rows[2]), c.both);
    EXPECT_EQ(pictures.album[0].caption, std::string("some index true in both: ") + c.verdict);
    const std::string& printed = pictures.album[0].printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 6);
    EXPECT_EQ(printed.substr(printed.size() - std::string(c.verdict).size() - 1),
              std::string(c.verdict) + "\n");
    EXPECT_EQ(pictures.legend.size(), 1U);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TruthPicture, testing::Values(
    pair_case{"program_arrays", tables::pair_search().first_array(),
              tables::pair_search().second_array(),
              {false, true, false, false, false}, "TRUE"},
    pair_case{"none_in_both", {0, 1, 0, 1, 0, 0}, {0, 0, 1, 0, 1, 0},
              {false, false, false, false, false}, "FALSE"},
    // entry 0 is never shown nor searched
    pair_case{"first_middle_and_last", {1, 1, 1, 1, 0, 1}, {1, 1, 0, 1, 1, 1},
              {true, false, true, false, true}, "TRUE"}), case_name{});
// clang-format on

// ---- array_add: the terms, then the sums ----

// Two steps: fill_terms writes both term rows (marked), add_terms every sum (marked);
// each row shows all five indices; the table comes after the last step.
TEST(SumPictures, ShowEveryTermAndEverySum) {
    tables::array_sums arrays;
    const program_pictures pictures = draw_array_sums(arrays);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 2U);
    const std::vector<std::string> indices{"1", "2", "3", "4", "5"};
    const std::vector<bool> all(5, true);
    const std::vector<bool> none(5, false);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(pictures.album[k].caption);
        EXPECT_EQ(pictures.album[k].printed, "");
        const read_picture graph = read_dot(pictures.album[k].dot);
        const std::vector<read_row>& rows = graph.nodes.at("arrays").rows;
        ASSERT_EQ(rows.size(), 4U);
        EXPECT_EQ(row_texts(rows[0]), indices);
        EXPECT_EQ(row_texts(rows[1]), indices);
        EXPECT_EQ(row_texts(rows[2]), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
        EXPECT_EQ(row_marks(rows[1]), k == 0 ? all : none);
        EXPECT_EQ(row_marks(rows[2]), k == 0 ? all : none);
        EXPECT_EQ(row_texts(rows[3]).size(), 5U);
        EXPECT_EQ(row_marks(rows[3]), k == 1 ? all : none);
        // Each row says what its entries are, in text a cell shows as it is.
        EXPECT_EQ(rows[2].at(0).text, "second: 5 - i + 1");
        EXPECT_EQ(rows[3].at(0).text, "sum: first + second");
    }
    EXPECT_EQ(pictures.album[0].caption, "after fill_terms: both terms");
    EXPECT_EQ(pictures.album[1].caption, "after add_terms: every sum");
    const read_picture last = read_dot(pictures.album[1].dot);
    EXPECT_EQ(row_texts(last.nodes.at("arrays").rows.at(3)), std::vector<std::string>(5, "6"));
    EXPECT_EQ(pictures.printed_after,
              "1  1  5  6\n2  2  4  6\n3  3  3  6\n4  4  2  6\n5  5  1  6\n");
}

// ---- wrap_index: each index, its distance and its slot ----

// Every index from the base with its distance, each linked once to its slot (the fifth
// wraps to slot 0), all four slots there, nothing marked; the view carries the report.
TEST(WindowPicture, LinksEveryIndexToItsSlot) {
    tables::window_slots wrapping;
    const program_pictures pictures = draw_window_slots(wrapping);
    EXPECT_FALSE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 1U);
    const read_picture graph = read_dot(pictures.album[0].dot);
    const std::vector<read_row>& rows = graph.nodes.at("indices").rows;
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(row_texts(rows[0]),
              (std::vector<std::string>{"125", "126", "127", "128", "129", "130"}));
    EXPECT_EQ(row_texts(rows[1]),
              (std::vector<std::string>{"0 (binary 0)", "1 (binary 1)", "2 (binary 10)",
                                        "3 (binary 11)", "4 (binary 100)", "5 (binary 101)"}));
    const std::vector<read_row>& window = graph.nodes.at("window").rows;
    ASSERT_EQ(window.size(), 1U);
    EXPECT_EQ(row_texts(window[0]), (std::vector<std::string>{"0 (binary 0)", "1 (binary 1)",
                                                              "2 (binary 10)", "3 (binary 11)"}));
    const std::vector<int> slots{0, 1, 2, 3, 0, 1};
    const std::vector<read_edge> links = graph.edges_of("slot_of");
    ASSERT_EQ(links.size(), slots.size());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(links[k].from, "indices");
        EXPECT_EQ(links[k].from_port, numbered("i", 125 + static_cast<int>(k)));
        EXPECT_EQ(links[k].to, "window");
        EXPECT_EQ(links[k].to_port, numbered("s", slots[k]));
        EXPECT_FALSE(links[k].marked);
    }
    EXPECT_TRUE(graph.marked_parts().empty());
    EXPECT_EQ(pictures.album[0].printed, "\n125  0\n126  1\n127  2\n128  3\n129  0\n130  1\n");
}

}  // namespace
