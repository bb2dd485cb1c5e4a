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

// A value in as few places as it needs, four at most: "-6", "0.5", "0.9208".
std::string short_decimal(double value) {
    std::string text = decimal(value, 4);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// ---- matrix_list ----

std::string position_port(int position) {
    return numbered("p", position);
}

std::string element_name(int row, int column) {
    return numbered("(", row) + ", " + std::to_string(column) + ")";
}

// "0 to 2": the positions of the `count` elements that come before `first` + count.
std::string position_range(int first, int count) {
    return numbered("", first) + " to " + std::to_string(first + count - 1);
}

// A link of the picture from an element of the matrix to its position in storage.
struct stored_link {
    int row;
    int column;
    int position;
    bool now;  // this step's
};

// What one picture of matrix_list shows beside the matrix and the storage, which every
// picture holds.
struct matrix_view {
    std::vector<int> row_of_position;  // the row whose element each position holds, -1 unseen
    std::vector<std::pair<int, int>> marked_elements;
    std::vector<int> marked_positions;
    std::vector<stored_link> links;
};

std::string column_port(int column) {
    return numbered("c", column);
}

std::string row_id(int row) {
    return numbered("row", row);
}

// The matrix a row at a time, each row a table of its own, the rows end to end, and
// under them the storage, one cell a position. Every row stands over the positions
// that hold it (`layout`, the links of the whole run, place it there, unseen where the
// view does not show them), so each link runs straight down from an element to its
// position, and every picture of the run is laid out alike.
picture draw_matrix_view(const numeric::row_major_matrix& matrix, const matrix_view& view,
                         const std::vector<stored_link>& layout, const std::string& caption,
                         std::string words) {
    dot_graph graph(layout::down, caption);
    std::vector<std::string> rows;
    for (int row = 0; row < numeric::matrix_rows; ++row) {
        table_row elements;
        for (int column = 0; column < numeric::matrix_columns; ++column) {
            const bool marked = std::find(view.marked_elements.begin(), view.marked_elements.end(),
                                          std::pair{row, column}) != view.marked_elements.end();
            elements.push_back(
                {element_name(row, column) + "\n" + decimal(matrix.element(row, column), 3),
                 column_port(column), marked ? ink::marked : band(row)});
        }
        graph.table(row_id(row), {{{numbered("row ", row)}}, elements});
        // The rows end to end, each after the one before.
        if (row > 0) {
            graph.edge({row_id(row - 1)}, {row_id(row)}, {.shown = false});
        }
        rows.push_back(row_id(row));
    }
    graph.same_rank(rows);
    // The storage: the positions above, where the links arrive, the elements below.
    const std::span<const double, numeric::matrix_size> storage_elements = matrix.matrix();
    table_row positions{{"position"}};
    table_row storage{{"storage"}};
    for (std::size_t position = 0; position < storage_elements.size(); ++position) {
        const int at = static_cast<int>(position);
        const bool marked = std::find(view.marked_positions.begin(), view.marked_positions.end(),
                                      at) != view.marked_positions.end();
        const int row = view.row_of_position.at(position);
        const ink fill = marked ? ink::marked : row < 0 ? ink::plain : band(row);
        positions.push_back({std::to_string(position), position_port(at), fill});
        storage.push_back({decimal(storage_elements[position], 3), "", fill});
    }
    graph.table("storage", {positions, storage});
    // One edge a link of the run, seen or not, so that every picture is laid out alike.
    for (const stored_link& place : layout) {
        const auto shown =
            std::find_if(view.links.begin(), view.links.end(), [&place](const stored_link& link) {
                return link.row == place.row && link.column == place.column &&
                       link.position == place.position;
            });
        graph.edge(
            {row_id(place.row), column_port(place.column)},
            {"storage", position_port(place.position)},
            shown == view.links.end()
                ? edge_look{.shown = false}
                : edge_look{.kind = "stored_at", .colour = shown->now ? ink::marked : ink::plain});
    }
    return graph.finish(std::move(words));
}

// ---- horner ----

// " + 8" or " − 8": a coefficient as the term that follows a product.
std::string added_term(double coefficient) {
    return (coefficient < 0 ? " − " : " + ") + short_decimal(std::fabs(coefficient));
}

// "the x^2 coefficient": what the coefficient at position `k` multiplies.
std::string power_name(std::int16_t k) {
    return k == 0   ? std::string("the constant term")
           : k == 1 ? std::string("the x coefficient")
                    : numbered("the x^", k) + " coefficient";
}

// The nested form written out, depth 0 innermost: "(((8x + 0)x − 8)x + 0)x + 1".
std::string nested_form(const numeric::nested_polynomial& polynomial) {
    const auto coefficient_at = [&polynomial](std::int16_t n) {
        return polynomial.coefficients()[static_cast<std::size_t>(
            numeric::nested_polynomial::nested_position(n))];
    };
    std::string nested = short_decimal(coefficient_at(0));
    for (std::int16_t n = 1; n <= numeric::polynomial_degree; ++n) {
        std::string wrapped = n == 1 ? nested : "(" + nested + ")";
        wrapped += "x";
        wrapped += added_term(coefficient_at(n));
        nested = wrapped;
    }
    return nested;
}

picture draw_point(const numeric::nested_polynomial& polynomial,
                   const numeric::tabulated_point& point) {
    const std::string x = short_decimal(point.x);
    const std::string form = nested_form(polynomial);
    dot_graph graph(layout::down, "x = " + x + ": " + form + " = " + decimal(point.value, 5));
    std::string words =
        numbered("Point ", point.number) + ", x = " + x + ", nested as " + form + ":";
    for (std::int16_t n = 0; n <= numeric::polynomial_degree; ++n) {
        const auto depth = static_cast<std::size_t>(n);
        const std::int16_t position = numeric::nested_polynomial::nested_position(n);
        const double coefficient = polynomial.coefficients()[static_cast<std::size_t>(position)];
        const std::string level = decimal(point.levels[depth], 4);
        std::string text = numbered("depth ", n) + "\n";
        if (n == 0) {
            text += "the leading coefficient\n" + level;
        } else {
            text += decimal(point.levels[depth - 1], 4) + " × ";
            text += x;
            text += added_term(coefficient) + " = ";
            text += level;
        }
        graph.box(numbered("depth", n), text,
                  n == numeric::polynomial_degree ? ink::marked : ink::plain);
        if (n > 0) {
            graph.edge({numbered("depth", n - 1)}, {numbered("depth", n)},
                       {.kind = "times_x_plus",
                        .label = "× x" + added_term(coefficient) + ", " + power_name(position)});
        }
        words += numbered(" depth ", n) + " gives " + level + ";";
    }
    words.back() = '.';
    words += " The line prints " + decimal(point.value, 5) + ".";
    return graph.finish(words);
}

// ---- sparse_dot ----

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
        return within(position) ? numbered(name, position) : std::string(name) + "_end";
    }
    bool within(std::int16_t position) const {
        return position >= 0 && static_cast<std::size_t>(position) < entries.size();
    }
    const numeric::sparse_entry& at(std::int16_t position) const {
        return entries[static_cast<std::size_t>(position)];
    }
};

