#include "pictures/numeric_drawing.hpp"

#include "numeric/nested_polynomial.hpp"
#include "numeric/row_major_matrix.hpp"
#include "pictures/step_output.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace pictures {

namespace {

std::string element_port(int row, int column) {
    return numbered("r", row) + "c" + std::to_string(column);
}

std::string position_port(int position) {
    return numbered("p", position);
}

// " + 8" or " − 8": a coefficient as the term that follows a product.
std::string added_term(double coefficient) {
    return (coefficient < 0 ? " − " : " + ") + decimal(std::fabs(coefficient), 0);
}

// A value as a factor of a product: in brackets when it is negative.
std::string factor(double value) {
    const std::string text = decimal(value, 3);
    return value < 0 ? "(" + text + ")" : text;
}

// The coefficient that depth `n` of the nested form takes in.
double nested_coefficient(std::int16_t n) {
    return polynomial_coefficient(nested_position(n));
}

// One vector of a merge, drawn as a row of entry boxes: its name, then each entry,
// then the end of its room, where a cursor that moves past the last entry arrives.
struct merge_row {
    const char* name;    // "a"
    const char* cursor;  // "cursor_a"
    std::span<const sparse_entry> entries;

    std::string entry_id(std::int16_t position) const {
        return position >= 0 && static_cast<std::size_t>(position) < entries.size()
                   ? numbered(name, position)
                   : std::string(name) + "_end";
    }
};

// Draws `row` with the entry at `compared` marked and, when `moved`, the move of its
// cursor from there to the next position.
void draw_merge_row(dot_graph& graph, const merge_row& row, std::int16_t compared, bool moved) {
    const std::string label = std::string(row.name) + "_name";
    graph.bare_text(label, std::string("vector ") + row.name);
    std::string previous = label;
    for (std::size_t k = 0; k < row.entries.size(); ++k) {
        const auto position = static_cast<std::int16_t>(k);
        const sparse_entry& entry = row.entries[k];
        const std::string id = row.entry_id(position);
        graph.box(id,
                  numbered("position ", position) + "\n" + numbered("index ", entry.index) + "\n" +
                      decimal(entry.value, 3),
                  position == compared ? ink::marked : ink::plain);
        graph.edge({previous}, {id}, {.kind = "position_order", .shown = false});
        previous = id;
    }
    const std::string end = row.entry_id(static_cast<std::int16_t>(row.entries.size()));
    graph.bare_text(end, std::string("past the end of ") + row.name);
    graph.edge({previous}, {end}, {.kind = "position_order", .shown = false});
    if (moved) {
        graph.edge({row.entry_id(compared)},
                   {row.entry_id(static_cast<std::int16_t>(compared + 1))},
                   {.kind = "advance",
                    .colour = ink::marked,
                    .label = std::string(row.cursor) + " moves on"});
    }
}

}  // namespace

program_pictures draw_row_major_matrix() {
    step_output output;
    print_matrix_report(output.stream());
    dot_graph graph(layout::down, "element (i, j) at position i × 3 + j of the storage");
    std::vector<table_row> rows;
    table_row header{{""}};
    for (int column = 0; column < matrix_columns; ++column) {
        header.push_back({numbered("column ", column)});
    }
    rows.push_back(header);
    std::string words = "The matrix row by row, each element linked to its place in storage:";
    for (int row = 0; row < matrix_rows; ++row) {
        table_row cells{{numbered("row ", row)}};
        for (int column = 0; column < matrix_columns; ++column) {
            const std::string value = decimal(matrix_element(row, column), 3);
            cells.push_back({value, element_port(row, column), band(row)});
            words += numbered(" (", row) + ", " + std::to_string(column) + ") " + value +
                     numbered(" at position ", storage_position(row, column)) + ";";
        }
        rows.push_back(cells);
    }
    graph.table("matrix", rows);
    // The storage as the listing walks it, one element after the other; each cell's
    // band is that of the row whose element is linked to it.
    table_row storage{{"storage"}};
    std::vector<ink> fills(matrix_storage().size(), ink::plain);
    for (int row = 0; row < matrix_rows; ++row) {
        for (int column = 0; column < matrix_columns; ++column) {
            fills.at(static_cast<std::size_t>(storage_position(row, column))) = band(row);
        }
    }
    for (std::size_t position = 0; position < matrix_storage().size(); ++position) {
        storage.push_back(
            {numbered("position ", position) + "\n" + decimal(matrix_storage()[position], 3),
             position_port(static_cast<int>(position)), fills[position]});
    }
    graph.table("storage", {storage});
    for (int row = 0; row < matrix_rows; ++row) {
        for (int column = 0; column < matrix_columns; ++column) {
            graph.edge({"matrix", element_port(row, column)},
                       {"storage", position_port(storage_position(row, column))},
                       {.kind = "stored_at"});
        }
    }
    words.back() = '.';
    program_pictures pictures{{graph.finish(words)}, false, {}};
    for (int row = 0; row < matrix_rows; ++row) {
        pictures.legend.push_back({band(row), false,
                                   numbered("row ", row) + " of the matrix and the " +
                                       std::to_string(matrix_columns) +
                                       " positions of the storage that hold it"});
    }
    pictures.album.front().printed = output.take();
    return pictures;
}

