// The one reader of the DOT that dot_graph writes, for the tests of the pictures: each
// node with its rows of cells (their texts, ports and marks), and each edge with both
// its ports, its kind, its label and whether it is marked or shown. It reads the
// statement lines that dot_writer.hpp lays out, one a line, with a small scanner of
// its own: quoted strings with their escapes, attribute lists, and the table of a
// table node. A marked box, cell or edge is the one drawn thick (dot_writer.cpp), so
// reading the thickness reads the mark, whatever its colour.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct read_cell {
    std::string text;
    std::string port;
    bool marked = false;
    bool written = false;  // the cell has a text (an empty cell has none)
    std::string fill;      // "#rrggbb": the cell's background, a box's fill; empty for none
};
using read_row = std::vector<read_cell>;

struct read_node {
    std::vector<read_row> rows;  // a box or a bare text has one row of one cell, its text
    bool box = false;            // drawn from a quoted label, not a table

    // The texts of the node: its label, or every written cell of its table in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const read_row& row : rows) {
            for (const read_cell& cell : row) {
                if (box || cell.written) {
                    found.push_back(cell.text);
                }
            }
        }
        return found;
    }
};

struct read_edge {
    std::string from;
    std::string from_port;
    std::string to;
    std::string to_port;
    std::string kind;  // the class; empty for none
    std::string label;
    std::string colour;  // "#rrggbb"
    bool marked = false;
    bool dashed = false;
    bool shown = true;
};

struct read_picture {
    std::map<std::string, read_node> nodes;
    std::vector<read_edge> edges;

    // The texts of node `id` (read_node::texts); none when there is no such node.
    std::vector<std::string> texts_of(const std::string& id) const {
        const auto node = nodes.find(id);
        return node == nodes.end() ? std::vector<std::string>{} : node->second.texts();
    }

    // The edges of `kind` that leave `node`, shown or not.
    std::vector<read_edge> edges_from(const std::string& node, const std::string& kind) const {
        std::vector<read_edge> found;
        for (const read_edge& edge : edges) {
            if (edge.from == node && edge.kind == kind) {
                found.push_back(edge);
            }
        }
        return found;
    }

    // The shown edges of `kind`.
    std::vector<read_edge> edges_of(const std::string& kind) const {
        std::vector<read_edge> found;
        for (const read_edge& edge : edges) {
            if (edge.kind == kind && edge.shown) {
                found.push_back(edge);
            }
        }
        return found;
    }

    // The nodes met from `start` along the one edge of `kind` that leaves each, up to a
    // node that has none; the walk stops after as many steps as there are nodes.
    std::vector<std::string> walk(const std::string& start, const std::string& kind) const {
        std::vector<std::string> met;
        std::string at = start;
        for (std::size_t step = 0; step <= nodes.size(); ++step) {
            const std::vector<read_edge> out = edges_from(at, kind);
            if (out.size() != 1) {
                break;
            }
            at = out.front().to;
            met.push_back(at);
        }
        return met;
    }

    // The cell of node `id` at port `port`; empty text and no mark when there is none.
    read_cell cell_at(const std::string& id, const std::string& port) const {
        const auto node = nodes.find(id);
        if (node != nodes.end()) {
            for (const read_row& row : node->second.rows) {
                for (const read_cell& cell : row) {
                    if (cell.port == port) {
                        return cell;
                    }
                }
            }
        }
        return {};
    }

    // The marked boxes and cells, as "node" for a box and "node:text" for a cell.
    std::vector<std::string> marked_parts() const {
        std::vector<std::string> found;
        for (const auto& [id, node] : nodes) {
            for (const read_row& row : node.rows) {
                for (const read_cell& cell : row) {
                    if (cell.marked) {
                        found.push_back(node.box ? id : id + ":" + cell.text);
                    }
                }
            }
        }
        return found;
    }
};

