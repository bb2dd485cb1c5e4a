#include "pictures/matrix_drawing.hpp"

#include "program_entry/report.hpp"
#include "threaded_matrix/threaded_matrix.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pictures {

namespace {

using threaded_matrix::list_insertion;
using threaded_matrix::matrix;
using threaded_matrix::matrix_node;
using threaded_matrix::threaded_record;

// The names of the nodes, letters in file order: A, B, ... Z, AA, AB, ...
using node_names = std::map<const matrix_node*, std::string>;

std::string letter_name(std::size_t k) {
    std::string name;
    for (std::size_t rest = k + 1; rest > 0; rest = (rest - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (rest - 1) % 26));
    }
    return name;
}

// "A, B and C" (or "A, B or C"): names in the order given.
std::string joined(const std::vector<std::string>& names, const char* last_joint = " and ") {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        text += k == 0 ? "" : k + 1 == names.size() ? last_joint : ", ";
        text += names[k];
    }
    return text;
}

// One list of the matrix as the drawing needs it: its head's name, its link, its ink
// and line, how the picture's record went onto it, and the nodes its walk passed (the
// list's first nodes), in the order passed.
struct list_look {
    const char* head;
    const char* link;
    const char* order;  // "row order"
    matrix_node* matrix_node::*next;
    const matrix_node* first;
    ink colour;
    bool dashed;
    const list_insertion* insertion;
    std::vector<const matrix_node*> walked = {};
};

// Takes the nodes the walk passed: the first `passed` nodes of the list.
void take_walk(list_look& list) {
    const matrix_node* node = list.first;
    for (std::size_t k = 0; k < list.insertion->passed && node != nullptr; ++k) {
        list.walked.push_back(node);
        node = node->*list.next;
    }
}

list_look row_list(const matrix& threaded, const threaded_record& record) {
    list_look list{
        "row_head",      "row_next", "row order",   &matrix_node::row_next, threaded.first_by_row(),
        ink::first_list, false,      &record.by_row};
    take_walk(list);
    return list;
}

list_look column_list(const matrix& threaded, const threaded_record& record) {
    list_look list{"column_head",
                   "column_next",
                   "column order",
                   &matrix_node::column_next,
                   threaded.first_by_column(),
                   ink::second_list,
                   true,
                   &record.by_column};
    take_walk(list);
    return list;
}

// The names along one list, the node `left_out` left out.
std::vector<std::string> names_along(const node_names& names, const list_look& list,
                                     const matrix_node* left_out = nullptr) {
    std::vector<std::string> along;
    for (const matrix_node* node = list.first; node != nullptr; node = node->*list.next) {
        if (node != left_out) {
            along.push_back(names.at(node));
        }
    }
    return along;
}