program_pictures draw_nesting(double x) {
    step_output output;
    tabulate_polynomial(output.stream());
    std::string nested = decimal(nested_coefficient(0), 0);
    for (std::int16_t n = 1; n <= polynomial_degree; ++n) {
        std::string wrapped = "(";
        wrapped += nested;
        wrapped += ")x";
        wrapped += added_term(nested_coefficient(n));
        nested = wrapped;
    }
    const std::string point = decimal(x, 1);
    const std::string value = decimal(nested_value(x, polynomial_degree), 5);
    dot_graph graph(layout::down, nested + " at x = " + point + " is " + value);
    std::string words = "The polynomial nested as " + nested + ", at x = " + point + ":";
    for (std::int16_t n = 0; n <= polynomial_degree; ++n) {
        const std::string level = decimal(nested_value(x, n), 4);
        std::string text = numbered("depth ", n) + "\n";
        if (n == 0) {
            text += "leading coefficient " + level;
        } else {
            text += decimal(nested_value(x, static_cast<std::int16_t>(n - 1)), 4);
            text += " × " + point;
            text += added_term(nested_coefficient(n));
            text += " = " + level;
        }
        graph.box(numbered("depth", n), text, n == polynomial_degree ? ink::marked : ink::plain);
        if (n > 0) {
            graph.edge(
                {numbered("depth", n - 1)}, {numbered("depth", n)},
                {.kind = "times_x_plus", .label = "× x" + added_term(nested_coefficient(n))});
        }
        words += numbered(" depth ", n) + " gives " + level + ";";
    }
    words.back() = '.';
    program_pictures pictures{{graph.finish(words)},
                              false,
                              {{ink::marked, false,
                                "depth 4: the polynomial's value at x = " + point +
                                    ", the value the report prints for that point"}}};
    pictures.album.front().printed = output.take();
    return pictures;
}

program_pictures draw_sparse_merge(std::span<const sparse_entry> a,
                                   std::span<const sparse_entry> b) {
    const merge_row row_a{"a", "cursor_a", a};
    const merge_row row_b{"b", "cursor_b", b};
    step_output output;
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {
        {ink::marked, false,
         "the two entries this step compares, and the sum when it adds their product"},
        {ink::marked, true,
         "this step's moves: each cursor that moves on, and the pair whose product it adds"}};
    std::vector<std::pair<std::int16_t, std::int16_t>> matched;
    merge_cursors cursors;
    int step = 0;
    while (merge_goes_on(cursors, a, b)) {
        const double sum_before = cursors.inner_product;
        const merge_step_done done = merge_step(cursors, a, b);
        ++step;
        const sparse_entry& entry_a = a[static_cast<std::size_t>(done.position_a)];
        const sparse_entry& entry_b = b[static_cast<std::size_t>(done.position_b)];
        const bool added = done.move == merge_move::advance_both;
        // In words, not signs that a page would have to escape.
        const std::string relation =
            entry_a.index < entry_b.index   ? " below " + std::to_string(entry_b.index)
            : entry_a.index > entry_b.index ? " above " + std::to_string(entry_b.index)
                                            : std::string(" in both");
        const char* moves = done.move == merge_move::advance_a   ? "cursor_a moves on"
                            : done.move == merge_move::advance_b ? "cursor_b moves on"
                                                                 : "product added, both move on";
        const std::string sum = decimal(done.inner_product, 6);
        const std::string caption = numbered("step ", step) + ": index " +
                                    std::to_string(entry_a.index) + relation + ": " + moves;
        dot_graph graph(layout::down, caption);
        draw_merge_row(graph, row_a, done.position_a, done.move != merge_move::advance_b);
        draw_merge_row(graph, row_b, done.position_b, done.move != merge_move::advance_a);
        if (added) {
            matched.emplace_back(done.position_a, done.position_b);
        }
        for (const auto& [position_a, position_b] : matched) {
            const bool now = position_a == done.position_a && position_b == done.position_b;
            const sparse_entry& pair_a = a[static_cast<std::size_t>(position_a)];
            const sparse_entry& pair_b = b[static_cast<std::size_t>(position_b)];
            graph.edge({row_a.entry_id(position_a)}, {row_b.entry_id(position_b)},
                       {.kind = "matched",
                        .colour = now ? ink::marked : ink::plain,
                        .label = factor(pair_a.value) + " × " + factor(pair_b.value),
                        .shapes_layout = false});
        }
        std::string sum_text = "sum so far\n";
        if (added) {
            sum_text += factor(entry_a.value) + " × " + factor(entry_b.value) + "\n+ " +
                        decimal(sum_before, 6) + "\n= ";
        }
        sum_text += sum;
        // The sum stands below both vectors, the vector a left of b, each entry beside
        // the entry of the same position in the other.
        graph.box("sum", sum_text, added ? ink::marked : ink::plain);
        graph.edge({row_a.entry_id(static_cast<std::int16_t>(a.size()))}, {"sum"},
                   {.shown = false});
        graph.edge({row_b.entry_id(static_cast<std::int16_t>(b.size()))}, {"sum"},
                   {.shown = false});
        graph.edge({"a_name"}, {"b_name"}, {.shown = false});
        for (std::int16_t position = -1;
             static_cast<std::size_t>(position + 1) <= std::max(a.size(), b.size()); ++position) {
            graph.same_rank({position < 0 ? std::string("a_name") : row_a.entry_id(position),
                             position < 0 ? std::string("b_name") : row_b.entry_id(position)});
        }
        std::string words =
            numbered("Step ", step) + " of the merge compares position " +
            std::to_string(done.position_a) + " of a, index " + std::to_string(entry_a.index) +
            ", with position " + std::to_string(done.position_b) + " of b, index " +
            std::to_string(entry_b.index) + "; " + moves + ". The sum so far is " + sum + ".";
        pictures.album.push_back(graph.finish(words));
        pictures.album.back().printed = output.take();
    }
    print_inner_product(output.stream(), cursors.inner_product);
    pictures.printed_after = output.take();
    return pictures;
}

}  // namespace pictures
