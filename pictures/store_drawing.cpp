#include "pictures/store_drawing.hpp"

#include "program_entry/report.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pictures {

using sparse_matrix::element_lookup;
using sparse_matrix::entry_count;
using sparse_matrix::matrix_order;
using sparse_matrix::position_range;
using sparse_matrix::positions_read;
using sparse_matrix::read_context;
using sparse_matrix::read_purpose;
using sparse_matrix::search_variant;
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

// "row 2 < 6", "row 6 > 3" or "row 2 = 2": the row read at position k against row i.
std::string comparison_text(const sparse_store& store, std::int16_t k, std::int16_t i) {
    const std::int16_t there = store.entry_row[k];
    const char* relation = there < i ? " < " : there > i ? " > " : " = ";
    return numbered("row ", there) + relation + std::to_string(i);
}

// "row 6 = 6" when position k holds row i, else "row 2, not 3".
std::string matched(const sparse_store& store, std::int16_t k, std::int16_t i) {
    const std::int16_t there = store.entry_row[k];
    if (there == i) {
        return numbered("row ", there) + " = " + std::to_string(i);
    }
    return numbered("row ", there) + numbered(", not ", i);
}

// The lines of `text` run on into one, each break a "; ", for the words of a picture
// and the questions.
std::string running_on(std::string_view text) {
    std::string line;
    for (const char character : text) {
        line += character == '\n' ? std::string("; ") : std::string(1, character);
    }
    return line;
}

// "(6, 8, 9)": the arguments of a call of the recursive search.
std::string call_text(std::int16_t i, std::int16_t lower, std::int16_t upper) {
    return numbered("(", i) + numbered(", ", lower) + numbered(", ", upper) + ")";
}

// What read n of `lookup` did, in lines: for a binary search the bounds it was made
// between (the call, for the recursive search), why it read there, then what the row it
// read made the search do next; for the scan its range and the position read, then
// what the row there made it do. Worked out from the read's context and the row at that
// position, which the search left as it was.
std::string read_step_text(const sparse_store& store, const element_lookup& lookup,
                           search_variant search, int n) {
    const auto at = static_cast<std::size_t>(n);
    const std::int16_t k = lookup.read.in_order[at];
    const read_context& why = lookup.read.context[at];
    const std::int16_t i = lookup.i;
    const bool hit = store.entry_row[k] == i;
    const std::string bounds =
        search == search_variant::recursive
            ? "call " + call_text(i, why.lower, why.upper)
            : numbered("lower ", why.lower) + numbered(", upper ", why.upper);
    switch (why.purpose) {
    case read_purpose::midpoint: {
        const std::string mid = numbered("mid (", why.lower) + numbered(" + ", why.upper) +
                                numbered(") / 2 = ", k) + "\n" + comparison_text(store, k, i) +
                                ", so ";
        const std::int16_t there = store.entry_row[k];
        const std::int16_t lower = there <= i ? k : why.lower;
        const std::int16_t upper = there >= i ? k : why.upper;
        std::string next;
        if (search == search_variant::recursive) {
            next = "it calls " + call_text(i, lower, upper);
        } else if (there == i) {
            next = numbered("lower = upper = ", k);
        } else {
            next = there < i ? numbered("lower = ", k) : numbered("upper = ", k);
        }
        return bounds + "\n" + mid + next;
    }
    case read_purpose::upper_end: {
        const std::string test = bounds + "\nat most one apart: test upper " + std::to_string(k) +
                                 "\n" + matched(store, k, i);
        if (search == search_variant::recursive) {
            return test + (hit ? numbered(", so it returns ", k) : ": on to the lower end");
        }
        return test + (hit ? numbered(", so found = ", k) : ": found stays 0");
    }
    case read_purpose::lower_end: {
        const std::string test =
            bounds + "\nthen test lower " + std::to_string(k) + "\n" + matched(store, k, i);
        if (search == search_variant::recursive) {
            return test + (hit ? numbered(", so it returns ", k) : ": it returns 0");
        }
        // The upper end was tested just before, at the same bounds.
        const int before = store.entry_row[why.upper] == i ? why.upper : 0;
        if (hit) {
            return test + numbered(", so found = ", k) +
                   (before != 0 && before != k ? numbered(" over ", before) : "");
        }
        return test + numbered(": found stays ", before);
    }
    case read_purpose::next_position:
        break;
    }
    const std::string step = numbered("range ", why.lower) + numbered(" to ", why.upper) +
                             numbered(": k = ", k) + "\n" + matched(store, k, i);
    if (hit) {
        return step + numbered(", so it returns ", k);
    }
    return step + (k < why.upper ? numbered(": on to ", k + 1) : ": the last, it returns 0");
}

