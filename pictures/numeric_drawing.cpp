#include "pictures/numeric_drawing.hpp"

#include "numeric/nested_polynomial.hpp"
#include "numeric/row_major_matrix.hpp"
#include "numeric/sparse_vectors.hpp"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

// One row of a vector's entries, each "index\nvalue" with a port of its position.
table_row entry_cells(const char* name, std::span<const sparse_entry> entries,
                      const std::vector<std::int16_t>& matched) {
    table_row row{{name}};
    for (std::size_t position = 0; position < entries.size(); ++position) {
        bool is_matched = false;
        for (const std::int16_t k : matched) {
            is_matched = is_matched || static_cast<std::size_t>(k) == position;
        }
        row.push_back({numbered("index ", entries[position].index) + "\n" +
                           decimal(entries[position].value, 3),
                       position_port(static_cast<int>(position)),
                       is_matched ? ink::marked : ink::plain});
    }
    return row;
}

}  // namespace

picture_album draw_row_major_matrix() {
    dot_graph graph(layout::down, "element (i, j) at position i × 3 + j of the storage");
    std::vector<table_row> rows;
    table_row header{{""}};
    for (int column = 0; column < matrix_columns; ++column) {
        header.push_back({numbered("column ", column)});
    }
    rows.push_back(header);
    std::vector<table_cell> storage(matrix_storage().size());
    std::string words = "The matrix row by row, and its storage:";
    for (int row = 0; row < matrix_rows; ++row) {
        table_row cells{{numbered("row ", row)}};
        for (int column = 0; column < matrix_columns; ++column) {
            const int position = storage_position(row, column);
            const std::string value = decimal(matrix_element(row, column), 3);
            cells.push_back({value, element_port(row, column), band(row)});
            storage[static_cast<std::size_t>(position)] = {std::to_string(position) + "\n" + value,
                                                           position_port(position), band(row)};
            words += numbered(" (", row) + ", " + std::to_string(column) + ") " + value +
                     numbered(" at position ", position) + ";";
        }
        rows.push_back(cells);
    }
    graph.table("matrix", rows);
    graph.table("storage", {storage});
    for (int row = 0; row < matrix_rows; ++row) {
        for (int column = 0; column < matrix_columns; ++column) {
            graph.edge({"matrix", element_port(row, column)},
                       {"storage", position_port(storage_position(row, column))},
                       {.kind = "stored_at"});
        }
    }
    words.back() = '.';
    return {graph.finish(words)};
}

picture_album draw_nesting(double x) {
    std::string nested = decimal(polynomial_coefficient(polynomial_degree), 0);
    for (std::int16_t n = 1; n <= polynomial_degree; ++n) {
        std::string wrapped = "(";
        wrapped += nested;
        wrapped += ")x";
        wrapped +=
            added_term(polynomial_coefficient(static_cast<std::int16_t>(polynomial_degree - n)));
        nested = wrapped;
    }
    const std::string point = decimal(x, 1);
    dot_graph graph(layout::down, nested + " at x = " + point);
    std::string words = "The polynomial nested as " + nested + ", at x = " + point + ":";
    for (std::int16_t n = 0; n <= polynomial_degree; ++n) {
        const std::string value = decimal(nested_value(x, n), 4);
        std::string text = numbered("depth ", n) + "\n";
        if (n == 0) {
            text += "leading coefficient " + value;
        } else {
            const auto deeper = static_cast<std::int16_t>(n - 1);
            const auto position = static_cast<std::int16_t>(polynomial_degree - n);
            text += decimal(nested_value(x, deeper), 4);
            text += " × " + point;
            text += added_term(polynomial_coefficient(position));
            text += " = " + value;
        }
        graph.box(numbered("depth", n), text, n == polynomial_degree ? ink::marked : ink::plain);
        if (n > 0) {
            graph.edge({numbered("depth", n - 1)}, {numbered("depth", n)},
                       {.kind = "times_x_plus", .label = "× x, +"});
        }
        words += numbered(" depth ", n) + " gives " + value + ";";
    }
    words.back() = '.';
    return {graph.finish(words)};
}

picture_album draw_sparse_merge() {
    std::vector<std::pair<std::int16_t, std::int16_t>> matches;
    const double inner_product =
        merge_vectors([&](std::int16_t position_a, std::int16_t position_b) {
            matches.emplace_back(position_a, position_b);
        });
    std::vector<std::int16_t> matched_a;
    std::vector<std::int16_t> matched_b;
    for (const auto& [a, b] : matches) {
        matched_a.push_back(a);
        matched_b.push_back(b);
    }
    const std::string caption = numbered("the merge matches ", matches.size()) +
                                " indices: inner product = " + decimal(inner_product, 5);
    dot_graph graph(layout::down, caption);
    graph.table("a", {entry_cells("vector a", vector_a(), matched_a)});
    graph.table("b", {entry_cells("vector b", vector_b(), matched_b)});
    std::string words = "Two sparse vectors; " + caption + ". Matched:";
    for (const auto& [a, b] : matches) {
        const sparse_entry& entry_a = vector_a()[static_cast<std::size_t>(a)];
        const sparse_entry& entry_b = vector_b()[static_cast<std::size_t>(b)];
        const std::string product = decimal(entry_a.value, 3) + " × " + decimal(entry_b.value, 3);
        graph.edge({"a", position_port(a)}, {"b", position_port(b)},
                   {.kind = "matched", .colour = ink::marked, .label = product});
        words += numbered(" index ", entry_a.index) + ", " + product + ";";
    }
    words.back() = '.';
    return {graph.finish(words)};
}
