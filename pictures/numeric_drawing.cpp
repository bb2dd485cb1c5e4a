#include "pictures/numeric_drawing.hpp"

#include "program_entry/report.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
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

// One vector of a merge, drawn as a row of entry boxes: its name, then each entry,
// then the end of its room, where a cursor that moves past the last entry arrives.
struct merge_row {
    const char* name;    // "a"
    const char* cursor;  // "cursor_a"
    std::span<const numeric::sparse_entry> entries;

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
        const numeric::sparse_entry& entry = row.entries[k];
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

program_pictures draw_row_major_matrix(numeric::row_major_matrix& matrix) {
    std::string printed;
    program_entry::report out(printed);
    std::vector<numeric::matrix_row> rows_shown;
    std::vector<numeric::listing_line> listing;
    while (const auto step = matrix.next_step()) {
        numeric::print_step(out, *step);
        if (const auto* row = std::get_if<numeric::matrix_row>(&*step)) {
            rows_shown.push_back(*row);
        } else if (const auto* line = std::get_if<numeric::listing_line>(&*step)) {
            listing.push_back(*line);
        }
    }
    dot_graph graph(layout::down, "element (i, j) at position i × 3 + j of the storage");
    std::vector<table_row> rows;
    table_row header{{""}};
    for (int column = 0; column < numeric::matrix_columns; ++column) {
        header.push_back({numbered("column ", column)});
    }
    rows.push_back(header);
    for (const numeric::matrix_row& shown : rows_shown) {
        table_row cells{{numbered("row ", shown.row)}};
        for (int column = 0; column < numeric::matrix_columns; ++column) {
            cells.push_back({decimal(shown.elements.at(static_cast<std::size_t>(column)), 3),
                             element_port(shown.row, column), band(shown.row)});
        }
        rows.push_back(cells);
    }
    graph.table("matrix", rows);
    // The storage as the listing walks it, one element after the other; each cell's
    // band is that of the row whose element is linked to it.
    const std::span<const double, numeric::matrix_size> storage_elements = matrix.matrix();
    std::string words = "The matrix row by row, each element linked to its place in storage:";
    std::vector<ink> fills(storage_elements.size(), ink::plain);
    for (const numeric::listing_line& line : listing) {
        fills.at(static_cast<std::size_t>(line.position)) = band(line.row);
        words += numbered(" (", line.row) + ", " + std::to_string(line.column) + ") " +
                 decimal(line.element, 3) + numbered(" at position ", line.position) + ";";
    }
    table_row storage{{"storage"}};
    for (std::size_t position = 0; position < storage_elements.size(); ++position) {
        storage.push_back(
            {numbered("position ", position) + "\n" + decimal(storage_elements[position], 3),
             position_port(static_cast<int>(position)), fills[position]});
    }
    graph.table("storage", {storage});
    for (const numeric::listing_line& line : listing) {
        graph.edge({"matrix", element_port(line.row, line.column)},
                   {"storage", position_port(line.position)}, {.kind = "stored_at"});
    }
    words.back() = '.';
    program_pictures pictures{{graph.finish(words)}, false, {}};
    for (const numeric::matrix_row& shown : rows_shown) {
        pictures.legend.push_back({band(shown.row), false,
                                   numbered("row ", shown.row) + " of the matrix and the " +
                                       std::to_string(numeric::matrix_columns) +
                                       " positions of the storage that hold it"});
    }
    pictures.album.front().printed = printed;
    return pictures;
}

program_pictures draw_nesting(numeric::nested_polynomial& polynomial, double x) {
    std::string printed;
    program_entry::report out(printed);
    while (const auto point = polynomial.next_step()) {
        numeric::print_point(out, *point);
    }
    // The coefficient that depth `n` of the nested form takes in.
    const auto nested_coefficient = [&polynomial](std::int16_t n) {
        return polynomial.coefficients()[static_cast<std::size_t>(
            numeric::nested_polynomial::nested_position(n))];
    };
    std::string nested = decimal(nested_coefficient(0), 0);
    for (std::int16_t n = 1; n <= numeric::polynomial_degree; ++n) {
        std::string wrapped = "(";
        wrapped += nested;
        wrapped += ")x";
        wrapped += added_term(nested_coefficient(n));
        nested = wrapped;
    }
    const std::string point = decimal(x, 1);
    const std::string value = decimal(polynomial.nested_value(x, numeric::polynomial_degree), 5);
    dot_graph graph(layout::down, nested + " at x = " + point + " is " + value);
    std::string words = "The polynomial nested as " + nested + ", at x = " + point + ":";
    for (std::int16_t n = 0; n <= numeric::polynomial_degree; ++n) {
        const std::string level = decimal(polynomial.nested_value(x, n), 4);
        std::string text = numbered("depth ", n) + "\n";
        if (n == 0) {
            text += "leading coefficient " + level;
        } else {
            text += decimal(polynomial.nested_value(x, static_cast<std::int16_t>(n - 1)), 4);
            text += " × " + point;
            text += added_term(nested_coefficient(n));
            text += " = " + level;
        }
        graph.box(numbered("depth", n), text,
                  n == numeric::polynomial_degree ? ink::marked : ink::plain);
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
    pictures.album.front().printed = printed;
    return pictures;
}

program_pictures draw_sparse_merge(std::span<const numeric::sparse_entry> a,
                                   std::span<const numeric::sparse_entry> b) {
    const merge_row row_a{"a", "cursor_a", a};
    const merge_row row_b{"b", "cursor_b", b};
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {
        {ink::marked, false,
         "the two entries this step compares, and the sum when it adds their product"},
        {ink::marked, true,
         "this step's moves: each cursor that moves on, and the pair whose product it adds"}};
    std::vector<std::pair<std::int16_t, std::int16_t>> matched;
    numeric::sparse_merge merge(a, b);
    int step = 0;
    double sum_before = merge.inner_product();
    while (const auto taken = merge.next_step()) {
        const numeric::merge_step& done = *taken;
        ++step;
        const numeric::sparse_entry& entry_a = a[static_cast<std::size_t>(done.position_a)];
        const numeric::sparse_entry& entry_b = b[static_cast<std::size_t>(done.position_b)];
        const bool added = done.move == numeric::merge_move::advance_both;
        // In words, not signs that a page would have to escape.
        const std::string relation =
            entry_a.index < entry_b.index   ? " below " + std::to_string(entry_b.index)
            : entry_a.index > entry_b.index ? " above " + std::to_string(entry_b.index)
                                            : std::string(" in both");
        const char* moves = done.move == numeric::merge_move::advance_a ? "cursor_a moves on"
                            : done.move == numeric::merge_move::advance_b
                                ? "cursor_b moves on"
                                : "product added, both move on";
        const std::string sum = decimal(done.inner_product, 6);
        const std::string caption = numbered("step ", step) + ": index " +
                                    std::to_string(entry_a.index) + relation + ": " + moves;
        dot_graph graph(layout::down, caption);
        draw_merge_row(graph, row_a, done.position_a, done.move != numeric::merge_move::advance_b);
        draw_merge_row(graph, row_b, done.position_b, done.move != numeric::merge_move::advance_a);
        if (added) {
            matched.emplace_back(done.position_a, done.position_b);
        }
        for (const auto& [position_a, position_b] : matched) {
            const bool now = position_a == done.position_a && position_b == done.position_b;
            const numeric::sparse_entry& pair_a = a[static_cast<std::size_t>(position_a)];
            const numeric::sparse_entry& pair_b = b[static_cast<std::size_t>(position_b)];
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
        // A merge step prints nothing: each picture's `printed` stays empty.
        pictures.album.push_back(graph.finish(words));
        sum_before = done.inner_product;
    }
    program_entry::report out(pictures.printed_after);
    numeric::print_inner_product(out, merge.inner_product());
    return pictures;
}

}  // namespace pictures
