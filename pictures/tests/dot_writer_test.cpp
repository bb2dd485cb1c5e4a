#include "pictures/dot_writer.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "tests/case_names.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

using namespace pictures;

namespace {

struct escape_case {
    const char* name;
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
    //          name            text               as a quoted string          in a cell
    escape_case{"plain",        "row_head",        "\"row_head\"",             "row_head"},
    escape_case{"quotes",       "say \"hi\"",      "\"say \\\"hi\\\"\"",       "say &quot;hi&quot;"},
    escape_case{"backslash",    "a\\b",            "\"a\\\\b\"",               "a\\b"},
    escape_case{"markup",       "x < y & z > 1",   "\"x < y & z > 1\"",        "x &lt; y &amp; z &gt; 1"},
    escape_case{"line_end",     "two\nlines",      "\"two\\nlines\"",          "two<BR/>lines"},
    escape_case{"control_byte", "12\t34\xff",      "\"12\t34\xff\"",           "12\\x0934\\xFF"}),
    case_name{});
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

    const read_picture read = read_dot(drawn.dot);
    EXPECT_EQ(read.texts_of("n1"), (std::vector<std::string>{"1 < 2", "row 1", "column 2"}));
    EXPECT_EQ(read.texts_of("head"), std::vector<std::string>{"row_head"});
    ASSERT_EQ(read.edges.size(), 2U);
    EXPECT_EQ(read.edges[0].from, "head");
    EXPECT_EQ(read.edges[0].to, "n1");
    EXPECT_EQ(read.edges[0].kind, "row_next");
    EXPECT_TRUE(read.edges[0].shown);
    EXPECT_EQ(read.edges[1].from_port, "value");
    EXPECT_FALSE(read.edges[1].shown);
}