// "B, D, C, A": the names along one list.
std::string list_text(const node_names& names, const list_look& list) {
    std::string text;
    for (const std::string& name : names_along(names, list)) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

std::vector<std::string> passed_names(const node_names& names, const list_look& list) {
    std::vector<std::string> passed;
    for (const matrix_node* node : list.walked) {
        passed.push_back(names.at(node));
    }
    return passed;
}

// "C, B" or "no node": the names of the nodes a walk passed, in the order passed.
std::string passed_text(const node_names& names, const list_look& list) {
    std::string text;
    for (const std::string& name : passed_names(names, list)) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text.empty() ? "no node" : text;
}

// "row_next of B" or "row_head": the link that now leads to the new node.
std::string changed_link_text(const node_names& names, const list_look& list) {
    return list.insertion->relinked == nullptr
               ? std::string(list.head)
               : std::string(list.link) + " of " + names.at(list.insertion->relinked);
}

bool same_position(const matrix_node& one, const matrix_node& other) {
    return one.row == other.row && one.column == other.column;
}

// Where each node stands: the rows of the matrix take bands of lines, top down in row
// order, a band one line for each node at one of its row's positions (the first node
// of every position on the band's first line, the next under it, in file order, as the
// row list holds them); the columns stand across in column order.
struct grid {
    // The line and the column of each node.
    std::map<const matrix_node*, std::pair<std::size_t, std::size_t>> place;
    std::vector<std::int16_t> line_rows;  // the row of each line's band
    std::vector<std::size_t> line_bands;  // its band, 0 for the top one
    std::vector<std::int16_t> columns;
};

grid grid_of_lists(const matrix& threaded) {
    grid layout;
    std::map<const matrix_node*, std::size_t> at_position;  // 0: first at its position
    std::size_t band_start = 0;                             // the first line of the node's band
    std::size_t bands = 0;
    const matrix_node* before = nullptr;
    for (const matrix_node* node = threaded.first_by_row(); node != nullptr;
         node = node->row_next) {
        const bool same_row = before != nullptr && before->row == node->row;
        at_position[node] =
            same_row && same_position(*before, *node) ? at_position.at(before) + 1 : 0;
        if (!same_row) {
            band_start = layout.line_rows.size();
            ++bands;
        }
        const std::size_t line = band_start + at_position.at(node);
        if (line >= layout.line_rows.size()) {
            layout.line_rows.push_back(node->row);
            layout.line_bands.push_back(bands - 1);
        }
        layout.place[node].first = line;
        before = node;
    }
    for (const matrix_node* node = threaded.first_by_column(); node != nullptr;
         node = node->column_next) {
        if (layout.columns.empty() || layout.columns.back() != node->column) {
            layout.columns.push_back(node->column);
        }
        layout.place[node].second = layout.columns.size() - 1;
    }
    return layout;
}

// Every other band from the top is filled, its title and the row cell of each of its
// nodes: the rows tell apart at a glance, and a node shows its band by its colour.
ink band_ink(std::size_t band) {
    return band % 2 == 0 ? ink::band_2 : ink::plain;
}

std::string node_id(const node_names& names, const matrix_node* node) {
    return "node " + names.at(node);
}

// The link cell of `node` on `list`: filled and numbered when the walk passed it.
table_cell link_cell(const matrix_node* node, const list_look& list) {
    const auto walked = std::find(list.walked.begin(), list.walked.end(), node);
    if (walked != list.walked.end()) {
        const auto number = walked - list.walked.begin() + 1;
        return {std::string(list.link) + numbered(" (walk ", number) + ")", list.link, list.colour};
    }
    return {list.link, list.link};
}

// The cells of the picture's grid, each the id of what stands there: the column titles
// on top, then column_head over the first column; the band titles on the left, one on
// each line of a band, then row_head left of the first line; the nodes; the row list's
// "none" right of its last node and the column list's under its last node. Every other
// cell holds a gap, so that the lines and the columns stand straight.
struct picture_grid {
    std::vector<std::vector<std::string>> cells;
    std::map<std::string, std::pair<std::size_t, std::size_t>> at;  // the cell of each id
};

constexpr std::size_t grid_top = 2;   // lines above the nodes: titles, column_head
constexpr std::size_t grid_left = 2;  // columns left of the nodes: titles, row_head

const matrix_node* last_on(const matrix_node* first, matrix_node* matrix_node::*next) {
    const matrix_node* last = first;
    while (last != nullptr && last->*next != nullptr) {
        last = last->*next;
    }
    return last;
}

picture_grid picture_grid_of(const matrix& threaded, const node_names& names, const grid& layout) {
    const std::size_t rows = grid_top + layout.line_rows.size() + 1;
    const std::size_t columns = grid_left + layout.columns.size() + 1;
    picture_grid picture;
    picture.cells.assign(rows, std::vector<std::string>(columns));
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            picture.cells[r][c] = "gap " + std::to_string(r) + "," + std::to_string(c);
        }
    }
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        picture.cells[0][grid_left + c] = numbered("column title ", c);
    }
    for (std::size_t line = 0; line < layout.line_rows.size(); ++line) {
        picture.cells[grid_top + line][0] = numbered("row title ", line);
    }
    picture.cells[1][grid_left] = "column_head";
    picture.cells[grid_top][1] = "row_head";
    const matrix_node* last_by_row = last_on(threaded.first_by_row(), &matrix_node::row_next);
    const matrix_node* last_by_column =
        last_on(threaded.first_by_column(), &matrix_node::column_next);
    for (const auto& [node, place] : layout.place) {
        picture.cells[grid_top + place.first][grid_left + place.second] = node_id(names, node);
        if (node == last_by_row) {
            picture.cells[grid_top + place.first][columns - 1] = "row_head_end";
        }
        if (node == last_by_column) {
            picture.cells[rows - 1][grid_left + place.second] = "column_head_end";
        }
    }
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            picture.at[picture.cells[r][c]] = {r, c};
        }
    }
    return picture;
}

