#include "pictures/dot_writer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <utility>

namespace pictures {

namespace {

struct ink_colours {
    const char* line;  // outlines, edges and text
    const char* fill;  // the ground of a box or a cell
};

// clang-format off
// Every line colour is also a text colour, on its own fill and on the white ground, at a
// contrast of 4.5:1 or more; the fills of the two lists, which also mark what a step
// passed or met, stand apart from a plain box's white at 1.5:1 or more (the unit test of
// the writer measures both).
//                                              line       fill
constexpr std::array<ink_colours, 8> palette{{{"#222222", "#ffffff"},    // plain
                                              {"#0f3560", "#94b8e8"},    // first_list
                                              {"#7a2c0c", "#f2c3a8"},    // second_list
                                              {"#6b4c00", "#ffe08a"},    // marked
                                              {"#5e5e5e", "#efefef"},    // faded
                                              {"#222222", "#dcebf7"},    // band_1
                                              {"#222222", "#e2f1da"},    // band_2
                                              {"#222222", "#f6e1ee"}}};  // band_3
// clang-format on

const ink_colours& colours_of(ink which) {
    return palette[static_cast<std::size_t>(which)];
}

// A mark is never shown by colour alone: what is marked also gets a line three times
// as thick, which a greyscale print keeps; what is faded gets a dashed outline; a box or
// a cell of the first list's ink gets rounded corners and a line twice as thick, one of
// the second list's a dotted line twice as thick.
constexpr const char* marked_width = "3";
constexpr const char* list_width = "2";

// The attributes of a box's outline in the ink `fill`: its style and width.
std::string box_outline(ink fill) {
    switch (fill) {
    case ink::marked:
        return std::string("style=filled, penwidth=") + marked_width;
    case ink::faded:
        return "style=\"filled,dashed\"";
    case ink::first_list:
        return std::string("style=\"filled,rounded\", penwidth=") + list_width;
    case ink::second_list:
        return std::string("style=\"filled,dotted\", penwidth=") + list_width;
    default:
        return "style=filled";
    }
}

// The attributes of a table cell's border in the ink `fill`, which stand before its
// BGCOLOR (a marked cell's stand after it, where they always stood).
std::string cell_outline(ink fill) {
    const std::string colour = std::string(" COLOR=\"") + line_colour(fill) + "\"";
    switch (fill) {
    case ink::faded:
        return " STYLE=\"dashed\"";
    case ink::first_list:
        return std::string(" STYLE=\"rounded\" BORDER=\"") + list_width + "\"" + colour;
    case ink::second_list:
        return std::string(" STYLE=\"dotted\" BORDER=\"") + list_width + "\"" + colour;
    default:
        return "";
    }
}

std::string end_point_text(const end_point& point) {
    std::string text = dot_quoted(point.node);
    if (!point.port.empty()) {
        text += ':';
        text += dot_quoted(point.port);
    }
    return text;
}

// The caption under a picture is broken at blanks into lines of about `width`
// characters, so that a long caption never makes a small picture wide (the page shows
// it whole as well, in the figure's caption).
constexpr std::size_t caption_width = 40;

std::string wrapped(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t line_length = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(start, end - start);
        if (line_length > 0 && line_length + 1 + word.size() > width) {
            lines += '\n';
            line_length = 0;
        } else if (line_length > 0) {
            lines += ' ';
            ++line_length;
        }
        lines += word;
        line_length += word.size();
        start = end + 1;
    }
    return lines;
}

}  // namespace

const char* line_colour(ink which) {
    return colours_of(which).line;
}

const char* fill_colour(ink which) {
    return colours_of(which).fill;
}

const char* second_cue(ink which) {
    switch (which) {
    case ink::marked:
        return "thick";
    case ink::faded:
        return "dashed";
    case ink::first_list:
        return "rounded";
    case ink::second_list:
        return "dotted";
    default:
        return "-";
    }
}

ink band(int k) {
    constexpr std::array<ink, 3> bands{ink::band_1, ink::band_2, ink::band_3};
    return bands[static_cast<std::size_t>(k % 3)];
}

std::string decimal(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

std::string dot_quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            quoted += '\\';
            quoted += character;
        } else if (character == '\n') {
            quoted += "\\n";
        } else {
            quoted += character;
        }
    }
    quoted += '"';
    return quoted;
}

std::string cell_escaped(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\n':
            escaped += "<BR/>";
            break;
        default:
            if (byte < 32 || byte > 126) {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(byte));
                escaped += code;
            } else {
                escaped += character;
            }
        }
    }
    return escaped;
}