// Draws `row` with the entry at `compared` marked, the entries from `unreached` on
// faded (none when it is past the end) and, when `moved`, the move of its cursor from
// there to the next position.
void draw_merge_row(dot_graph& graph, const merge_row& row, std::int16_t compared,
                    std::size_t unreached, bool moved) {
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
                  position == compared ? ink::marked
                  : k >= unreached     ? ink::faded
                                       : ink::plain);
        graph.edge({previous}, {id}, {.kind = "position_order", .shown = false});
        previous = id;
    }
    const std::string end = row.entry_id(static_cast<std::int16_t>(row.entries.size()));
    graph.bare_text(end, std::string("past the end of ") + row.name);
    graph.edge({previous}, {end}, {.kind = "position_order", .shown = false});
    if (moved) {
        const auto next = static_cast<std::int16_t>(compared + 1);
        graph.edge({row.entry_id(compared)}, {row.entry_id(next)},
                   {.kind = "advance",
                    .colour = ink::marked,
                    .label = std::string(row.cursor) +
                             (row.within(next) ? " moves on" : " moves past the end")});
    }
}

// The words for a merge step's move.
const char* move_words(numeric::merge_move move) {
    return move == numeric::merge_move::advance_a   ? "cursor_a moves on"
           : move == numeric::merge_move::advance_b ? "cursor_b moves on"
                                                    : "product added, both move on";
}