// " Read 1: ... . Read 2: ... .": the first `reads` reads of `lookup` as the rows of its
// picture give them, run on.
std::string reads_account(const sparse_store& store, const element_lookup& lookup,
                          search_variant search, int reads) {
    std::string account;
    for (int n = 0; n < reads; ++n) {
        account += numbered(" Read ", n + 1) + ": " +
                   running_on(read_step_text(store, lookup, search, n)) + ".";
    }
    return account;
}

// The marks of position k in the row of read n: which bound stands there and whether
// the read is at it; for the scan, its range's first and last and the position read.
std::string bound_marks(const element_lookup& lookup, search_variant search, int n, int k) {
    const auto at = static_cast<std::size_t>(n);
    const read_context& why = lookup.read.context[at];
    const bool read_here = lookup.read.in_order[at] == k;
    std::vector<std::string> marks;
    if (search == search_variant::linear) {
        if (k == why.lower) {
            marks.emplace_back("first");
        }
        if (k == why.upper) {
            marks.emplace_back("last");
        }
        if (read_here) {
            marks.emplace_back("k");
        }
    } else {
        if (k == why.lower) {
            marks.emplace_back("lower");
        }
        if (k == why.upper) {
            marks.emplace_back("upper");
        }
        if (read_here && why.purpose == read_purpose::midpoint) {
            marks.emplace_back("mid");
        }
    }
    std::string text;
    for (const std::string& mark : marks) {
        text += (text.empty() ? "" : "\n") + mark;
    }
    return text;
}

