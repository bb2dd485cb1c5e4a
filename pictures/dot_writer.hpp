// The one writer of Graphviz DOT for the pictures of the HTML manual: a picture is one
// graph, with its caption, its nodes (plain boxes, bare text and tables of cells, the
// record shape of this project) and its edges. Graphviz does all the layout; the
// drawing modules beside each structure's library only say what stands where and what
// links what, in the writer's terms.
//
// Every text is escaped here, for a quoted DOT string or for a cell of a table, so any
// bytes a Data file gives (quotes, backslashes, angle brackets) draw as themselves.
// Colours come from one palette, named by what they mean (ink), so every picture
// speaks the same visual language.
//
// The statements are written one a line, in the order they were given:
//   "ID" [label=...];                         a node
//   "FROM":"PORT" -> "TO":"PORT" [...];       an edge, the ports optional
// and an edge's kind, when it has one, is its class attribute, which Graphviz carries
// into the SVG; the tests read the pictures by these lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pictures {

// One picture of a structure: what the step was, the picture in words for a reader who
// cannot see it (the page's alt text), the graph, how many parts of the structure it
// shows (boxes and filled cells, the faded ones not counted; the index's thumbnail is
// the fullest picture), and what the program printed for this step (from the end of
// the step before), which the page shows beside the picture.
struct picture {
    std::string caption;
    std::string description;
    std::string dot;
    int parts = 0;
    std::string printed = {};
};
using picture_album = std::vector<picture>;

// The palette: plain black on white; the two lists of a threaded structure, whose
// inks also mark what a step passed or met (a box or a cell of the first drawn with
// rounded corners, of the second dotted, both with a line twice as thick); something
// the step marks (the entry just placed, a found index), which is also drawn with a
// thick line; what is there but not part of the structure, also drawn dashed; and bands
// that tell neighbouring groups apart (column ranges, rows), used in turn.
enum class ink { plain, first_list, second_list, marked, faded, band_1, band_2, band_3 };

// The ink's colour for lines and text, and for fills, as "#rrggbb" (for a legend).
const char* line_colour(ink which);
const char* fill_colour(ink which);
// How a box or a cell in the ink is told apart besides its colour, for a legend:
// "thick", "dashed", "rounded", "dotted", or "-" for none (plain and the bands).
const char* second_cue(ink which);

// The band ink for group `k`, 0 and up, the three bands in turn.
ink band(int k);

struct table_cell {
    std::string text;
    std::string port = {};  // where an edge may start or end; empty for none
    ink fill = ink::plain;
};
using table_row = std::vector<table_cell>;

// Where an edge starts or ends: a node, or one port of a table node.
struct end_point {
    std::string node;
    std::string port = {};
};

struct edge_look {
    std::string kind = {};  // the class of the edge ("row_next"); empty for none
    ink colour = ink::plain;
    bool dashed = false;
    std::string label = {};
    // False: Graphviz places the two ends without regard to this edge.
    bool shapes_layout = true;
    // False: the edge only holds a place in the layout and is not drawn.
    bool shown = true;
    // True: the edge leads back, to a node placed before its start, and does not shape
    // the layout. It is written from its end to its start with dir=back, which draws
    // the same arrow: Graphviz (2.43) routes such an edge written backwards a little
    // differently from one run to the next, and the manual's pictures must come out
    // byte for byte the same in every build.
    bool points_back = false;
};

// How Graphviz ranks the nodes: left to right (lists, arrays) or top down (trees).
enum class layout { across, down };

// A picture being written; finish() gives it.
class dot_graph {
public:
    dot_graph(layout direction, std::string_view caption);

    // A box with one line of text.
    void box(std::string_view id, std::string_view text, ink fill = ink::plain);
    // Text with no outline: a head pointer's name, "none", a legend.
    void bare_text(std::string_view id, std::string_view text, ink colour = ink::plain);
    // A table node: its rows of cells, each row as wide as the widest.
    void table(std::string_view id, const std::vector<table_row>& rows);
    // A node that is not drawn: it holds the place of a missing child, so that Graphviz
    // keeps a lone child on its own side (edges leave a node in the order given).
    void gap(std::string_view id);
    void edge(const end_point& from, const end_point& to, const edge_look& look = {});
    // Puts the nodes on one rank: one column across, one row down.
    void same_rank(const std::vector<std::string>& ids);

    // The finished picture, with `description` as its words.
    picture finish(std::string description);

private:
    std::string caption_;
    std::string statements_;
    int parts_ = 0;
};

// `stem` followed by `number` in decimal: "n1", "slot 13". Also a way around GCC 12's
// false -Wrestrict alarm on a string literal added to a temporary string.
template <class Number>
std::string numbered(std::string_view stem, Number number) {
    std::string text(stem);
    text += std::to_string(number);
    return text;
}

// A decimal with `digits` places, as printf's "%.*f" gives it.
std::string decimal(double value, int digits);
// `text` as a quoted DOT string: quotes and backslashes escaped, line ends as \n.
std::string dot_quoted(std::string_view text);
// `text` for a cell of a table: &, <, > and quotes as character references, a line end
// as a line break of the cell, and every other byte outside printable ASCII as \xHH,
// as the programs' messages show it.
std::string cell_escaped(std::string_view text);

}  // namespace pictures