// What a merge step's move did, in the past.
const char* moved_words(numeric::merge_move move) {
    return move == numeric::merge_move::advance_a   ? "moved cursor_a on"
           : move == numeric::merge_move::advance_b ? "moved cursor_b on"
                                                    : "added a product and moved both cursors on";
}

// The choice that names a move, as the questions offer it.
const char* move_choice(numeric::merge_move move) {
    return move == numeric::merge_move::advance_a   ? "cursor_a"
           : move == numeric::merge_move::advance_b ? "cursor_b"
                                                    : "both, after the product is added";
}

std::string compared_pair(const merge_row& a, const merge_row& b, std::int16_t position_a,
                          std::int16_t position_b) {
    return numbered("index ", a.at(position_a).index) + " of a with index " +
           std::to_string(b.at(position_b).index) + " of b";
}

// The question asked before step `k` + 1 (from 0) of `steps`, after picture k.
question merge_question(const merge_row& a, const merge_row& b,
                        const std::vector<numeric::merge_step>& steps, std::size_t k) {
    const numeric::merge_step& before = steps[k - 1];
    const numeric::merge_step& next = steps[k];
    const std::string step = numbered("Step ", k + 1);
    if (k == 1) {
        return question{k,
                        false,
                        step + " compares " +
                            compared_pair(a, b, next.position_a, next.position_b) +
                            ". Which cursor moves on?",
                        {move_choice(numeric::merge_move::advance_a),
                         move_choice(numeric::merge_move::advance_b),
                         move_choice(numeric::merge_move::advance_both)},
                        move_choice(next.move),
                        next.move == numeric::merge_move::advance_both
                            ? "The indices are equal: the product of the two values is added to "
                              "the sum and both cursors move on."
                            : "The indices differ: the cursor at the smaller index moves on, since "
                              "its entry can have no partner further on in the other vector."};
    }
    // Which indices the next step compares: the cursors as this step's move left them,
    // among the places that one cursor or both could have reached.
    std::vector<std::string> choices;
    const auto add = [&](std::int16_t position_a, std::int16_t position_b) {
        if (a.within(position_a) && b.within(position_b)) {
            const std::string text = compared_pair(a, b, position_a, position_b);
            if (std::find(choices.begin(), choices.end(), text) == choices.end()) {
                choices.push_back(text);
            }
        }
    };
    const auto one_on = [](std::int16_t position) {
        return static_cast<std::int16_t>(position + 1);
    };
    add(one_on(before.position_a), before.position_b);
    add(before.position_a, one_on(before.position_b));
    add(one_on(before.position_a), one_on(before.position_b));
    return question{k,
                    false,
                    numbered("Which indices does step ", k + 1) + " compare?",
                    choices,
                    compared_pair(a, b, next.position_a, next.position_b),
                    numbered("Step ", k) + " " + moved_words(before.move) +
                        ", so the cursors stand at position " + std::to_string(next.position_a) +
                        " of a and position " + std::to_string(next.position_b) + " of b."};
}