bool is_gap(const std::string& id) {
    return id.rfind("gap ", 0) == 0;
}

// One link of a list as drawn: from the head or a node's link cell to the next node or
// to the list's "none".
struct drawn_link {
    end_point from;
    end_point to;
    edge_look look;
};

std::vector<drawn_link> links_of(const node_names& names, const threaded_record& record,
                                 const list_look& list) {
    std::vector<drawn_link> links;
    const edge_look look{.kind = list.link, .colour = list.colour, .dashed = list.dashed};
    end_point from{list.head};
    const matrix_node* from_node = nullptr;
    for (const matrix_node* node = list.first; node != nullptr; node = node->*list.next) {
        edge_look shown = look;
        if (node == record.node && from_node == list.insertion->relinked) {
            shown.colour = ink::marked;
        }
        links.push_back({from, {node_id(names, node)}, shown});
        from = {node_id(names, node), list.link};
        from_node = node;
    }
    links.push_back({from, {std::string(list.head) + "_end"}, look});
    return links;
}

// Where a node's row link and its column link both lead to one node down and across,
// Graphviz runs them together into one end; the row link then goes into the top of that
// node and the column link into its left side, one round the other.
void part_parallel_links(const picture_grid& cells, std::vector<drawn_link>& by_row,
                         std::vector<drawn_link>& by_column) {
    for (drawn_link& row_link : by_row) {
        for (drawn_link& column_link : by_column) {
            if (row_link.from.node != column_link.from.node ||
                row_link.to.node != column_link.to.node) {
                continue;
            }
            const auto [from_line, from_column] = cells.at.at(row_link.from.node);
            const auto [to_line, to_column] = cells.at.at(row_link.to.node);
            if (to_line > from_line && to_column != from_column) {
                row_link.to.port = "n";
                column_link.to.port = "w";
            }
        }
    }
}

// An edge to be written, with the cells of its upper end and its lower end (for a link
// along a line, its left end and its right end).
struct placed_edge {
    end_point from;
    end_point to;
    edge_look look;
    std::pair<std::size_t, std::size_t> upper;
    std::pair<std::size_t, std::size_t> lower;
};

// Graphviz draws a link between two nodes of one line straight only when no other node
// stands between them there; otherwise it arcs the link over the line, into the links
// that run down. So the gaps between the two ends of a link along a line are left out:
// the columns they would hold run past that line, held by the lines above and below.
std::set<std::pair<std::size_t, std::size_t>> cells_left_out(const picture_grid& cells,
                                                             const std::vector<drawn_link>& links) {
    std::set<std::pair<std::size_t, std::size_t>> left_out;
    for (const drawn_link& link : links) {
        const auto [from_row, from_column] = cells.at.at(link.from.node);
        const auto [to_row, to_column] = cells.at.at(link.to.node);
        if (from_row != to_row) {
            continue;
        }
        for (std::size_t c = std::min(from_column, to_column) + 1;
             c < std::max(from_column, to_column); ++c) {
            if (is_gap(cells.cells[from_row][c])) {
                left_out.insert({from_row, c});
            }
        }
    }
    return left_out;
}

// Graphviz weighs parallel edges as one edge of their summed weight: so many edges that
// hold each column hold it straight against the pull of the lines' own edges, which keep
// the order along each line.
constexpr int column_holds = 5;

