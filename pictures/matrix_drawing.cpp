#include "pictures/matrix_drawing.hpp"

#include "threaded_matrix/threaded_matrix.hpp"

#include <map>
#include <string>

namespace {

std::string entry_text(const matrix_node& node) {
    return decimal(node.value, 1) + " at row " + std::to_string(node.row) + ", column " +
           std::to_string(node.column);
}

// "1.5 (1,2), 7.0 (1,2)": the nodes of one list from `first` along `next`.
std::string list_text(const matrix_node* first, matrix_node* matrix_node::*next) {
    std::string text;
    for (const matrix_node* node = first; node != nullptr; node = node->*next) {
        text += (text.empty() ? "" : ", ") + decimal(node->value, 1) + " (" +
                std::to_string(node->row) + "," + std::to_string(node->column) + ")";
    }
    return text;
}

// Draws one list: its head, a link from each node to the next, and its "none".
void draw_list(dot_graph& graph, const std::map<const matrix_node*, std::string>& ids,
               const matrix_node* first, matrix_node* matrix_node::*next, const char* head,
               const char* link, ink colour, bool dashed) {
    const std::string end = std::string(head) + "_end";
    graph.bare_text(head, head, colour);
    graph.bare_text(end, "none", colour);
    const edge_look look{.kind = link, .colour = colour, .dashed = dashed};
    end_point from{head};
    for (const matrix_node* node = first; node != nullptr; node = node->*next) {
        graph.edge(from, {ids.at(node), "value"}, look);
        from = {ids.at(node), link};
    }
    graph.edge(from, {end}, look);
}

picture draw_lists(const matrix_node& threaded, int record) {
    const std::string caption = numbered("after record ", record) + ": " + entry_text(threaded);
    dot_graph graph(layout::across, caption);
    // Named in row order: n1 is the first node of the row list.
    std::map<const matrix_node*, std::string> ids;
    for (const matrix_node* node = first_by_row(); node != nullptr; node = node->row_next) {
        const std::string id = numbered("n", ids.size() + 1);
        ids[node] = id;
        const ink fill = node == &threaded ? ink::marked : ink::plain;
        graph.table(id, {{{decimal(node->value, 1), "value", fill}},
                         {{numbered("row ", node->row), "", fill},
                          {numbered("column ", node->column), "", fill}},
                         {{"row_next", "row_next", ink::first_list},
                          {"column_next", "column_next", ink::second_list}}});
    }
    draw_list(graph, ids, first_by_row(), &matrix_node::row_next, "row_head", "row_next",
              ink::first_list, false);
    draw_list(graph, ids, first_by_column(), &matrix_node::column_next, "column_head",
              "column_next", ink::second_list, true);
    return graph.finish("The threaded matrix " + caption + ". Row list: " +
                        list_text(first_by_row(), &matrix_node::row_next) + ". Column list: " +
                        list_text(first_by_column(), &matrix_node::column_next) + ".");
}

}  // namespace

picture_album draw_threaded_matrix(data_file& file, std::FILE* out) {
    picture_album album;
    try {
        build_matrix(file, out, [&](const matrix_node& threaded) {
            album.push_back(draw_lists(threaded, static_cast<int>(album.size()) + 1));
        });
    } catch (...) {
        release_matrix();
        throw;
    }
    release_matrix();
    return album;
}