// Why the merge stops where it does, asked before its last step when that step moves a
// cursor past its end while the other vector has entries it never reaches; none
// otherwise (`made` false).
question stop_question(const merge_row& a, const merge_row& b, const numeric::merge_step& last,
                       std::size_t after, bool& made) {
    const bool a_ends = last.move != numeric::merge_move::advance_b &&
                        !a.within(static_cast<std::int16_t>(last.position_a + 1));
    const bool b_ends = last.move != numeric::merge_move::advance_a &&
                        !b.within(static_cast<std::int16_t>(last.position_b + 1));
    made = a_ends != b_ends;
    if (!made) {
        return {};
    }
    const merge_row& ending = a_ends ? a : b;
    const merge_row& other = a_ends ? b : a;
    const std::int16_t ending_at = a_ends ? last.position_a : last.position_b;
    const std::int16_t other_at = a_ends ? last.position_b : last.position_a;
    const auto left = static_cast<std::int16_t>(other.entries.size() - 1);
    made = other_at < left;
    if (!made) {
        return {};
    }
    const std::string ending_index = std::to_string(ending.at(ending_at).index);
    const std::string other_index = std::to_string(other.at(other_at).index);
    const bool equal = last.move == numeric::merge_move::advance_both;
    const std::string right = std::string(ending.cursor) + " passes the end of " + ending.name +
                              ": its last entry, index " + ending_index +
                              (equal ? ", matches " : ", is below ") + other_index +
                              ", and the merge ends when either cursor passes its end";
    std::vector<std::string> choices{
        std::string("a value of 0.0 marks the end of a vector, and the merge stops at it"), right,
        std::string(other.cursor) + " passes the end of " + other.name + " first",
        std::string("an entry whose index is 0 is skipped, whatever its position")};
    std::string explanation =
        numbered("Step ", after + 1) + " compares index " + ending_index + ", the last entry of " +
        ending.name + ", with index " + other_index + " of " + other.name + ": " +
        (equal ? std::string("they are equal, so both cursors move on and ")
               : ending_index + " is the smaller, so ") +
        ending.cursor + " moves past the end of " + ending.name +
        ". The merge runs only while both cursors are within their vectors, so " + other.name +
        numbered("'s entries from position ", other_at + 1) + " on are never compared.";
    if (ending.at(ending_at).value == 0.0) {
        explanation += std::string(" The zero entry of ") + ending.name +
                       " is no end marker: it is compared like any other.";
    }
    if (other.at(left).value == 0.0) {
        explanation += std::string(" The zero entry of ") + other.name +
                       numbered(", at position ", left) +
                       ", could add nothing anyway: its value is 0.0.";
    }
    return question{after,
                    true,
                    std::string("Why does the merge stop before it reaches the last entry of ") +
                        other.name + numbered(", at position ", left) + "?",
                    std::move(choices),
                    right,
                    std::move(explanation)};
}

}  // namespace

