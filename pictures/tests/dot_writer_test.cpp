#include "pictures/dot_writer.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"

#include <ostream>
#include <string>

namespace {

struct escape_case {
    std::string text;
    std::string quoted;
    std::string in_cell;
    friend void PrintTo(const escape_case& c, std::ostream* out) { *out << c.quoted; }
};

class Escaping : public testing::TestWithParam<escape_case> {};

TEST_P(Escaping, KeepsEveryByteOfAText) {
    EXPECT_EQ(dot_quoted(GetParam().text), GetParam().quoted);
    EXPECT_EQ(cell_escaped(GetParam().text), GetParam().in_cell);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Escaping, testing::Values(
    //          text               as a quoted string          in a cell
    escape_case{"row_head",        "\"row_head\"",             "row_head"},
    escape_case{"say \"hi\"",      "\"say \\\"hi\\\"\"",       "say &quot;hi&quot;"},
    escape_case{"a\\b",            "\"a\\\\b\"",               "a\\b"},
    escape_case{"x < y & z > 1",   "\"x < y & z > 1\"",        "x &lt; y &amp; z &gt; 1"},
    escape_case{"two\nlines",      "\"two\\nlines\"",          "two<BR/>lines"},
    escape_case{"12\t34\xff",      "\"12\t34\xff\"",           "12\\x0934\\xFF"}));
// clang-format on

// Whatever a text holds, the picture reads back with its nodes, cells, ports and edges.
TEST(DotGraph, ReadsBackAsWritten) {
    dot_graph graph(layout::across, "after record 1: \"quoted\" <caption>");
    graph.table("n1", {{{"1 < 2", "value", ink::marked}}, {{"row 1"}, {"column 2"}}});
    graph.bare_text("head", "row_head", ink::first_list);
    graph.gap("hole");
    graph.edge({"head"}, {"n1", "value"}, {.kind = "row_next"});
    graph.edge({"n1", "value"}, {"hole"}, {.shown = false});
    const picture drawn = graph.finish("words");
    EXPECT_EQ(drawn.caption, "after record 1: \"quoted\" <caption>");
    EXPECT_EQ(drawn.description, "words");
    EXPECT_NE(drawn.dot.find("label=\"after record 1: \\\"quoted\\\" <caption>\""),
              std::string::npos);

    const read_graph read = read_dot(drawn.dot);
    EXPECT_EQ(read.nodes.at("n1"), (std::vector<std::string>{"1 < 2", "row 1", "column 2"}));
    EXPECT_EQ(read.nodes.at("head"), std::vector<std::string>{"row_head"});
    ASSERT_EQ(read.edges.size(), 2U);
    EXPECT_EQ(read.edges[0].from, "head");
    EXPECT_EQ(read.edges[0].to, "n1");
    EXPECT_EQ(read.edges[0].kind, "row_next");
    EXPECT_TRUE(read.edges[0].shown);
    EXPECT_EQ(read.edges[1].from_port, "value");
    EXPECT_FALSE(read.edges[1].shown);
}

// A row with fewer cells than the widest lets its last cell span the rest, so Graphviz
// draws every row as wide as the table.
TEST(DotGraph, ShortRowsSpanTheTable) {
    dot_graph graph(layout::down, "");
    graph.table("t", {{{"a"}, {"b"}, {"c"}}, {{"d"}}, {{"e"}, {"f"}}});
    const std::string dot = graph.finish("").dot;
    EXPECT_NE(dot.find("<TD COLSPAN=\"3\""), std::string::npos);
    EXPECT_NE(dot.find("<TD COLSPAN=\"2\""), std::string::npos);
    EXPECT_EQ(dot.find("COLSPAN=\"1\""), std::string::npos);
}

}  // namespace
