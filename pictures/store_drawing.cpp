#include "pictures/store_drawing.hpp"

#include "program_entry/report.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pictures {

using sparse_matrix::element_lookup;
using sparse_matrix::entry_count;
using sparse_matrix::matrix_order;
using sparse_matrix::position_range;
using sparse_matrix::positions_read;
using sparse_matrix::sparse_store;

const named_search sparse_searches[3] = {
    {sparse_matrix::search_variant::iterative, "search_column_iterative", "sparse_bsearch"},
    {sparse_matrix::search_variant::recursive, "search_column_recursive", "sparse_rsearch"},
    {sparse_matrix::search_variant::linear, "search_column_linear", "sparse_scan"},
};

namespace {

// The manual's example of repeated rows: the bundled sample with row 2 held twice in
// column 1 (positions 1 and 2) and three times in column 2 (positions 3 to 5); column 4
// is the sample's, rows 1, 2 and 6 at positions 7 to 9.
constexpr unsigned char repeated_rows_file[] =
    "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5\n"
    "2 2 2 2 2 6 1 2 6 1 4 3 5\n"
    "1 3 6 7 10 12\n";

// The lookups the manual walks through: rows 2, 3 and 6 of column 4.
constexpr element_at walked_through[] = {{2, 4}, {3, 4}, {6, 4}};
// The comparison: row 2 where it stands twice and three times, then the walked-through
// lookups on the column that holds rows 1, 2 and 6.
constexpr element_at compared[] = {{2, 1}, {2, 2}, {2, 4}, {3, 4}, {6, 4}};

std::string position_port(int k) {
    return numbered("k", k);
}

bool holds(const position_range& range, int k) {
    return range.first <= k && k <= range.last;
}

// The ink of position k: the band of the first column whose range holds it, or faded.
ink position_ink(const sparse_store& store, int k) {
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        if (holds(store.column_positions(j), k)) {
            return band(j - 1);
        }
    }
    return ink::faded;
}

// "1st", "2nd", "3rd", "4th", ...
std::string ordinal(int n) {
    const char* suffix = n % 100 >= 11 && n % 100 <= 13 ? "th"
                         : n % 10 == 1                  ? "st"
                         : n % 10 == 2                  ? "nd"
                         : n % 10 == 3                  ? "rd"
                                                        : "th";
    return std::to_string(n) + suffix;
}

// "8, 9, 8", or "nothing".
std::string reads_text(const positions_read& read) {
    if (read.count == 0) {
        return "nothing";
    }
    std::string text;
    for (int n = 0; n < read.count; ++n) {
        text += (n == 0 ? "" : ", ") + std::to_string(read.in_order[static_cast<std::size_t>(n)]);
    }
    return text;
}

// "position 8", "positions 8, 9, 8", or "nothing".
std::string positions_text(const positions_read& read) {
    if (read.count == 0) {
        return "nothing";
    }
    return (read.count == 1 ? "position " : "positions ") + reads_text(read);
}

std::string reads_count(int count) {
    return std::to_string(count) + (count == 1 ? " read" : " reads");
}

// Which reads of `read` went to position k: "1st", "1st, 3rd", or empty.
std::string reads_of(const positions_read& read, int k) {
    std::string text;
    for (int n = 0; n < read.count; ++n) {
        if (read.in_order[static_cast<std::size_t>(n)] == k) {
            text += (text.empty() ? "" : ", ") + ordinal(n + 1);
        }
    }
    return text;
}

// "positions 7 to 9", "position 6" or "no position".
std::string range_text(const position_range& range) {
    if (range.last < range.first) {
        return "no position";
    }
    if (range.first == range.last) {
        return numbered("position ", range.first);
    }
    return numbered("positions ", range.first) + " to " + std::to_string(range.last);
}

// "rows 2, 2, 2" of column j as entry_row holds them, or "empty".
std::string column_rows(const sparse_store& store, std::int16_t j) {
    const position_range range = store.column_positions(j);
    if (range.last < range.first) {
        return "empty";
    }
    std::string text = range.first == range.last ? "row " : "rows ";
    for (int k = range.first; k <= range.last; ++k) {
        text += (k == range.first ? "" : ", ") + std::to_string(store.entry_row[k]);
    }
    return text;
}

