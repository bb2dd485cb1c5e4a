#include "pictures/matrix_drawing.hpp"

#include "program_entry/report.hpp"
#include "threaded_matrix/threaded_matrix.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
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

// One list of the matrix as the drawing needs it: its head's name, its link, its ink
// and line, how the picture's record went onto it, and the nodes its walk passed (the
// list's first nodes), in the order passed.
struct list_look {
    const char* head;
    const char* link;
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

// "B, D, C, A": the names along one list.
std::string list_text(const node_names& names, const list_look& list) {
    std::string text;
    for (const matrix_node* node = list.first; node != nullptr; node = node->*list.next) {
        text += (text.empty() ? "" : ", ") + names.at(node);
    }
    return text;
}

// "C, B" or "no node": the names of the nodes a walk passed, in the order passed.
std::string passed_text(const node_names& names, const list_look& list) {
    std::string text;
    for (const matrix_node* node : list.walked) {
        text += (text.empty() ? "" : ", ") + names.at(node);
    }
    return text.empty() ? "no node" : text;
}

// "row_next of B" or "row_head": the link that now leads to the new node.
std::string changed_link_text(const node_names& names, const list_look& list) {
    return list.insertion->relinked == nullptr
               ? std::string(list.head)
               : std::string(list.link) + " of " + names.at(list.insertion->relinked);
}

// Where each node stands: grid rows in the row list's order, a row of the matrix
// taking one grid row for each node at one of its positions (the first node of every
// position on its first grid row, the next on the second), and grid columns in the
// column list's order.
struct grid {
    std::map<const matrix_node*, std::pair<std::size_t, std::size_t>> place;
    std::vector<std::string> row_titles;  // empty for the further grid rows of one row
    std::vector<std::int16_t> columns;
};

grid grid_of_lists(const matrix& threaded) {
    grid layout;
    std::map<const matrix_node*, std::size_t> at_position;  // 0: first at its position
    std::size_t row_start = 0;                              // the first grid row of the node's row
    const matrix_node* before = nullptr;
    for (const matrix_node* node = threaded.first_by_row(); node != nullptr;
         node = node->row_next) {
        const bool same_row = before != nullptr && before->row == node->row;
        const bool same_position = same_row && before->column == node->column;
        at_position[node] = same_position ? at_position.at(before) + 1 : 0;
        if (!same_row) {
            row_start = layout.row_titles.size();
            layout.row_titles.push_back(numbered("row ", node->row));
        } else if (at_position.at(node) + row_start >= layout.row_titles.size()) {
            layout.row_titles.emplace_back();
        }
        layout.place[node].first = row_start + at_position.at(node);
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

// The cells of the picture's grid, each the id of what stands there: the column
// titles on top, then column_head over the first grid column; the row titles on the
// left, then row_head left of the first grid row; the nodes; the row list's "none"
// right of its last node and the column list's under its last node. Every other cell
// holds a gap, so that the rows and the columns line up.
struct picture_grid {
    std::vector<std::vector<std::string>> cells;
    std::map<std::string, std::size_t> rank;  // the row of the picture each id stands in
};

constexpr std::size_t grid_top = 2;   // rows above the nodes: titles, column_head
constexpr std::size_t grid_left = 2;  // columns left of the nodes: titles, row_head

picture_grid picture_grid_of(const matrix& threaded, const node_names& names, const grid& layout) {
    const std::size_t rows = grid_top + layout.row_titles.size() + 1;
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
    for (std::size_t r = 0; r < layout.row_titles.size(); ++r) {
        if (!layout.row_titles[r].empty()) {
            picture.cells[grid_top + r][0] = numbered("row title ", r);
        }
    }
    picture.cells[1][grid_left] = "column_head";
    picture.cells[grid_top][1] = "row_head";
    const matrix_node* last_by_row = nullptr;
    for (const matrix_node* node = threaded.first_by_row(); node != nullptr;
         node = node->row_next) {
        last_by_row = node;
    }
    const matrix_node* last_by_column = nullptr;
    for (const matrix_node* node = threaded.first_by_column(); node != nullptr;
         node = node->column_next) {
        last_by_column = node;
    }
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
        for (const std::string& id : picture.cells[r]) {
            picture.rank[id] = r;
        }
    }
    return picture;
}

// Draws one list: the link from its head and from each node to the next, the link
// that changed to take in the new node marked, and its end at its "none". A link that
// leads up the picture leaves the layout alone.
void draw_links(dot_graph& graph, const node_names& names, const picture_grid& cells,
                const threaded_record& record, const list_look& list) {
    const edge_look look{.kind = list.link, .colour = list.colour, .dashed = list.dashed};
    std::string from_id = list.head;
    end_point from{from_id};
    const matrix_node* from_node = nullptr;
    const auto link = [&](const std::string& to_id, bool changed) {
        edge_look shown = look;
        if (changed) {
            shown.colour = ink::marked;
        }
        shown.shapes_layout = cells.rank.at(to_id) >= cells.rank.at(from_id);
        graph.edge(from, {to_id}, shown);
    };
    for (const matrix_node* node = list.first; node != nullptr; node = node->*list.next) {
        link(node_id(names, node), node == record.node && from_node == list.insertion->relinked);
        from_id = node_id(names, node);
        from = {from_id, list.link};
        from_node = node;
    }
    link(std::string(list.head) + "_end", false);
}

picture draw_matrix(const matrix& threaded, const node_names& names, const threaded_record& record,
                    int number) {
    list_look by_row{"row_head",      "row_next", &matrix_node::row_next, threaded.first_by_row(),
                     ink::first_list, false,      &record.by_row};
    list_look by_column{
        "column_head",    "column_next", &matrix_node::column_next, threaded.first_by_column(),
        ink::second_list, true,          &record.by_column};
    take_walk(by_row);
    take_walk(by_column);
    const std::string& name = names.at(record.node);
    const std::string entry = name + " = " + decimal(record.node->value, 1) + " at row " +
                              std::to_string(record.node->row) + ", column " +
                              std::to_string(record.node->column);
    const std::string caption = numbered("record ", number) + " threaded: " + entry + "; " +
                                changed_link_text(names, by_row) + " and " +
                                changed_link_text(names, by_column) + " now lead to " + name;
    dot_graph graph(layout::down, caption);

    const grid layout = grid_of_lists(threaded);
    const picture_grid cells = picture_grid_of(threaded, names, layout);
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        graph.bare_text(numbered("column title ", c), numbered("column ", layout.columns[c]));
    }
    for (std::size_t r = 0; r < layout.row_titles.size(); ++r) {
        if (!layout.row_titles[r].empty()) {
            graph.bare_text(numbered("row title ", r), layout.row_titles[r]);
        }
    }
    for (const list_look* list : {&by_row, &by_column}) {
        graph.bare_text(list->head, list->head, list->colour);
        graph.bare_text(std::string(list->head) + "_end", "none", list->colour);
    }
    for (const matrix_node* node = threaded.first_by_row(); node != nullptr;
         node = node->row_next) {
        const ink fill = node == record.node ? ink::marked : ink::plain;
        graph.table(node_id(names, node),
                    {{{names.at(node), "name", fill}, {decimal(node->value, 1), "", fill}},
                     {{numbered("row ", node->row), "", fill},
                      {numbered("column ", node->column), "", fill},
                      link_cell(node, by_row)},
                     {link_cell(node, by_column)}});
    }
    const edge_look holds_place{.shown = false};
    for (const std::vector<std::string>& row : cells.cells) {
        for (const std::string& id : row) {
            if (id.rfind("gap ", 0) == 0) {
                graph.gap(id);
            }
        }
        graph.same_rank(row);
        for (std::size_t c = 1; c < row.size(); ++c) {
            graph.edge({row[c - 1]}, {row[c]}, holds_place);
        }
    }
    for (std::size_t c = 0; c < cells.cells.front().size(); ++c) {
        for (std::size_t r = 1; r < cells.cells.size(); ++r) {
            graph.edge({cells.cells[r - 1][c]}, {cells.cells[r][c]}, holds_place);
        }
    }
    draw_links(graph, names, cells, record, by_row);
    draw_links(graph, names, cells, record, by_column);

    const std::string description =
        "The threaded matrix after " + numbered("record ", number) + ", " + entry +
        ". The row walk from row_head passed " + passed_text(names, by_row) + "; " +
        changed_link_text(names, by_row) + " changed to lead to " + name +
        ". The column walk from column_head passed " + passed_text(names, by_column) + "; " +
        changed_link_text(names, by_column) + " changed to lead to " + name +
        ". Row list: " + list_text(names, by_row) +
        ". Column list: " + list_text(names, by_column) + ".";
    return graph.finish(description);
}

}  // namespace