// Lays the grid out and draws both lists on it. Graphviz places the edges that leave
// one node left to right in the order they were written, and lays a link that leads up
// the picture (one that leaves the layout alone) out from its upper end. So the edges
// are written in the order of their upper ends, then of their lower ends: the edges of
// each node then stand in the grid's order, an upward link among those of its upper end.
void draw_grid(dot_graph& graph, const picture_grid& cells, const std::vector<drawn_link>& links) {
    const std::set<std::pair<std::size_t, std::size_t>> left_out = cells_left_out(cells, links);
    const auto kept = [&](std::size_t r, std::size_t c) {
        return !left_out.contains({r, c});
    };
    std::vector<placed_edge> edges;
    const edge_look holds_place{.shown = false};
    const std::size_t rows = cells.cells.size();
    const std::size_t columns = cells.cells.front().size();
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<std::string> line;
        for (std::size_t c = 0; c < columns; ++c) {
            if (!kept(r, c)) {
                continue;
            }
            const std::string& id = cells.cells[r][c];
            if (is_gap(id)) {
                graph.gap(id);
            }
            if (!line.empty()) {
                const auto before = cells.at.at(line.back());
                edges.push_back({{line.back()}, {id}, holds_place, before, {r, c}});
            }
            line.push_back(id);
        }
        graph.same_rank(line);
    }
    for (std::size_t c = 0; c < columns; ++c) {
        std::optional<std::size_t> above;
        for (std::size_t r = 0; r < rows; ++r) {
            if (!kept(r, c)) {
                continue;
            }
            if (above) {
                for (int k = 0; k < column_holds; ++k) {
                    edges.push_back({{cells.cells[*above][c]},
                                     {cells.cells[r][c]},
                                     holds_place,
                                     {*above, c},
                                     {r, c}});
                }
            }
            above = r;
        }
    }
    for (const drawn_link& link : links) {
        const auto from = cells.at.at(link.from.node);
        const auto to = cells.at.at(link.to.node);
        edge_look look = link.look;
        look.shapes_layout = to.first >= from.first;
        edges.push_back({link.from, link.to, look, std::min(from, to), std::max(from, to)});
    }
    std::stable_sort(edges.begin(), edges.end(), [](const placed_edge& a, const placed_edge& b) {
        return std::pair(a.upper, a.lower) < std::pair(b.upper, b.lower);
    });
    for (const placed_edge& edge : edges) {
        graph.edge(edge.from, edge.to, edge.look);
    }
}

// "C = 2.5 at row 2, column 1": a node and the entry it holds.
std::string entry_text(const node_names& names, const matrix_node* node) {
    return names.at(node) + " = " + decimal(node->value, 1) + " at row " +
           std::to_string(node->row) + ", column " + std::to_string(node->column);
}

// Where the new node stands, for the words of its picture: "It stands on the band of
// row 1, in column 2, under B, the node of its position before it."
std::string place_text(const node_names& names, const matrix& threaded, const matrix_node* node) {
    std::string text = "It stands on the band of row " + std::to_string(node->row) +
                       ", in column " + std::to_string(node->column);
    const matrix_node* above = nullptr;
    for (const matrix_node* other = threaded.first_by_row(); other != node;
         other = other->row_next) {
        if (same_position(*other, *node)) {
            above = other;
        }
    }
    if (above != nullptr) {
        text += ", under " + names.at(above) + ", the node of its position before it";
    }
    return text + ".";
}

// "record 3 threaded: C = 2.5 at row 2, column 1; row_next of B and column_head now
// lead to C": the caption of a record's picture, taken from its record alone.
std::string record_caption(const node_names& names, const threaded_record& record, int number) {
    const std::string& name = names.at(record.node);
    const auto changed = [&names](const list_insertion& insertion, const char* head,
                                  const char* link) {
        return insertion.relinked == nullptr
                   ? std::string(head)
                   : std::string(link) + " of " + names.at(insertion.relinked);
    };
    return numbered("record ", number) + " threaded: " + entry_text(names, record.node) + "; " +
           changed(record.by_row, "row_head", "row_next") + " and " +
           changed(record.by_column, "column_head", "column_next") + " now lead to " + name;
}