// How many positions of column j hold row i.
int copies_of(const sparse_store& store, std::int16_t i, std::int16_t j) {
    const position_range range = store.column_positions(j);
    int copies = 0;
    for (int k = range.first; k <= range.last; ++k) {
        copies += store.entry_row[k] == i ? 1 : 0;
    }
    return copies;
}

// ", the 2nd of 3" when column j holds row i more than once, found the 2nd of them at
// position `found`; else "".
std::string copy_text(const sparse_store& store, std::int16_t i, std::int16_t j,
                      std::int16_t found) {
    const int copies = copies_of(store, i, j);
    if (copies < 2) {
        return "";
    }
    int rank = 0;
    for (int k = store.column_positions(j).first; k <= found; ++k) {
        rank += store.entry_row[k] == i ? 1 : 0;
    }
    return ", the " + ordinal(rank) + " of " + std::to_string(copies);
}

// "columns 1 and 2 repeat a row", "column 3 repeats a row" or "no column repeats a row".
std::string repeating_columns(const sparse_store& store) {
    std::vector<std::string> repeating;
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        const position_range range = store.column_positions(j);
        bool repeats = false;
        for (int k = range.first; k <= range.last; ++k) {
            repeats = repeats || copies_of(store, store.entry_row[k], j) > 1;
        }
        if (repeats) {
            repeating.push_back(std::to_string(j));
        }
    }
    if (repeating.empty()) {
        return "no column repeats a row";
    }
    if (repeating.size() == 1) {
        return "column " + repeating.front() + " repeats a row";
    }
    std::string text = "columns ";
    for (std::size_t n = 0; n < repeating.size(); ++n) {
        text += (n == 0 ? "" : n + 1 == repeating.size() ? " and " : ", ") + repeating[n];
    }
    return text + " repeat a row";
}

picture draw_arrays(const sparse_store& store) {
    dot_graph graph(layout::down,
                    "sparsmat.dat loaded: the three arrays, each column's positions "
                    "in its own band");
    table_row starts{{"column_start"}};
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        starts.push_back({numbered("column ", j) + ": " + std::to_string(store.column_start[j]),
                          numbered("j", j), band(j - 1)});
    }
    graph.table("starts", {starts});

    table_row positions{{"position"}};
    table_row values{{"entry_value"}};
    table_row rows{{"entry_row"}};
    for (int k = 1; k <= entry_count; ++k) {
        const ink fill = position_ink(store, k);
        positions.push_back({std::to_string(k), position_port(k), fill});
        values.push_back({decimal(store.entry_value[k], 1), "", fill});
        rows.push_back({std::to_string(store.entry_row[k]), "", fill});
    }
    graph.table("entries", {positions, values, rows});

    std::string words =
        "The arrays entry_value and entry_row at positions 1 to 13, and the "
        "column starts.";
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        const position_range range = store.column_positions(j);
        words += numbered(" Column ", j) + ": ";
        if (range.last < range.first) {
            words += "empty.";
            continue;
        }
        words += range_text(range) + ".";
        graph.edge({"starts", numbered("j", j)}, {"entries", position_port(range.first)},
                   {.kind = "column_range", .colour = ink::first_list});
    }
    return graph.finish(words);
}

// The caption's and the description's account of one lookup's end.
std::string finding_text(const element_lookup& lookup) {
    if (lookup.position == 0) {
        return "finds none, so 0.0 is printed";
    }
    return numbered("finds it at position ", lookup.position) + ", so " + decimal(lookup.value, 1) +
           " is printed";
}