// An edge that leads back is written from its end with dir=back (Graphviz routes it
// alike on every run then) and still reads as leading from its start to its end.
TEST(DotGraph, AnEdgeLeadingBackIsWrittenForwards) {
    dot_graph graph(layout::across, "");
    graph.table("n1", {{{"7", "value"}, {"next", "next"}}});
    graph.table("n2", {{{"4", "value"}, {"next", "next"}}});
    graph.edge({"n2", "next"}, {"n1", "value"},
               {.kind = "next", .shapes_layout = false, .points_back = true});
    const picture drawn = graph.finish("");
    EXPECT_NE(drawn.dot.find("\"n1\":\"value\" -> \"n2\":\"next\" ["), std::string::npos)
        << drawn.dot;
    EXPECT_NE(drawn.dot.find("dir=back"), std::string::npos);

    const read_picture read = read_dot(drawn.dot);
    ASSERT_EQ(read.edges.size(), 1U);
    EXPECT_EQ(read.edges[0].from, "n2");
    EXPECT_EQ(read.edges[0].from_port, "next");
    EXPECT_EQ(read.edges[0].to, "n1");
    EXPECT_EQ(read.edges[0].to_port, "value");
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

// The relative luminance of "#rrggbb", as the contrast of text is measured on screens.
double luminance(const std::string& colour) {
    double total = 0;
    const std::array<double, 3> weights{0.2126, 0.7152, 0.0722};
    for (std::size_t k = 0; k < 3; ++k) {
        const double channel =
            static_cast<double>(std::strtol(colour.substr(1 + 2 * k, 2).c_str(), nullptr, 16)) /
            255.0;
        const double linear =
            channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        total += weights[k] * linear;
    }
    return total;
}

double contrast(const std::string& a, const std::string& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every ink's line colour is also the colour of text: in a cell of its own fill, and as
// an edge's label on the white ground. Both must read at 4.5:1 or more.
TEST(Palette, EveryTextReadsOnItsGround) {
    for (const ink which : {ink::plain, ink::first_list, ink::second_list, ink::marked, ink::faded,
                            ink::band_1, ink::band_2, ink::band_3}) {
        SCOPED_TRACE(line_colour(which));
        EXPECT_GE(contrast(line_colour(which), fill_colour(which)), 4.5);
        EXPECT_GE(contrast(line_colour(which), "#ffffff"), 4.5);
    }
}

// The fills that mark what a step passed or met (a letter that changed places, a slot
// that collided) must stand apart from a plain box's white, not only be a tint of it.
TEST(Palette, TheListFillsStandApartFromPlain) {
    for (const ink which : {ink::first_list, ink::second_list}) {
        SCOPED_TRACE(fill_colour(which));
        EXPECT_GE(contrast(fill_colour(which), fill_colour(ink::plain)), 1.5);
    }
}

struct cue_case {
    const char* name;
    ink which;
    std::string cue;      // what a legend says of it
    std::string in_box;   // what a box's statement holds; empty: no outline attribute at all
    std::string in_cell;  // what a cell's tag holds; empty: no outline attribute at all
    bool read_as_marked;
    friend void PrintTo(const cue_case& c, std::ostream* out) { *out << c.name; }
};

class SecondCue : public testing::TestWithParam<cue_case> {};

// Every ink that marks draws its box and its cell with a cue of its own besides the
// colour, the one its legend names, which the reader takes for a mark only when thick.
TEST_P(SecondCue, IsDrawnAsTheLegendNamesIt) {
    const cue_case& c = GetParam();
    dot_graph graph(layout::across, "");
    graph.box("b", "box", c.which);
    graph.table("t", {{{"cell", "c", c.which}}});
    const std::string dot = graph.finish("").dot;
    EXPECT_EQ(second_cue(c.which), c.cue);
    const std::size_t box_start = dot.find("\"b\" [");
    ASSERT_NE(box_start, std::string::npos);
    const std::string box_line = dot.substr(box_start, dot.find('\n', box_start) - box_start);
    const std::size_t td = dot.find("<TD PORT=\"c\"");
    ASSERT_NE(td, std::string::npos);
    const std::string cell_tag = dot.substr(td, dot.find('>', td) - td);
    if (c.in_box.empty()) {
        for (const char* outline : {"penwidth", "dashed", "rounded", "dotted"}) {
            EXPECT_EQ(box_line.find(outline), std::string::npos) << box_line;
        }
    } else {
        EXPECT_NE(box_line.find(c.in_box), std::string::npos) << box_line;
    }
    if (c.in_cell.empty()) {
        EXPECT_EQ(cell_tag.find("STYLE"), std::string::npos) << cell_tag;
        EXPECT_EQ(cell_tag.find("BORDER"), std::string::npos) << cell_tag;
    } else {
        EXPECT_NE(cell_tag.find(c.in_cell), std::string::npos) << cell_tag;
    }
    const read_picture read = read_dot(dot);
    EXPECT_EQ(read.cell_at("t", "c").marked, c.read_as_marked);
    EXPECT_EQ(read.nodes.at("t").rows.at(0).at(0).fill, fill_colour(c.which));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SecondCue, testing::Values(
    //       name           ink               cue        in a box                                   in a cell                               marked
    cue_case{"marked",      ink::marked,      "thick",   "penwidth=3",                              "BORDER=\"3\" COLOR=\"#6b4c00\"",       true},
    cue_case{"faded",       ink::faded,       "dashed",  "style=\"filled,dashed\"",                 "STYLE=\"dashed\"",                     false},
    cue_case{"first_list",  ink::first_list,  "rounded", "style=\"filled,rounded\", penwidth=2",    "STYLE=\"rounded\" BORDER=\"2\"",       false},
    cue_case{"second_list", ink::second_list, "dotted",  "style=\"filled,dotted\", penwidth=2",     "STYLE=\"dotted\" BORDER=\"2\"",        false},
    cue_case{"plain",       ink::plain,       "-",       "",                                        "",                                     false},
    cue_case{"band",        ink::band_2,      "-",       "",                                        "",                                     false}),
    case_name{});
// clang-format on

// A mark is never colour alone: a marked box, cell or edge is drawn thick, a faded box
// dashed; plain ones are neither. Only what is not faded counts as a part.
TEST(Marks, CarryASecondCue) {
    dot_graph graph(layout::down, "");
    graph.box("m", "marked", ink::marked);
    graph.box("f", "faded", ink::faded);
    graph.box("p", "plain");
    graph.table("t", {{{"a", "", ink::marked}, {"b"}, {"c", "", ink::faded}}});
    graph.edge({"m"}, {"p"}, {.kind = "changed", .colour = ink::marked});
    graph.edge({"p"}, {"f"}, {.kind = "kept"});
    const picture drawn = graph.finish("");
    // The line that starts with `start`, or holds `part`.
    const auto line_with = [&](const std::string& part, bool at_start) {
        std::istringstream lines(drawn.dot);
        for (std::string line; std::getline(lines, line);) {
            if (at_start ? line.rfind(part, 0) == 0 : line.find(part) != std::string::npos) {
                return line;
            }
        }
        return std::string();
    };
    const std::string line_of_m = line_with("\"m\" [", true);
    const std::string line_of_f = line_with("\"f\" [", true);
    const std::string line_of_p = line_with("\"p\" [", true);
    const std::string changed = line_with("class=\"changed\"", false);
    const std::string kept = line_with("class=\"kept\"", false);
    EXPECT_NE(line_of_m.find("penwidth=3"), std::string::npos);
    EXPECT_NE(line_of_f.find("dashed"), std::string::npos);
    EXPECT_EQ(line_of_p.find("penwidth"), std::string::npos);
    EXPECT_EQ(line_of_p.find("dashed"), std::string::npos);
    EXPECT_NE(changed.find("penwidth=3"), std::string::npos);
    EXPECT_EQ(kept.find("penwidth"), std::string::npos);
    EXPECT_NE(drawn.dot.find("BORDER=\"3\""), std::string::npos);
    EXPECT_EQ(drawn.parts, 4);  // two boxes of three and two cells of three: not the faded
}

// A long caption is broken at blanks under the picture, so that it never widens a small
// picture, and kept whole as the picture's caption for the page.
TEST(DotGraph, BreaksALongCaptionUnderThePicture) {
    const std::string caption =
        "sample, removal 1: removed H; t moved from 8 to the top, sank to 3, then to 6";
    dot_graph graph(layout::down, caption);
    const picture drawn = graph.finish("");
    EXPECT_EQ(drawn.caption, caption);
    const std::size_t at = drawn.dot.find("label=\"");
    ASSERT_NE(at, std::string::npos);
    const std::string label = drawn.dot.substr(at + 7, drawn.dot.find('"', at + 7) - at - 7);
    std::string joined;
    std::size_t longest = 0;
    std::size_t start = 0;
    for (std::size_t end = label.find("\\n");; end = label.find("\\n", start)) {
        const std::string line = label.substr(start, end == std::string::npos ? end : end - start);
        longest = std::max(longest, line.size());
        joined += (joined.empty() ? "" : " ") + line;
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    EXPECT_LE(longest, 40U);
    EXPECT_EQ(joined, caption);
}

}  // namespace