namespace dot_scanning {

// The text of a table cell as written: character references and line breaks undone.
inline std::string plain_text(std::string_view written) {
    static constexpr std::pair<std::string_view, char> references[] = {
        {"<BR/>", '\n'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
    std::string text;
    for (std::size_t at = 0; at < written.size();) {
        bool replaced = false;
        for (const auto& [reference, meant] : references) {
            if (written.substr(at, reference.size()) == reference) {
                text += meant;
                at += reference.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            text += written[at];
            ++at;
        }
    }
    return text;
}

// A line being scanned from the left.
struct scanner {
    std::string_view rest;

    bool take(std::string_view expected) {
        if (rest.substr(0, expected.size()) != expected) {
            return false;
        }
        rest.remove_prefix(expected.size());
        return true;
    }

    // A quoted DOT string, its escapes undone (\n a line end, \X the character X); the
    // text is empty and the scanner unmoved when none stands here.
    bool quoted(std::string& text) {
        if (rest.empty() || rest.front() != '"') {
            return false;
        }
        text.clear();
        for (std::size_t at = 1; at < rest.size(); ++at) {
            if (rest[at] == '"') {
                rest.remove_prefix(at + 1);
                return true;
            }
            if (rest[at] == '\\' && at + 1 < rest.size()) {
                ++at;
                text += rest[at] == 'n' ? '\n' : rest[at];
            } else {
                text += rest[at];
            }
        }
        return false;
    }

    // An end point: a quoted node id, then a quoted port after a colon if there is one.
    bool end_point(std::string& node, std::string& port) {
        port.clear();
        if (!quoted(node)) {
            return false;
        }
        return !take(":") || quoted(port);
    }
};

// The attribute list of a statement, "[key=value, ...]", as pairs: a quoted value with
// its escapes undone, an HTML label as written between its outer angle brackets, any
// other value as it stands.
inline std::vector<std::pair<std::string, std::string>> attributes(scanner& line) {
    std::vector<std::pair<std::string, std::string>> found;
    if (!line.take("[")) {
        return found;
    }
    while (!line.rest.empty() && !line.take("]")) {
        line.take(", ");
        const std::size_t equals = line.rest.find('=');
        if (equals == std::string_view::npos) {
            break;
        }
        std::string key(line.rest.substr(0, equals));
        line.rest.remove_prefix(equals + 1);
        std::string value;
        if (line.rest.empty()) {
            break;
        }
        if (line.rest.front() == '"') {
            line.quoted(value);
        } else if (line.rest.front() == '<') {
            int depth = 0;
            std::size_t at = 0;
            for (; at < line.rest.size(); ++at) {
                depth += line.rest[at] == '<' ? 1 : line.rest[at] == '>' ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            value = std::string(line.rest.substr(1, at > 0 ? at - 1 : 0));
            line.rest.remove_prefix(at < line.rest.size() ? at + 1 : at);
        } else {
            const std::size_t end = line.rest.find_first_of(",]");
            value = std::string(line.rest.substr(0, end));
            line.rest.remove_prefix(end == std::string_view::npos ? line.rest.size() : end);
        }
        found.emplace_back(std::move(key), std::move(value));
    }
    return found;
}

inline const std::string* attribute(const std::vector<std::pair<std::string, std::string>>& list,
                                    std::string_view key) {
    for (const auto& [name, value] : list) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// The value of `key="..."` inside an HTML opening tag, or empty.
inline std::string tag_attribute(std::string_view tag, std::string_view key) {
    std::string opening = " ";
    opening += key;
    opening += "=\"";
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t value = start + opening.size();
    return std::string(tag.substr(value, tag.find('"', value) - value));
}

// The rows of a table label: <TABLE ...><TR><TD ...><FONT ...>TEXT</FONT></TD>...</TR>...
inline std::vector<read_row> table_rows(std::string_view label) {
    std::vector<read_row> rows;
    for (std::size_t row = label.find("<TR>"); row != std::string_view::npos;
         row = label.find("<TR>", row)) {
        const std::size_t row_end = label.find("</TR>", row);
        const std::string_view cells = label.substr(row + 4, row_end - row - 4);
        read_row read;
        for (std::size_t cell = cells.find("<TD"); cell != std::string_view::npos;
             cell = cells.find("<TD", cell)) {
            const std::size_t tag_end = cells.find('>', cell);
            const std::size_t cell_end = cells.find("</TD>", tag_end);
            const std::string_view tag = cells.substr(cell, tag_end - cell);
            const std::string_view inside = cells.substr(tag_end + 1, cell_end - tag_end - 1);
            read_cell each;
            each.port = tag_attribute(tag, "PORT");
            each.marked = tag_attribute(tag, "BORDER") == "3";
            each.fill = tag_attribute(tag, "BGCOLOR");
            if (inside.substr(0, 5) == "<FONT") {
                const std::size_t text = inside.find('>') + 1;
                each.text = plain_text(inside.substr(text, inside.rfind("</FONT>") - text));
                each.written = true;
            }
            read.push_back(std::move(each));
            cell = cell_end;
        }
        rows.push_back(std::move(read));
        row = row_end;
    }
    return rows;
}

}  // namespace dot_scanning

// Reads every node and edge statement of `dot`; other lines (the graph's attributes,
// rank groups, braces) are passed over.
inline read_picture read_dot(std::string_view dot) {
    read_picture picture;
    while (!dot.empty()) {
        const std::size_t end = dot.find('\n');
        dot_scanning::scanner line{dot.substr(0, end)};
        dot.remove_prefix(end == std::string_view::npos ? dot.size() : end + 1);
        std::string from;
        std::string from_port;
        if (!line.end_point(from, from_port)) {
            continue;
        }
        if (line.take(" -> ")) {
            read_edge edge;
            edge.from = from;
            edge.from_port = from_port;
            if (!line.end_point(edge.to, edge.to_port) || !line.take(" ")) {
                continue;
            }
            const auto list = dot_scanning::attributes(line);
            if (const std::string* kind = dot_scanning::attribute(list, "class")) {
                edge.kind = *kind;
            }
            if (const std::string* label = dot_scanning::attribute(list, "label")) {
                edge.label = *label;
            }
            if (const std::string* colour = dot_scanning::attribute(list, "color")) {
                edge.colour = *colour;
            }
            const std::string* width = dot_scanning::attribute(list, "penwidth");
            edge.marked = width != nullptr && *width == "3";
            for (const auto& [key, value] : list) {
                edge.shown = edge.shown && !(key == "style" && value == "invis");
                edge.dashed = edge.dashed || (key == "style" && value == "dashed");
            }
            // An edge written backwards leads from its written end to its written start.
            if (const std::string* direction = dot_scanning::attribute(list, "dir");
                direction != nullptr && *direction == "back") {
                std::swap(edge.from, edge.to);
                std::swap(edge.from_port, edge.to_port);
            }
            picture.edges.push_back(edge);
            continue;
        }
        if (!line.take(" ")) {
            continue;
        }
        const auto list = dot_scanning::attributes(line);
        read_node& node = picture.nodes[from];
        const std::string* shape = dot_scanning::attribute(list, "shape");
        const std::string* label = dot_scanning::attribute(list, "label");
        if (shape != nullptr && *shape == "plain") {
            node.rows = dot_scanning::table_rows(label != nullptr ? *label : "");
        } else {
            const std::string* width = dot_scanning::attribute(list, "penwidth");
            const std::string* fill = dot_scanning::attribute(list, "fillcolor");
            node.box = true;
            node.rows = {{{label != nullptr ? *label : "", "", width != nullptr && *width == "3",
                           label != nullptr, fill != nullptr ? *fill : ""}}};
        }
    }
    return picture;
}