picture draw_lookup(const sparse_store& store, const element_lookup& lookup,
                    const named_search& own) {
    const position_range range = store.column_positions(lookup.j);
    const std::string asked = numbered("row ", lookup.i) + numbered(" of column ", lookup.j);
    dot_graph graph(layout::down,
                    asked + ": " + own.name + " reads " + positions_text(lookup.read) + " (" +
                        reads_count(lookup.read.count) + ") and " + finding_text(lookup));
    table_row positions{{"position"}};
    table_row rows{{"entry_row"}};
    table_row values{{"entry_value"}};
    table_row reads{{"read"}};
    // The column's positions and one on each side, to show where the column ends; all
    // of them for an empty column.
    const bool empty = range.last < range.first;
    const int from = empty ? 1 : std::max(range.first - 1, 1);
    const int to = empty ? entry_count : std::min(range.last + 1, entry_count);
    for (int k = from; k <= to; ++k) {
        const ink fill = holds(range, k) ? band(lookup.j - 1) : ink::faded;
        const std::string order = reads_of(lookup.read, k);
        const ink read_fill = order.empty() ? fill : ink::marked;
        positions.push_back({std::to_string(k), position_port(k), fill});
        rows.push_back({std::to_string(store.entry_row[k]), numbered("r", k), read_fill});
        values.push_back({decimal(store.entry_value[k], 1), "", fill});
        reads.push_back({order, numbered("n", k), read_fill});
    }
    graph.table("entries", {positions, rows, values, reads});
    if (lookup.position != 0) {
        graph.box("answer",
                  numbered("found at position ", lookup.position) + "\nprints " +
                      decimal(lookup.value, 1),
                  ink::marked);
        graph.edge({"entries", numbered("n", lookup.position)}, {"answer"},
                   {.kind = "found", .colour = ink::marked});
    } else {
        graph.box("answer", "not found\nprints 0.0", ink::faded);
        graph.edge({"entries"}, {"answer"}, {.shown = false});
    }

    std::string words = numbered("Positions ", from) + " to " + std::to_string(to) +
                        " of entry_row and entry_value; column " + std::to_string(lookup.j) +
                        " holds " + range_text(range) + ". " + own.name + " looks for row " +
                        std::to_string(lookup.i);
    if (lookup.read.count == 0) {
        words += " and reads no position";
    }
    for (int n = 0; n < lookup.read.count; ++n) {
        const std::int16_t k = lookup.read.in_order[static_cast<std::size_t>(n)];
        words += (n == 0 ? " and reads position " : ", then ") + std::to_string(k) + " (row " +
                 std::to_string(store.entry_row[k]) + ")";
    }
    words += ": " + reads_count(lookup.read.count) + ". It " + finding_text(lookup) + ".";
    return graph.finish(words);
}

using element_lookups = std::array<std::array<element_lookup, matrix_order>, matrix_order>;

picture draw_matrix(const sparse_store& store, const element_lookups& found,
                    const named_search& own) {
    int total = 0;
    for (const auto& row : found) {
        for (const element_lookup& lookup : row) {
            total += lookup.read.count;
        }
    }
    dot_graph graph(layout::down, "the matrix as printed: its 36 lookups by " +
                                      std::string(own.name) + " read entry_row " +
                                      std::to_string(total) + " times");
    std::vector<table_row> rows;
    table_row header{{""}};
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        header.push_back({numbered("column ", j) + "\n" + range_text(store.column_positions(j))});
    }
    rows.push_back(header);
    std::string words = "The 6 by 6 matrix, each element looked up by " + std::string(own.name) +
                        ", with the positions each lookup read:";
    for (std::int16_t i = 1; i <= matrix_order; ++i) {
        table_row row{{numbered("row ", i)}};
        words += numbered(" row ", i) + ":";
        for (std::int16_t j = 1; j <= matrix_order; ++j) {
            const element_lookup& lookup =
                found[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
            const std::string reads = "reads " + reads_text(lookup.read);
            words += ' ';
            if (lookup.position == 0) {
                row.push_back({"0.0\n" + reads, "", ink::faded});
                words += "0.0";
            } else {
                row.push_back(
                    {decimal(lookup.value, 1) + numbered(" at ", lookup.position) + "\n" + reads,
                     "", band(j - 1)});
                words += decimal(lookup.value, 1) + numbered(" at position ", lookup.position);
            }
            words += " (" + reads + ")";
        }
        words += ";";
        rows.push_back(row);
    }
    graph.table("matrix", rows);
    words.back() = '.';
    words += " " + std::to_string(total) + " reads in all.";
    return graph.finish(words);
}

// Adds `drawn` to the album with what was printed since the picture before.
void add_step(program_pictures& pictures, picture drawn, std::string& printed) {
    drawn.printed = std::exchange(printed, {});
    pictures.album.push_back(std::move(drawn));
}

}  // namespace