program_pictures draw_row_major_matrix(numeric::row_major_matrix& matrix) {
    program_pictures pictures;
    pictures.steps = true;
    matrix_view view;
    view.row_of_position.assign(numeric::matrix_size, -1);
    std::vector<numeric::matrix_step> steps;
    while (const auto step = matrix.next_step()) {
        steps.push_back(*step);
    }
    // Where every row's elements lie, from the rows' records, so that each picture puts
    // the rows in the same places.
    std::vector<stored_link> layout;
    for (const numeric::matrix_step& step : steps) {
        if (const auto* row = std::get_if<numeric::matrix_row>(&step)) {
            for (int column = 0; column < numeric::matrix_columns; ++column) {
                layout.push_back(
                    {row->row, column, row->positions.at(static_cast<std::size_t>(column)), false});
            }
        }
    }
    std::vector<numeric::matrix_step> shown;  // the record of each picture
    std::vector<stored_link> listed;
    for (const numeric::matrix_step& step : steps) {
        std::string printed;
        program_entry::report out(printed);
        numeric::print_step(out, step);
        if (std::holds_alternative<numeric::rows_end>(step)) {
            // The end of the rows closes the last row's line: it goes with that picture.
            pictures.album.back().printed += printed;
            continue;
        }
        view.marked_elements.clear();
        view.marked_positions.clear();
        view.links.clear();
        std::string caption;
        std::string words;
        if (const auto* row = std::get_if<numeric::matrix_row>(&step)) {
            std::string elements;
            for (int column = 0; column < numeric::matrix_columns; ++column) {
                const int position = row->positions.at(static_cast<std::size_t>(column));
                view.row_of_position.at(static_cast<std::size_t>(position)) = row->row;
                view.marked_elements.emplace_back(row->row, column);
                view.marked_positions.push_back(position);
                view.links.push_back({row->row, column, position, true});
                elements += ' ';
                elements += element_name(row->row, column);
                elements += ' ';
                elements += decimal(row->elements.at(static_cast<std::size_t>(column)), 3);
                elements += numbered(" from position ", position) + ";";
            }
            caption = numbered("row ", row->row) + " printed, read from positions " +
                      position_range(row->positions.front(), numeric::matrix_columns);
            words = numbered("The row printout prints row ", row->row) +
                    ", each element read from the storage:" + elements;
            words.back() = '.';
        } else {
            const auto& line = std::get<numeric::listing_line>(step);
            for (stored_link& link : listed) {
                link.now = false;
            }
            const std::string formula =
                numbered("", line.row) + " × " + std::to_string(numeric::matrix_columns) + " + " +
                std::to_string(line.column) + " = " + std::to_string(line.position);
            listed.push_back({line.row, line.column, line.position, true});
            view.links = listed;
            view.marked_elements.emplace_back(line.row, line.column);
            view.marked_positions.push_back(line.position);
            caption = "element " + element_name(line.row, line.column) + " at position " + formula +
                      ", where the walk is";
            words = "The listing line of element " + element_name(line.row, line.column) +
                    ": its position " + formula +
                    ", and the walk through the storage, one "
                    "element a line, is at that position too, where it finds " +
                    decimal(line.element, 3) +
                    ". Every element listed so far is linked to "
                    "its position.";
        }
        pictures.album.push_back(draw_matrix_view(matrix, view, layout, caption, words));
        pictures.album.back().printed = printed;
        shown.push_back(step);
    }
    for (int row = 0; row < numeric::matrix_rows; ++row) {
        pictures.legend.push_back({band(row), false,
                                   numbered("row ", row) + " of the matrix and, once read, the " +
                                       std::to_string(numeric::matrix_columns) +
                                       " positions of the storage that hold it"});
    }
    pictures.legend.push_back(
        {ink::marked, false, "this step's elements and the positions they are read from"});
    pictures.legend.push_back(
        {ink::marked, true, "this step's links: each element to its position in storage"});

    // The questions, each of the step that the next picture shows.
    bool asked_row = false;
    for (std::size_t k = 1; k < shown.size(); ++k) {
        if (const auto* row = std::get_if<numeric::matrix_row>(&shown[k]); row && !asked_row) {
            asked_row = true;
            const int first = row->positions.front();
            pictures.questions.push_back(question{
                k,
                false,
                numbered("Row ", row->row) +
                    " is printed next. From which storage position is "
                    "its first element, " +
                    element_name(row->row, 0) + ", read?",
                {},
                std::to_string(first),
                numbered("The ", row->row) + (row->row == 1 ? " row" : " rows") + " before it" +
                    (row->row == 1 ? " fills" : " fill") + " positions " +
                    position_range(0, first) + ", " + std::to_string(numeric::matrix_columns) +
                    " elements a row, so row " + std::to_string(row->row) + " starts at " +
                    std::to_string(row->row) + " × " + std::to_string(numeric::matrix_columns) +
                    " + 0 = " + std::to_string(first) + "."});
        }
        const auto* line = std::get_if<numeric::listing_line>(&shown[k]);
        if (line == nullptr || line->row != numeric::matrix_rows - 1) {
            continue;
        }
        const int before = line->row * numeric::matrix_columns;
        const std::string rows_before =
            numbered("the ", line->row) + (line->row == 1 ? " row" : " rows") + " before row " +
            std::to_string(line->row) + (line->row == 1 ? " fills" : " fill") + " positions " +
            position_range(0, before);
        if (line->column == 0) {
            pictures.questions.push_back(question{
                k,
                false,
                "The next line lists element " + element_name(line->row, line->column) +
                    ". At which storage position does it lie?",
                {},
                std::to_string(line->position),
                "Row after row, " + std::to_string(numeric::matrix_columns) +
                    " elements a row: " + rows_before + ", so " + element_name(line->row, 0) +
                    " is at " + std::to_string(line->position) + "."});
        } else if (line->column == 1) {
            std::string right =
                "rows lie one after another, " + std::to_string(numeric::matrix_columns) +
                " elements each: " + rows_before + numbered(", and ", line->column) +
                " element of its own row comes before it";
            pictures.questions.push_back(question{
                k,
                true,
                "The next line lists element " + element_name(line->row, line->column) +
                    " at position " + std::to_string(line->row) + " × " +
                    std::to_string(numeric::matrix_columns) + " + " + std::to_string(line->column) +
                    " = " + std::to_string(line->position) + ". Why does it lie there?",
                {"the storage holds the matrix column after column, " +
                     std::to_string(numeric::matrix_rows) + " elements a column",
                 right,
                 std::string("the elements lie in storage in ascending order of their values")},
                right,
                "Row-major storage holds row 0, then row 1, then row 2: " +
                    std::to_string(line->row) + " × " + std::to_string(numeric::matrix_columns) +
                    " = " + std::to_string(before) + " positions come before row " +
                    std::to_string(line->row) + ", then " + std::to_string(line->column) +
                    " more in it. The walk, one element a line, stands at " +
                    std::to_string(line->position) + " too."});
        }
    }
    return pictures;
}

