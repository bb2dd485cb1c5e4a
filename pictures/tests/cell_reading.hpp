// A second reader of the DOT that dot_graph writes, for the tests of pictures whose
// marks and ports matter: each node's rows of cells with their ports and whether they
// are marked, and each edge with both its ports, its label and whether it is marked.
// A marked box, cell or edge is the one drawn thick (dot_writer.cpp), so reading the
// thickness reads the mark, whatever its colour.
#pragma once

#include "pictures/tests/dot_reading.hpp"

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

struct read_cell {
    std::string text;
    std::string port;
    bool marked = false;
};
using read_row = std::vector<read_cell>;

struct read_node {
    std::vector<read_row> rows;  // a box has one row of one cell, its text
    bool box = false;
};

struct marked_edge {
    std::string from;
    std::string from_port;
    std::string to;
    std::string to_port;
    std::string kind;
    std::string label;
    bool marked = false;
    bool shown = true;
};

struct read_picture {
    std::map<std::string, read_node> nodes;
    std::vector<marked_edge> edges;

    // The shown edges of `kind`.
    std::vector<marked_edge> edges_of(const std::string& kind) const {
        std::vector<marked_edge> found;
        for (const marked_edge& edge : edges) {
            if (edge.kind == kind && edge.shown) {
                found.push_back(edge);
            }
        }
        return found;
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

    // The texts of the marked boxes and cells, as "node" for a box and "node:text" for
    // a cell.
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

inline read_picture read_marks(const std::string& dot) {
    static const std::regex edge_line(
        R"re(^"([^"]*)"(?::"([^"]*)")? -> "([^"]*)"(?::"([^"]*)")? \[(.*)\];$)re");
    static const std::regex node_line(R"re(^"([^"]*)" \[(.*)\];$)re");
    static const std::regex row(R"re(<TR>(.*?)</TR>)re");
    static const std::regex cell(R"re(<TD([^>]*)>(?:<FONT COLOR="[^"]*">(.*?)</FONT>)?</TD>)re");
    static const std::regex port(R"re(PORT="([^"]*)")re");
    static const std::regex kind(R"re(class="([^"]*)")re");
    static const std::regex label(R"re(label="((?:[^"\\]|\\.)*)")re");
    read_picture picture;
    std::istringstream lines(dot);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, edge_line)) {
            marked_edge edge;
            edge.from = match[1];
            edge.from_port = match[2];
            edge.to = match[3];
            edge.to_port = match[4];
            const std::string attributes = match[5];
            std::smatch found;
            if (std::regex_search(attributes, found, kind)) {
                edge.kind = found[1];
            }
            if (std::regex_search(attributes, found, label)) {
                edge.label = found[1];
            }
            edge.marked = attributes.find("penwidth=3") != std::string::npos;
            edge.shown = attributes.find("style=invis") == std::string::npos;
            picture.edges.push_back(edge);
        } else if (std::regex_match(line, match, node_line)) {
            read_node& node = picture.nodes[match[1]];
            const std::string attributes = match[2];
            if (attributes.rfind("shape=plain", 0) == 0) {
                for (std::sregex_iterator r(attributes.begin(), attributes.end(), row), end;
                     r != end; ++r) {
                    const std::string cells = (*r)[1];
                    read_row& read = node.rows.emplace_back();
                    for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) {
                        const std::string opening = (*c)[1];
                        std::smatch named;
                        read_cell& each = read.emplace_back();
                        each.text = plain_text((*c)[2]);
                        if (std::regex_search(opening, named, port)) {
                            each.port = named[1];
                        }
                        each.marked = opening.find("BORDER=\"3\"") != std::string::npos;
                    }
                }
            } else {
                // A box or bare text: read_dot reads its text; the mark is its thickness.
                node.box = true;
                const read_graph one = read_dot(line + "\n");
                const auto texts = one.nodes.find(match[1]);
                node.rows.push_back(
                    {{texts == one.nodes.end() || texts->second.empty() ? "" : texts->second[0], "",
                      attributes.find("penwidth=3") != std::string::npos}});
            }
        }
    }
    return picture;
}
