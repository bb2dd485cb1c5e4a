#include "pictures/store_drawing.hpp"

#include <cassert>
#include <string>

namespace {

std::string position_port(int k) {
    return numbered("k", k);
}

// The ink of position k: the band of the first column whose range holds it, or plain.
ink position_ink(int k) {
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        const position_range range = column_positions(j);
        if (range.first <= k && k <= range.last) {
            return band(j - 1);
        }
    }
    return ink::plain;
}

picture draw_arrays() {
    dot_graph graph(layout::down, "the three arrays; each column's positions in its own band");
    table_row starts{{"column_start"}};
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        starts.push_back({numbered("column ", j) + ": " + std::to_string(column_start[j]),
                          numbered("j", j), band(j - 1)});
    }
    graph.table("starts", {starts});

    table_row positions{{"k"}};
    table_row values{{"entry_value"}};
    table_row rows{{"entry_row"}};
    for (int k = 1; k <= entry_count; ++k) {
        const ink fill = position_ink(k);
        positions.push_back({std::to_string(k), position_port(k), fill});
        values.push_back({decimal(entry_value[k], 1), "", fill});
        rows.push_back({std::to_string(entry_row[k]), "", fill});
    }
    graph.table("entries", {positions, values, rows});

    std::string words =
        "The arrays entry_value and entry_row at positions 1 to 13, and the "
        "column starts.";
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        const position_range range = column_positions(j);
        words += numbered(" Column ", j) + ": ";
        if (range.last < range.first) {
            words += "empty.";
            continue;
        }
        words += numbered("positions ", range.first) + " to " + std::to_string(range.last) + ".";
        graph.edge({"starts", numbered("j", j)}, {"entries", position_port(range.first)},
                   {.kind = "column_range", .colour = ink::first_list});
    }
    return graph.finish(words);
}

picture draw_matrix(column_search search, std::string_view search_name) {
    dot_graph graph(layout::down,
                    "the matrix as the lookups rebuild it, by " + std::string(search_name));
    std::vector<table_row> rows;
    table_row header{{""}};
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        header.push_back({numbered("column ", j)});
    }
    rows.push_back(header);
    std::string words =
        "The 6 by 6 matrix, each element looked up by " + std::string(search_name) + ":";
    for (std::int16_t i = 1; i <= matrix_order; ++i) {
        table_row row{{numbered("row ", i)}};
        words += numbered(" row ", i) + ":";
        for (std::int16_t j = 1; j <= matrix_order; ++j) {
            const std::int16_t k = element_index(search, i, j);
            if (k == 0) {
                row.push_back({"0.0", "", ink::faded});
                words += " 0.0";
            } else {
                row.push_back(
                    {decimal(entry_value[k], 1) + " [" + std::to_string(k) + "]", "", band(j - 1)});
                words += ' ';
                words += decimal(entry_value[k], 1) + numbered(" (position ", k) + ")";
            }
        }
        words += ";";
        rows.push_back(row);
    }
    graph.table("matrix", rows);
    words.back() = '.';
    return graph.finish(words);
}

}  // namespace

picture_album draw_sparse_store(data_file& file, column_search search,
                                std::string_view search_name) {
    assert(search != nullptr);
    load_sparse_matrix(file);
    return {draw_arrays(), draw_matrix(search, search_name)};
}