program_pictures draw_threaded_matrix(field_reader::data_file& file) {
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {
        {ink::first_list, true, "row_next: the row list, in row order, from row_head"},
        {ink::second_list, true,
         "column_next (dashed): the column list, in column order, from column_head"},
        {ink::marked, false, "the node of the record just read"},
        {ink::marked, true, "a link that changed to lead to the new node, one on each list"},
        {ink::first_list, false,
         "row_next of a node the row walk passed, numbered in the order passed"},
        {ink::second_list, false,
         "column_next of a node the column walk passed, numbered in the order passed"},
    };
    threaded_matrix::matrix threaded(file);
    node_names names;
    // Each step's lines go beside its picture; the lists' report, which has none, after
    // the last.
    while (const std::optional<threaded_matrix::matrix_step> step = threaded.next_step()) {
        std::string* printed = &pictures.printed_after;
        if (const threaded_record* record = std::get_if<threaded_record>(&*step)) {
            names[record->node] = letter_name(names.size());
            pictures.album.push_back(
                draw_matrix(threaded, names, *record, static_cast<int>(names.size())));
            printed = &pictures.album.back().printed;
        }
        program_entry::report out(*printed);
        threaded_matrix::print_step(out, threaded, *step);
    }
    return pictures;
}

}  // namespace pictures