picture draw_matrix(const matrix& threaded, const node_names& names, const threaded_record& record,
                    int number) {
    const list_look by_row = row_list(threaded, record);
    const list_look by_column = column_list(threaded, record);
    const std::string& name = names.at(record.node);
    const std::string entry = entry_text(names, record.node);
    const std::string caption = record_caption(names, record, number);
    dot_graph graph(layout::down, caption);

    const grid layout = grid_of_lists(threaded);
    const picture_grid cells = picture_grid_of(threaded, names, layout);
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        graph.bare_text(numbered("column title ", c), numbered("column ", layout.columns[c]));
    }
    for (std::size_t line = 0; line < layout.line_rows.size(); ++line) {
        graph.box(numbered("row title ", line), numbered("row ", layout.line_rows[line]),
                  band_ink(layout.line_bands[line]));
    }
    for (const list_look* list : {&by_row, &by_column}) {
        graph.bare_text(list->head, list->head, list->colour);
        graph.bare_text(std::string(list->head) + "_end", "none", list->colour);
    }
    for (const matrix_node* node = threaded.first_by_row(); node != nullptr;
         node = node->row_next) {
        const ink fill = node == record.node ? ink::marked : ink::plain;
        const ink row_fill = node == record.node
                                 ? ink::marked
                                 : band_ink(layout.line_bands[layout.place.at(node).first]);
        graph.table(node_id(names, node),
                    {{{names.at(node), "name", fill}, {decimal(node->value, 1), "", fill}},
                     {{numbered("row ", node->row), "", row_fill},
                      {numbered("column ", node->column), "", fill},
                      link_cell(node, by_row)},
                     {link_cell(node, by_column)}});
    }
    std::vector<drawn_link> links = links_of(names, record, by_row);
    std::vector<drawn_link> column_links = links_of(names, record, by_column);
    part_parallel_links(cells, links, column_links);
    for (drawn_link& link : column_links) {
        links.push_back(std::move(link));
    }
    draw_grid(graph, cells, links);

    const std::string description =
        "The threaded matrix after " + numbered("record ", number) + ", " + entry + ". " +
        place_text(names, threaded, record.node) + " The row walk from row_head passed " +
        passed_text(names, by_row) + "; " + changed_link_text(names, by_row) +
        " changed to lead to " + name + ". The column walk from column_head passed " +
        passed_text(names, by_column) + "; " + changed_link_text(names, by_column) +
        " changed to lead to " + name + ". Row list: " + list_text(names, by_row) +
        ". Column list: " + list_text(names, by_column) + ".";
    return graph.finish(description);
}

// What the questions may ask of one record, taken when it was threaded: its node, how
// it went onto each list, and each list as it stood before, in its order.
struct list_facts {
    const char* list;   // "row list"
    const char* head;   // "row_head"
    const char* link;   // "row_next"
    const char* order;  // "row order"
    std::vector<std::string> before;
    std::vector<std::string> passed;
    std::string stop;  // the link that now leads to the node: "row_next of B"
    std::string next;  // where the node's own link leads: a name, or "none"
};

struct record_facts {
    std::string name;
    std::string entry;  // "C = 2.5 at row 2, column 1"
    list_facts by_row;
    list_facts by_column;
    std::string behind;  // the node of its position it went behind, if any
};

list_facts facts_of(const node_names& names, const threaded_record& record, const list_look& list,
                    const char* list_name) {
    return {list_name,
            list.head,
            list.link,
            list.order,
            names_along(names, list, record.node),
            passed_names(names, list),
            changed_link_text(names, list),
            list.insertion->next == nullptr ? std::string("none") : names.at(list.insertion->next)};
}

record_facts facts_of(const matrix& threaded, const node_names& names,
                      const threaded_record& record) {
    const matrix_node& node = *record.node;
    record_facts facts{names.at(record.node),
                       entry_text(names, record.node),
                       facts_of(names, record, row_list(threaded, record), "row list"),
                       facts_of(names, record, column_list(threaded, record), "column list"),
                       {}};
    if (record.by_row.relinked != nullptr && same_position(*record.by_row.relinked, node)) {
        facts.behind = names.at(record.by_row.relinked);
    }
    return facts;
}