// Whether position k is still among those the search may answer at read n: between a
// binary search's bounds, or in the part of the scan's range not yet passed.
bool still_searched(const element_lookup& lookup, search_variant search, int n, int k) {
    const auto at = static_cast<std::size_t>(n);
    const read_context& why = lookup.read.context[at];
    const int from = search == search_variant::linear ? lookup.read.in_order[at] : why.lower;
    return from <= k && k <= why.upper;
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
    // The column's positions and one on each side, to show where the column ends; all
    // of them for an empty column.
    const bool empty = range.last < range.first;
    const int from = empty ? 1 : std::max(range.first - 1, 1);
    const int to = empty ? entry_count : std::min(range.last + 1, entry_count);
    for (int k = from; k <= to; ++k) {
        const ink fill = holds(range, k) ? band(lookup.j - 1) : ink::faded;
        const bool read = !reads_of(lookup.read, k).empty();
        positions.push_back({std::to_string(k), position_port(k), fill});
        rows.push_back(
            {std::to_string(store.entry_row[k]), numbered("r", k), read ? ink::marked : fill});
        values.push_back({decimal(store.entry_value[k], 1), "", fill});
    }
    // The steps of the search stand in a last column; the rows of the arrays leave it
    // empty.
    positions.push_back({"the search, read by read"});
    rows.push_back({});
    values.push_back({});
    std::vector<table_row> table = {positions, rows, values};

    // One row a read, in the order made, a position read again in a row of its own:
    // the bounds as they stood, the position read, and what the search did next.
    for (int n = 0; n < lookup.read.count; ++n) {
        const std::string number = std::to_string(n + 1);
        table_row line{{"read " + number, "read" + number}};
        for (int k = from; k <= to; ++k) {
            const bool read_here = lookup.read.in_order[static_cast<std::size_t>(n)] == k;
            const ink fill = read_here                                  ? ink::marked
                             : still_searched(lookup, own.search, n, k) ? band(lookup.j - 1)
                                                                        : ink::faded;
            line.push_back({bound_marks(lookup, own.search, n, k),
                            "p" + number + "_" + std::to_string(k), fill});
        }
        line.push_back({read_step_text(store, lookup, own.search, n), "why" + number});
        table.push_back(std::move(line));
    }
    graph.table("entries", table);
    if (lookup.position != 0) {
        graph.box("answer",
                  numbered("found at position ", lookup.position) + "\nprints " +
                      decimal(lookup.value, 1),
                  ink::marked);
        // From the position found, in the row of the last read.
        graph.edge({"entries", numbered("p", lookup.read.count) + numbered("_", lookup.position)},
                   {"answer"}, {.kind = "found", .colour = ink::marked});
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
    words += ": " + reads_count(lookup.read.count) + "." +
             reads_account(store, lookup, own.search, lookup.read.count) + " It " +
             finding_text(lookup) + ".";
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

// Why a search reads where it does, as the questions offer it, one a purpose in the
// order of read_purpose: exactly one of them is the reason for any read.
constexpr char read_reasons[][96] = {
    "it lies midway between the search's two bounds, which are more than one apart",
    "the search's bounds are at most one apart, and it tests the upper one first",
    "the search's bounds are at most one apart, and it tests the lower one after the upper",
    "it reads the column's positions in turn from the first, and none before held the row",
};

const char* read_reason(read_purpose purpose) {
    return read_reasons[static_cast<std::size_t>(purpose)];
}

// "row 2 of column 4 (positions 7 to 9)".
std::string lookup_asked(const sparse_store& store, const element_lookup& lookup) {
    return numbered("row ", lookup.i) + numbered(" of column ", lookup.j) + " (" +
           range_text(store.column_positions(lookup.j)) + ")";
}

// The read of `lookup` a question of why asks about: for a binary search the first end
// read after a midpoint, where the halving stops, or else its first read; for the scan
// its last, where it stops.
// REQUIRES: the lookup read at least once.
int read_to_explain(const element_lookup& lookup, search_variant search) {
    if (search == search_variant::linear) {
        return lookup.read.count - 1;
    }
    for (int n = 1; n < lookup.read.count; ++n) {
        const auto at = static_cast<std::size_t>(n);
        if (lookup.read.context[at - 1].purpose == read_purpose::midpoint &&
            lookup.read.context[at].purpose != read_purpose::midpoint) {
            return n;
        }
    }
    return 0;
}

// The question asked just before the picture of `lookup`, the `turn`-th lookup shown
// (from 0), after picture `after`: in turn how many reads the lookup makes, which
// position it finds, and why it makes one of its reads where it does. The answers are
// the lookup's own record; where a column has no position to choose from, or the lookup
// no read to explain, the question is the number of reads.
question lookup_question(const sparse_store& store, const element_lookup& lookup,
                         const named_search& own, std::size_t turn, std::size_t after) {
    const position_range range = store.column_positions(lookup.j);
    const std::string asked = lookup_asked(store, lookup);
    const std::string account = reads_account(store, lookup, own.search, lookup.read.count);
    const std::string ending = " It " + finding_text(lookup) + ".";
    question next;
    next.after = after;
    if (turn % 3 == 1 && range.first <= range.last) {
        next.text = std::string("Which position will ") + own.name + " find for " + asked + "?";
        for (int k = range.first; k <= range.last; ++k) {
            next.choices.push_back(numbered("position ", k));
        }
        next.choices.emplace_back("none: 0.0 is printed");
        next.answer =
            lookup.position != 0 ? numbered("position ", lookup.position) : next.choices.back();
        next.explanation = "It " + finding_text(lookup) + "." + account;
        return next;
    }
    if (turn % 3 == 2 && lookup.read.count > 0) {
        const int n = read_to_explain(lookup, own.search);
        const auto at = static_cast<std::size_t>(n);
        next.why = true;
        next.text = "Looking up " + asked + ", " + own.name + " makes its " + ordinal(n + 1) +
                    numbered(" read at position ", lookup.read.in_order[at]) + ". Why there?";
        for (const char* reason : read_reasons) {
            next.choices.emplace_back(reason);
        }
        next.answer = read_reason(lookup.read.context[at].purpose);
        next.explanation = reads_account(store, lookup, own.search, n + 1).substr(1);
        return next;
    }
    next.text = std::string("How many times will ") + own.name + " read entry_row to look up " +
                asked + "?";
    next.answer = std::to_string(lookup.read.count);
    next.explanation = reads_count(lookup.read.count) + "." + account + ending;
    return next;
}

// The question asked just before the matrix: how often the 36 lookups read entry_row.
question total_question(const element_lookups& found, const named_search& own, std::size_t after) {
    int total = 0;
    int fewest = entry_count;
    int most = 0;
    for (const auto& row : found) {
        for (const element_lookup& lookup : row) {
            total += lookup.read.count;
            fewest = std::min(fewest, lookup.read.count);
            most = std::max(most, lookup.read.count);
        }
    }
    question asked;
    asked.after = after;
    asked.text = std::string("In all, how many times will the 36 lookups of ") + own.name +
                 " read entry_row, a position read again counted again?";
    asked.answer = std::to_string(total);
    asked.explanation = reads_count(total) + numbered(" in all, from ", fewest) +
                        numbered(" to ", most) +
                        " a lookup: the matrix gives the positions each lookup read.";
    return asked;
}

// Adds `drawn` to the album with what was printed since the picture before.
void add_step(program_pictures& pictures, picture drawn, std::string& printed) {
    drawn.printed = std::exchange(printed, {});
    pictures.album.push_back(std::move(drawn));
}

// Why a search finds a row that its column holds more than once where it does, as the
// question of the example offers it: by a midpoint, by the lower or the upper end, or
// by the scan's first match.
constexpr char tie_reasons[][96] = {
    "a midpoint between its bounds holds the row, so both bounds close on it",
    "the two ends left are tested, upper then lower, and the lower end, tested last, decides",
    "the two ends left are tested, upper first, and the first end that holds the row wins",
    "it reads the positions in turn from the first, and stops at the first that holds the row",
};

// The question of why `own` finds row 2 of column 1 of the example, which holds it at
// more than one position, where it does: the reason taken from the search's record, the
// read that decided (a midpoint that held the row, else the last read of the position
// found). Asked after picture `after`, answered by the comparison; none if the search
// found nothing there.
std::optional<question> tie_question(std::span<const unsigned char> example,
                                     const named_search& own, std::size_t after) {
    field_reader::data_file file("the example with repeated rows", example);
    sparse_store store(file, own.search);
    const element_at at = compared[0];
    const sparse_matrix::search_result found = store.element_index(at.row, at.column);
    const element_lookup lookup{at.row, at.column, found.position,
                                found.position != 0 ? store.entry_value[found.position] : 0.0,
                                found.read};
    if (found.position == 0) {
        return std::nullopt;
    }
    std::size_t reason = 3;
    bool decided = false;
    for (int n = 0; n < found.read.count && !decided; ++n) {
        const auto read = static_cast<std::size_t>(n);
        const std::int16_t k = found.read.in_order[read];
        if (found.read.context[read].purpose == read_purpose::midpoint &&
            store.entry_row[k] == at.row) {
            reason = 0;
            decided = true;
        }
    }
    for (int n = found.read.count - 1; n >= 0 && !decided; --n) {
        const auto read = static_cast<std::size_t>(n);
        if (found.read.in_order[read] == found.position) {
            const read_purpose purpose = found.read.context[read].purpose;
            reason = purpose == read_purpose::lower_end   ? 1
                     : purpose == read_purpose::upper_end ? 2
                                                          : 3;
            decided = true;
        }
    }
    question asked;
    asked.after = after;
    asked.why = true;
    asked.text = "In the example that follows, column " + std::to_string(at.column) + " (" +
                 range_text(store.column_positions(at.column)) + ") holds " +
                 column_rows(store, at.column) + ". Why does " + own.name + " find row " +
                 std::to_string(at.row) + " of column " + std::to_string(at.column) +
                 numbered(" at position ", found.position) + "?";
    for (const char* choice : tie_reasons) {
        asked.choices.emplace_back(choice);
    }
    asked.answer = tie_reasons[reason];
    asked.explanation = std::string(own.name) + " reads " + positions_text(found.read) + "." +
                        reads_account(store, lookup, own.search, found.read.count);
    return asked;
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
    std::size_t turn = 0;
    while (const std::optional<element_lookup> step = store.next_step()) {
        sparse_matrix::print_element(out, *step);
        found[static_cast<std::size_t>(step->i - 1)][static_cast<std::size_t>(step->j - 1)] = *step;
        for (const element_at& at : shown) {
            if (at.row == step->i && at.column == step->j) {
                // Asked after the picture before, answered by this lookup's.
                pictures.questions.push_back(
                    lookup_question(store, *step, own, turn++, pictures.album.size()));
                add_step(pictures, draw_lookup(store, *step, own), printed);
            }
        }
    }
    pictures.questions.push_back(total_question(found, own, pictures.album.size()));
    add_step(pictures, draw_matrix(store, found, own), printed);

    pictures.legend = {
        {ink::band_1, false,
         "columns 1 and 4: their positions, their elements found, and in a read's row the "
         "positions still searched"},
        {ink::band_2, false,
         "columns 2 and 5: their positions, their elements found, and in a read's row the "
         "positions still searched"},
        {ink::band_3, false,
         "columns 3 and 6: their positions, their elements found, and in a read's row the "
         "positions still searched"},
        {ink::marked, false,
         "a position of entry_row that the search read: in the row of entry_row, and in the "
         "row of each read, numbered in the order made"},
        {ink::marked, true, "from the position found to the value printed"},
        {ink::faded, false,
         "outside the column searched, outside the bounds at that read (for the scan, a "
         "position passed), or an element not stored (0.0)"},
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
    const std::span<const unsigned char> example(repeated_rows_file, sizeof repeated_rows_file - 1);
    // Asked after the matrix, answered by the comparison.
    if (std::optional<question> tie = tie_question(example, own, pictures.album.size())) {
        pictures.questions.push_back(std::move(*tie));
    }
    pictures.album.push_back(
        draw_search_comparison("the example with repeated rows", example, compared, own));
    pictures.legend.push_back({ink::second_list, false, "this page's search, in the comparison"});
    return pictures;
}

}  // namespace pictures
