// A reader of the DOT that dot_graph writes, for the tests of the drawing modules:
// the nodes with the texts of their cells, and the edges with their kinds, read back
// from the statement lines (one a line, as dot_writer.hpp lays them out).
#pragma once

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

struct read_edge {
    std::string from;
    std::string from_port;
    std::string to;
    std::string kind;  // the class; empty for none
    bool shown = true;
};

struct read_graph {
    std::map<std::string, std::vector<std::string>> nodes;  // id: the texts of its cells
    std::vector<read_edge> edges;

    // The edges of `kind` that leave `node`.
    std::vector<read_edge> edges_from(const std::string& node, const std::string& kind) const {
        std::vector<read_edge> found;
        for (const read_edge& edge : edges) {
            if (edge.from == node && edge.kind == kind) {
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
};

// The text of a cell or a label as written: character references and line breaks
// undone.
inline std::string plain_text(const std::string& written) {
    static const std::pair<std::string, char> references[] = {
        {"<BR/>", '\n'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
    std::string text;
    for (std::size_t at = 0; at < written.size();) {
        bool replaced = false;
        for (const auto& [reference, meant] : references) {
            if (written.compare(at, reference.size(), reference) == 0) {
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

inline read_graph read_dot(const std::string& dot) {
    static const std::regex edge_line(
        R"re(^"([^"]*)"(?::"([^"]*)")? -> "([^"]*)"(?::"[^"]*")? \[(.*)\];$)re");
    static const std::regex node_line(R"re(^"([^"]*)" \[(.*)\];$)re");
    static const std::regex cell(R"re(<FONT COLOR="[^"]*">(.*?)</FONT>)re");
    static const std::regex quoted_label(R"re(label="((?:[^"\\]|\\.)*)")re");
    static const std::regex kind(R"re(class="([^"]*)")re");
    read_graph graph;
    std::istringstream lines(dot);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, edge_line)) {
            read_edge edge;
            edge.from = match[1];
            edge.from_port = match[2];
            edge.to = match[3];
            const std::string attributes = match[4];
            std::smatch kind_match;
            if (std::regex_search(attributes, kind_match, kind)) {
                edge.kind = kind_match[1];
            }
            edge.shown = attributes.find("style=invis") == std::string::npos;
            graph.edges.push_back(edge);
        } else if (std::regex_match(line, match, node_line)) {
            const std::string id = match[1];
            const std::string attributes = match[2];
            std::vector<std::string>& texts = graph.nodes[id];
            std::smatch label;
            if (attributes.rfind("shape=plain", 0) == 0) {
                for (std::sregex_iterator it(attributes.begin(), attributes.end(), cell), end;
                     it != end; ++it) {
                    texts.push_back(plain_text((*it)[1]));
                }
            } else if (std::regex_search(attributes, label, quoted_label)) {
                // A quoted label's escapes: \n is a line end, \X stands for X.
                const std::string written = label[1];
                std::string text;
                for (std::size_t at = 0; at < written.size(); ++at) {
                    if (written[at] == '\\' && at + 1 < written.size()) {
                        ++at;
                        text += written[at] == 'n' ? '\n' : written[at];
                    } else {
                        text += written[at];
                    }
                }
                texts.push_back(text);
            }
        }
    }
    return graph;
}