// Why the walk along one list stopped where it did.
std::string stop_explanation(const record_facts& facts, const list_facts& list) {
    std::string text;
    if (list.passed.empty()) {
        text = facts.name + " comes before " + list.before.front() + ", the first node of the " +
               list.list + " in " + list.order + ", so the walk passes no node";
    } else if (list.next == "none") {
        text = facts.name + " comes before no node of the " + list.list + " in " + list.order +
               ", so the walk passes " + joined(list.passed) + " to the end of the list";
    } else {
        text = facts.name + " does not come before " + joined(list.passed, " or ") + " in " +
               list.order + " but before " + list.next + ", so the walk passes " +
               joined(list.passed) + " and stops in front of " + list.next;
    }
    if (!facts.behind.empty() && !list.passed.empty()) {
        text += "; " + facts.behind + " holds " + facts.name +
                "'s own position, and a node goes behind every node of its position";
    }
    return text + ": " + list.stop + " now leads to " + facts.name + ", and " + facts.name + "'s " +
           list.link + " to " + list.next + ".";
}

question stop_question(std::size_t after, const record_facts& facts, const list_facts& list) {
    question asked;
    asked.after = after;
    asked.text = "Next record: " + facts.entry + ". The walk along the " + list.list + " from " +
                 list.head + " stops at the last node that comes before " + facts.name + " in " +
                 list.order + ". Which link will lead to " + facts.name + "?";
    asked.choices.push_back(list.head);
    for (const std::string& name : list.before) {
        asked.choices.push_back(std::string(list.link) + " of " + name);
    }
    asked.answer = list.stop;
    asked.explanation = stop_explanation(facts, list);
    return asked;
}

question count_question(std::size_t after, const record_facts& facts, const list_facts& list) {
    question asked;
    asked.after = after;
    asked.text = "Next record: " + facts.entry + ". How many nodes does the walk along the " +
                 list.list + " pass before " + facts.name + " goes in?";
    asked.answer = std::to_string(list.passed.size());
    asked.explanation = std::to_string(list.passed.size()) + ". " + stop_explanation(facts, list);
    return asked;
}

// The choices of a question of why, the right one at `right` among the others in turn.
void put_choices(question& asked, const std::string& right, std::vector<std::string> wrong,
                 std::size_t at) {
    at %= wrong.size() + 1;
    wrong.insert(wrong.begin() + static_cast<std::ptrdiff_t>(at), right);
    asked.choices = std::move(wrong);
    asked.answer = right;
}

question behind_question(std::size_t after, const record_facts& facts) {
    question asked;
    asked.after = after;
    asked.why = true;
    asked.text = "Next record: " + facts.entry + ", at the position of " + facts.behind +
                 ". Why does " + facts.name + " go behind " + facts.behind +
                 " on both lists, not in front of it?";
    put_choices(asked,
                "A walk stops only in front of a node that " + facts.name +
                    " comes before, and a node at its own position is not one: so the nodes of "
                    "one position keep the order of the file",
                {"The nodes of one position are put in the order of their values",
                 "The walk along the column list decides, and the row list follows it"},
                after);
    asked.explanation =
        "In row order a node comes before another when its row is smaller, or its row is the "
        "same and its column smaller (in column order the column counts first); at the same "
        "position neither holds, so on each list the walk passes " +
        facts.behind + ", and " + facts.name + " goes behind it. Values are never compared.";
    return asked;
}

question same_length_question(std::size_t after, const record_facts& facts) {
    question asked;
    asked.after = after;
    asked.why = true;
    asked.text = "Next record: " + facts.entry + ". The row list and the column list both hold " +
                 std::to_string(after) + (after == 1 ? " node" : " nodes") +
                 " now, and both will hold " + std::to_string(after + 1) +
                 " after it. Why do they always have the same length?";
    put_choices(asked,
                "Each record's node is put on both lists, once on each, and no node ever leaves "
                "them",
                {"The file holds as many different rows as different columns",
                 "The walk along the column list stops where the walk along the row list stops"},
                after);
    asked.explanation =
        "Each record makes one node, which goes onto the row list and then onto "
        "the column list, so the two lists always have the same length: the "
        "report of the lists walks both side by side and tests only the row "
        "walker for its end.";
    return asked;
}