program_pictures draw_sparse_run(field_reader::data_file& file, const named_search& own,
                                 std::span<const element_at> shown) {
    std::string printed;
    program_entry::report out(printed);
    program_pictures pictures;
    pictures.steps = true;

    sparse_matrix::print_leading_line(out);
    sparse_store store(file, own.search);
    add_step(pictures, draw_arrays(store), printed);

    element_lookups found{};
    while (const std::optional<element_lookup> step = store.next_step()) {
        sparse_matrix::print_element(out, *step);
        found[static_cast<std::size_t>(step->i - 1)][static_cast<std::size_t>(step->j - 1)] = *step;
        for (const element_at& at : shown) {
            if (at.row == step->i && at.column == step->j) {
                add_step(pictures, draw_lookup(store, *step, own), printed);
            }
        }
    }
    add_step(pictures, draw_matrix(store, found, own), printed);

    pictures.legend = {
        {ink::band_1, false, "columns 1 and 4: their positions, and their elements found"},
        {ink::band_2, false, "columns 2 and 5: their positions, and their elements found"},
        {ink::band_3, false, "columns 3 and 6: their positions, and their elements found"},
        {ink::marked, false,
         "a position of entry_row that the search read; the row beneath says which reads"},
        {ink::marked, true, "from the position found to the value printed"},
        {ink::faded, false, "outside the column searched, or an element not stored (0.0)"},
        {ink::first_list, true, "column_start: the first position of each column"},
    };
    return pictures;
}

picture draw_search_comparison(const char* name, std::span<const unsigned char> contents,
                               std::span<const element_at> lookups, const named_search& own) {
    // One store a search, each loaded as its program loads it.
    std::vector<sparse_store> stores;
    stores.reserve(std::size(sparse_searches));
    for (const named_search& search : sparse_searches) {
        field_reader::data_file file(name, contents);
        stores.emplace_back(file, search.search);
    }
    const sparse_store& store = stores.front();
    dot_graph graph(layout::down, "the three searches on the same lookups, in a store where " +
                                      repeating_columns(store));
    table_row positions{{"position"}};
    table_row columns{{"column"}};
    table_row rows{{"entry_row"}};
    for (int k = 1; k <= entry_count; ++k) {
        const ink fill = position_ink(store, k);
        std::string column = "none";
        for (std::int16_t j = matrix_order; j >= 1; --j) {
            if (holds(store.column_positions(j), k)) {
                column = std::to_string(j);
            }
        }
        positions.push_back({std::to_string(k), "", fill});
        columns.push_back({column, "", fill});
        rows.push_back({std::to_string(store.entry_row[k]), "", fill});
    }
    graph.table("store", {positions, columns, rows});

    std::string words = "A store with these rows at positions 1 to 13:";
    for (int k = 1; k <= entry_count; ++k) {
        words += ' ' + std::to_string(store.entry_row[k]);
    }
    words += ".";
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        words += numbered(" Column ", j) + ": " + range_text(store.column_positions(j)) + ".";
    }

    std::vector<table_row> table;
    table_row header{{"lookup"}};
    for (const named_search& search : sparse_searches) {
        header.push_back({std::string(search.name) + "\n" + search.program, "",
                          search.search == own.search ? ink::second_list : ink::plain});
    }
    table.push_back(header);
    for (const element_at& at : lookups) {
        const std::string asked = numbered("row ", at.row) + numbered(" of column ", at.column);
        table_row line{{asked + "\n" + column_rows(store, at.column)}};
        words += " " + asked + " (" + column_rows(store, at.column) + "):";
        for (std::size_t s = 0; s < stores.size(); ++s) {
            const named_search& search = sparse_searches[s];
            const sparse_matrix::search_result found = stores[s].element_index(at.row, at.column);
            std::string finds = "finds none";
            if (found.position != 0) {
                finds = numbered("finds ", found.position) +
                        copy_text(store, at.row, at.column, found.position);
            }
            line.push_back({"reads " + reads_text(found.read) + "\n" + finds, "",
                            search.search == own.search ? ink::second_list : ink::plain});
            words += std::string(" ") + search.name + " reads " + reads_text(found.read) + " and " +
                     finds + ";";
        }
        table.push_back(line);
    }
    graph.table("comparison", table);
    graph.edge({"store"}, {"comparison"}, {.shown = false});
    words.back() = '.';
    return graph.finish(words);
}

program_pictures draw_sparse_program(const named_search& own, bool with_example) {
    field_reader::data_file file("sparsmat.dat");
    program_pictures pictures = draw_sparse_run(file, own, walked_through);
    if (!with_example) {
        return pictures;
    }
    pictures.album.push_back(draw_search_comparison(
        "the example with repeated rows",
        std::span(repeated_rows_file, sizeof repeated_rows_file - 1), compared, own));
    pictures.legend.push_back({ink::second_list, false, "this page's search, in the comparison"});
    return pictures;
}

}  // namespace pictures