dot_graph::dot_graph(layout direction, std::string_view caption) : caption_(caption) {
    statements_ += "digraph picture {\n";
    statements_ += "graph [rankdir=";
    statements_ += direction == layout::across ? "LR" : "TB";
    statements_ += ", label=" + dot_quoted(wrapped(caption_, caption_width));
    statements_ +=
        ", labelloc=b, ordering=out, fontname=\"Helvetica\", fontsize=16, nodesep=0.25, "
        "ranksep=0.35, "
        "pad=0.15, bgcolor=\"#ffffff\"];\n";
    statements_ += "node [fontname=\"Helvetica\", fontsize=13, shape=box, color=\"#222222\"];\n";
    statements_ += "edge [fontname=\"Helvetica\", fontsize=11, arrowsize=0.7];\n";
}

void dot_graph::box(std::string_view id, std::string_view text, ink fill) {
    statements_ += dot_quoted(id) + " [label=" + dot_quoted(text) + ", " + box_outline(fill) +
                   ", fillcolor=\"" + colours_of(fill).fill + "\", color=\"" +
                   colours_of(fill).line + "\"];\n";
    if (fill != ink::faded) {
        ++parts_;
    }
}

void dot_graph::bare_text(std::string_view id, std::string_view text, ink colour) {
    statements_ += dot_quoted(id) + " [label=" + dot_quoted(text) +
                   ", shape=plaintext, fontcolor=\"" + colours_of(colour).line + "\"];\n";
}

void dot_graph::table(std::string_view id, const std::vector<table_row>& rows) {
    std::size_t widest = 1;
    for (const table_row& row : rows) {
        widest = std::max(widest, row.size());
    }
    std::string label =
        "<<TABLE BORDER=\"0\" CELLBORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"4\">";
    for (const table_row& row : rows) {
        label += "<TR>";
        for (std::size_t k = 0; k < row.size(); ++k) {
            const table_cell& cell = row[k];
            label += "<TD";
            if (!cell.port.empty()) {
                label += " PORT=\"" + cell_escaped(cell.port) + "\"";
            }
            // A row with fewer cells than the widest lets its last cell span the rest.
            if (k + 1 == row.size() && row.size() < widest) {
                label += " COLSPAN=\"" + std::to_string(widest - row.size() + 1) + "\"";
            }
            label += cell_outline(cell.fill);
            label += std::string(" BGCOLOR=\"") + colours_of(cell.fill).fill + "\"";
            if (cell.fill == ink::marked) {
                label += std::string(" BORDER=\"") + marked_width + "\" COLOR=\"" +
                         colours_of(cell.fill).line + "\"";
            }
            label += '>';
            if (!cell.text.empty() && cell.fill != ink::faded) {
                ++parts_;
            }
            // Graphviz takes no empty FONT element.
            if (!cell.text.empty()) {
                label += "<FONT COLOR=\"" + std::string(colours_of(cell.fill).line) + "\">";
                label += cell_escaped(cell.text);
                label += "</FONT>";
            }
            label += "</TD>";
        }
        label += "</TR>";
    }
    label += "</TABLE>>";
    statements_ += dot_quoted(id) + " [shape=plain, label=" + label + "];\n";
}

void dot_graph::gap(std::string_view id) {
    statements_ += dot_quoted(id) + " [label=\"\", style=invis, width=0.3];\n";
}

void dot_graph::edge(const end_point& from, const end_point& to, const edge_look& look) {
    statements_ += look.points_back ? end_point_text(to) + " -> " + end_point_text(from) + " ["
                                    : end_point_text(from) + " -> " + end_point_text(to) + " [";
    std::string attributes = std::string("color=\"") + colours_of(look.colour).line +
                             "\", fontcolor=\"" + colours_of(look.colour).line + "\"";
    if (!look.kind.empty()) {
        attributes += ", class=" + dot_quoted(look.kind);
    }
    if (look.dashed) {
        attributes += ", style=dashed";
    }
    if (look.colour == ink::marked) {
        attributes += std::string(", penwidth=") + marked_width;
    }
    if (!look.label.empty()) {
        attributes += ", label=" + dot_quoted(look.label);
    }
    if (!look.shapes_layout) {
        attributes += ", constraint=false";
    }
    if (!look.shown) {
        attributes += ", style=invis";
    }
    if (look.points_back) {
        attributes += ", dir=back";
    }
    statements_ += attributes + "];\n";
}

void dot_graph::same_rank(const std::vector<std::string>& ids) {
    statements_ += "{ rank=same;";
    for (const std::string& id : ids) {
        statements_ += ' ';
        statements_ += dot_quoted(id);
        statements_ += ';';
    }
    statements_ += " }\n";
}

picture dot_graph::finish(std::string description) {
    return picture{std::move(caption_), std::move(description), statements_ + "}\n", parts_};
}

}  // namespace pictures