// The questions of a run of `facts.size() + 1` pictures (the facts of records 2 and
// on): one of why, after the picture before the first record that goes behind a node
// of its own position (or else before the last record), and predictions at up to four
// other points, in turn which link will lead to the new node and how many nodes a walk
// passes, on the row list and on the column list in turn.
std::vector<question> questions_of(const std::vector<record_facts>& facts) {
    std::vector<question> questions;
    if (facts.empty()) {
        return questions;
    }
    const std::size_t points = facts.size();  // after picture 1 to `points`
    std::size_t why_at = points;
    for (std::size_t k = 0; k < facts.size(); ++k) {
        if (!facts[k].behind.empty()) {
            why_at = k + 1;
            break;
        }
    }
    std::set<std::size_t> predictions;
    if (points <= 5) {
        for (std::size_t after = 1; after <= points; ++after) {
            predictions.insert(after);
        }
    } else {
        for (const std::size_t quarters : {1U, 2U, 3U}) {
            predictions.insert(std::max<std::size_t>(1, (points * quarters + 2) / 4));
        }
    }
    predictions.erase(why_at);
    bool row_next_time = true;
    bool stop_next_time = true;
    for (std::size_t after = 1; after <= points; ++after) {
        const record_facts& next = facts[after - 1];
        if (after == why_at) {
            questions.push_back(next.behind.empty() ? same_length_question(after, next)
                                                    : behind_question(after, next));
            continue;
        }
        if (!predictions.contains(after)) {
            continue;
        }
        const list_facts* list = row_next_time ? &next.by_row : &next.by_column;
        if (stop_next_time) {
            questions.push_back(stop_question(after, next, *list));
        } else {
            // A count of none is the least telling: the other list is asked when its
            // walk passes some node and this one passes none.
            const list_facts* other = row_next_time ? &next.by_column : &next.by_row;
            if (list->passed.empty() && !other->passed.empty()) {
                list = other;
            }
            questions.push_back(count_question(after, next, *list));
        }
        row_next_time = list != &next.by_row;
        stop_next_time = !stop_next_time;
    }
    return questions;
}

}  // namespace

program_pictures draw_threaded_matrix(field_reader::data_file& file, const drawn_pictures& drawn) {
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {
        {ink::first_list, true, "row_next: the row list, in row order, from row_head"},
        {ink::second_list, true,
         "column_next (dashed): the column list, in column order, from column_head"},
        {ink::band_2, false,
         "every other row from the top: its title, on each line of its band, and the row "
         "cell of each node on it"},
        {ink::marked, false, "the node of the record just read"},
        {ink::marked, true, "a link that changed to lead to the new node, one on each list"},
        {ink::first_list, false,
         "row_next of a node the row walk passed, numbered in the order passed"},
        {ink::second_list, false,
         "column_next of a node the column walk passed, numbered in the order passed"},
    };
    threaded_matrix::matrix threaded(file);
    node_names names;
    std::vector<record_facts> facts;
    // Each step's lines go beside its picture; the lists' report, which has none, after
    // the last.
    while (const std::optional<threaded_matrix::matrix_step> step = threaded.next_step()) {
        std::string* printed = &pictures.printed_after;
        if (const threaded_record* record = std::get_if<threaded_record>(&*step)) {
            names[record->node] = letter_name(names.size());
            if (names.size() > 1 && !drawn.bounded()) {
                facts.push_back(facts_of(threaded, names, *record));
            }
            const int number = static_cast<int>(names.size());
            if (drawn.draws(pictures.album.size(), names.size())) {
                pictures.album.push_back(draw_matrix(threaded, names, *record, number));
            } else {
                pictures.album.push_back({record_caption(names, *record, number), {}, {}});
            }
            pictures.work.push_back(record->by_row.passed + record->by_column.passed);
            printed = &pictures.album.back().printed;
        }
        program_entry::report out(*printed);
        threaded_matrix::print_step(out, threaded, *step);
    }
    pictures.questions = questions_of(facts);
    return pictures;
}

}  // namespace pictures