program_pictures draw_nesting(numeric::nested_polynomial& polynomial) {
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {{ink::marked, false,
                        "depth 4: the polynomial's value at the point, the value its line "
                        "prints"}};
    std::vector<numeric::tabulated_point> points;
    while (const auto point = polynomial.next_step()) {
        pictures.album.push_back(draw_point(polynomial, *point));
        program_entry::report out(pictures.album.back().printed);
        numeric::print_point(out, *point);
        points.push_back(*point);
    }
    // The depth of the first question: the first from 2 on that takes in a coefficient
    // other than 0, so that adding before multiplying would give another value.
    std::int16_t depth = numeric::polynomial_degree;
    for (std::int16_t n = 2; n <= numeric::polynomial_degree; ++n) {
        const std::int16_t position = numeric::nested_polynomial::nested_position(n);
        if (polynomial.coefficients()[static_cast<std::size_t>(position)] != 0.0) {
            depth = n;
            break;
        }
    }
    const std::size_t middle = points.size() / 2;
    if (middle >= 1 && middle < points.size()) {
        const numeric::tabulated_point& point = points[middle];
        const auto n = static_cast<std::size_t>(depth);
        const std::int16_t position = numeric::nested_polynomial::nested_position(depth);
        const double coefficient = polynomial.coefficients()[static_cast<std::size_t>(position)];
        const double deeper = point.levels[n - 1];
        const std::string x = short_decimal(point.x);
        const std::string answer = short_decimal(point.levels[n]);
        std::vector<std::pair<double, std::string>> candidates{
            {point.levels[n], answer},
            {(deeper + coefficient) * point.x, short_decimal((deeper + coefficient) * point.x)},
            {deeper + coefficient, short_decimal(deeper + coefficient)},
            {deeper * point.x, short_decimal(deeper * point.x)}};
        std::sort(candidates.begin(), candidates.end());
        std::vector<std::string> choices;
        for (const auto& [value, text] : candidates) {
            if (std::find(choices.begin(), choices.end(), text) == choices.end()) {
                choices.push_back(text);
            }
        }
        const std::string deeper_depth = numbered("depth ", depth - 1);
        pictures.questions.push_back(
            question{middle, false,
                     "At x = " + x + ", " + deeper_depth + " gives " + short_decimal(deeper) +
                         numbered(". What does depth ", depth) + " give?",
                     choices, answer,
                     numbered("Depth ", depth) + " multiplies " + deeper_depth + "'s " +
                         short_decimal(deeper) + " by x first, then adds " + power_name(position) +
                         ": " + short_decimal(deeper) + " × " + x + added_term(coefficient) +
                         " = " + answer + "."});
    }
    if (middle + 1 < points.size()) {
        const numeric::tabulated_point& point = points[middle + 1];
        const auto last = static_cast<std::size_t>(numeric::polynomial_degree);
        const double constant = polynomial.coefficients()[0];
        const std::string right =
            "depth n takes in the coefficient at position 4 − n, so depth 4, the outermost "
            "call, which returns last, takes in position 0";
        pictures.questions.push_back(question{
            middle + 1,
            true,
            "Why does the constant term, " + short_decimal(constant) +
                ", come in last, at depth 4?",
            {std::string("the coefficients are read in storage order, and position 0 is stored "
                         "last"),
             std::string("the smallest coefficient is always added last"), right},
            right,
            "Depth 0 is the leading coefficient, position 4; each depth on the way back takes in "
            "the next lower power, positions 3, 2, 1 and 0. At x = " +
                short_decimal(point.x) + " depth 4 gives " + short_decimal(point.levels[last - 1]) +
                " × " + short_decimal(point.x) + added_term(constant) + " = " +
                short_decimal(point.levels[last]) + "."});
    }
    if (points.size() >= 2) {
        const numeric::tabulated_point& point = points.back();
        if (std::fabs(point.value) < 1e6 && point.value == std::floor(point.value)) {
            std::string levels;
            for (const double level : point.levels) {
                levels += (levels.empty() ? "" : ", ") + short_decimal(level);
            }
            const std::string x = short_decimal(point.x);
            pictures.questions.push_back(question{
                points.size() - 1,
                false,
                "What value does the nested form give at x = " + x + "?",
                {},
                short_decimal(point.value),
                (point.x == 1.0 ? "At x = 1 each × x changes nothing, so the coefficients are "
                                  "simply added up: the depths give "
                                : "The depths give ") +
                    levels + "."});
        }
    }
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
    std::vector<numeric::merge_step> steps;
    numeric::sparse_merge merge(a, b);
    while (const auto taken = merge.next_step()) {
        steps.push_back(*taken);
    }
    std::vector<std::pair<std::int16_t, std::int16_t>> matched;
    double sum_before = 0.0;
    bool faded = false;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const numeric::merge_step& done = steps[k];
        const bool last = k + 1 == steps.size();
        const numeric::sparse_entry& entry_a = row_a.at(done.position_a);
        const numeric::sparse_entry& entry_b = row_b.at(done.position_b);
        const bool added = done.move == numeric::merge_move::advance_both;
        const bool a_moved = done.move != numeric::merge_move::advance_b;
        const bool b_moved = done.move != numeric::merge_move::advance_a;
        // In words, not signs that a page would have to escape.
        const std::string relation =
            entry_a.index < entry_b.index   ? " below " + std::to_string(entry_b.index)
            : entry_a.index > entry_b.index ? " above " + std::to_string(entry_b.index)
                                            : std::string(" in both");
        std::string moves = move_words(done.move);
        if (last) {
            moves += ", and the merge ends";
        }
        const std::string sum = decimal(done.inner_product, 6);
        std::string caption = numbered("step ", k + 1) + ": index " + std::to_string(entry_a.index);
        caption += relation;
        caption += ": ";
        caption += moves;
        dot_graph graph(layout::down, caption);
        // Once the merge has ended, the entries after the two it compared last are
        // never compared: they are faded.
        const auto unreached = [last](std::int16_t position) {
            return last ? static_cast<std::size_t>(position) + 1 : static_cast<std::size_t>(-1);
        };
        const std::size_t unreached_a = unreached(done.position_a);
        const std::size_t unreached_b = unreached(done.position_b);
        faded = faded || unreached_a < a.size() || unreached_b < b.size();
        draw_merge_row(graph, row_a, done.position_a, unreached_a, a_moved);
        draw_merge_row(graph, row_b, done.position_b, unreached_b, b_moved);
        if (added) {
            matched.emplace_back(done.position_a, done.position_b);
        }
        for (const auto& [position_a, position_b] : matched) {
            const bool now = position_a == done.position_a && position_b == done.position_b;
            graph.edge({row_a.entry_id(position_a)}, {row_b.entry_id(position_b)},
                       {.kind = "matched",
                        .colour = now ? ink::marked : ink::plain,
                        .label = factor(row_a.at(position_a).value) + " × " +
                                 factor(row_b.at(position_b).value),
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
        std::string words = numbered("Step ", k + 1) + " of the merge compares position " +
                            std::to_string(done.position_a) + " of a, index " +
                            std::to_string(entry_a.index) + ", with position " +
                            std::to_string(done.position_b) + " of b, index " +
                            std::to_string(entry_b.index) + "; ";
        words += moves;
        words += ". The sum so far is ";
        words += sum;
        words += '.';
        if (last && (unreached_a < a.size() || unreached_b < b.size())) {
            words += " The entries it never reached are faded.";
        }
        // A merge step prints nothing: each picture's `printed` stays empty.
        pictures.album.push_back(graph.finish(words));
        sum_before = done.inner_product;
    }
    if (faded) {
        pictures.legend.push_back(
            {ink::faded, false, "entries the merge never reaches: it ended before them"});
    }
    program_entry::report out(pictures.printed_after);
    numeric::print_inner_product(out, merge.inner_product());

    // Questions at the second and third steps and, at the last, why the merge stops.
    for (std::size_t k = 1; k < steps.size(); ++k) {
        if (k + 1 == steps.size()) {
            bool made = false;
            question why = stop_question(row_a, row_b, steps[k], k, made);
            if (made) {
                pictures.questions.push_back(std::move(why));
                continue;
            }
        }
        if (k <= 2 || k + 1 == steps.size()) {
            pictures.questions.push_back(merge_question(row_a, row_b, steps, k));
        }
    }
    return pictures;
}

}  // namespace pictures
