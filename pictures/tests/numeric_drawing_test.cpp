#include "pictures/numeric_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

using namespace pictures;
using numeric::sparse_entry;

namespace {

std::set<std::string> as_set(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every question stands after a picture that has a next one, in the program's own run;
// it asks something and explains its answer; with choices, each choice stands once and
// the answer is one of them; without, the answer is a whole number to type; a question
// of why always offers choices; no text holds a tab or a line end, which would break
// the line the page reads it from.
void expect_questions_well_formed(const program_pictures& pictures) {
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        EXPECT_GE(asked.after, 1U);
        EXPECT_LT(asked.after, pictures.album.size());
        EXPECT_FALSE(asked.text.empty());
        EXPECT_FALSE(asked.explanation.empty());
        for (const std::string& text : {asked.text, asked.answer, asked.explanation}) {
            EXPECT_EQ(text.find_first_of("\t\n"), std::string::npos) << text;
        }
        if (asked.choices.empty()) {
            EXPECT_FALSE(asked.why);
            ASSERT_FALSE(asked.answer.empty());
            EXPECT_EQ(asked.answer.find_first_not_of("-0123456789", asked.answer[0] == '-' ? 1 : 0),
                      std::string::npos)
                << asked.answer;
        } else {
            EXPECT_EQ(as_set(asked.choices).size(), asked.choices.size());
            EXPECT_EQ(std::count(asked.choices.begin(), asked.choices.end(), asked.answer), 1)
                << asked.answer;
            for (const std::string& choice : asked.choices) {
                EXPECT_EQ(choice.find_first_of("\t\n"), std::string::npos) << choice;
            }
        }
    }
}

// The `after` of each question, with "why" for a question of why, in order.
std::vector<std::string> question_points(const program_pictures& pictures) {
    std::vector<std::string> points;
    for (const question& asked : pictures.questions) {
        points.push_back(std::to_string(asked.after) + (asked.why ? " why" : ""));
    }
    return points;
}

// ---- sparse_dot: one picture a merge step ----

struct merge_step_seen {
    std::int16_t position_a;
    std::int16_t position_b;
    const char* moved;  // "a", "b" or "both"
    const char* sum;    // the sum so far after the step
};

struct merge_case {
    const char* name;
    std::vector<sparse_entry> a;
    std::vector<sparse_entry> b;
    std::vector<merge_step_seen> steps;
    std::vector<std::string> never_reached;  // faded in the last picture
    std::vector<std::string> questions;      // question_points
    const char* report;
    friend void PrintTo(const merge_case& c, std::ostream* out) { *out << c.name; }
};

std::string entry_id(const char* vector, std::int16_t position, std::size_t size) {
    return static_cast<std::size_t>(position) < size ? vector + std::to_string(position)
                                                     : std::string(vector) + "_end";
}

const numeric::sparse_vectors program_vectors;

class MergePictures : public testing::TestWithParam<merge_case> {};

// Each picture holds every entry of both vectors (the index-0 entries among them, as
// entries), marks exactly the two it compares, draws the move of each cursor that
// moved on, thick, to its next entry or past the end, links every pair matched so far
// (this step's thick) and shows the sum so far; the last picture fades exactly the
// entries the merge never compared; the report's line comes after the last.
TEST_P(MergePictures, DrawEveryStepOfTheMerge) {
    const merge_case& c = GetParam();
    const program_pictures pictures = draw_sparse_merge(c.a, c.b);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), c.steps.size());
    std::vector<std::pair<std::string, std::string>> matched;
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        const merge_step_seen& step = c.steps[k];
        const picture& shown = pictures.album[k];
        SCOPED_TRACE(shown.caption);
        EXPECT_EQ(shown.caption.rfind(numbered("step ", k + 1) + ": ", 0), 0U);
        EXPECT_EQ(contains(shown.caption, "the merge ends"), k + 1 == c.steps.size());
        EXPECT_EQ(shown.printed, "");
        const read_picture graph = read_dot(shown.dot);
        std::set<std::string> faded;
        for (const auto& [vector, entries] : {std::pair{"a", &c.a}, std::pair{"b", &c.b}}) {
            for (std::size_t p = 0; p < entries->size(); ++p) {
                const std::string id = vector + std::to_string(p);
                ASSERT_EQ(graph.nodes.count(id), 1U) << id;
                const read_cell& box = graph.nodes.at(id).rows.at(0).at(0);
                EXPECT_EQ(box.text, numbered("position ", p) + "\nindex " +
                                        std::to_string((*entries)[p].index) + "\n" +
                                        decimal((*entries)[p].value, 3))
                    << id;
                if (box.fill == fill_colour(ink::faded)) {
                    faded.insert(id);
                }
            }
            EXPECT_EQ(graph.nodes.count(std::string(vector) + "_end"), 1U);
        }
        EXPECT_EQ(faded,
                  k + 1 == c.steps.size() ? as_set(c.never_reached) : std::set<std::string>{});
        const std::string a_id = entry_id("a", step.position_a, c.a.size());
        const std::string b_id = entry_id("b", step.position_b, c.b.size());
        const bool both = std::string(step.moved) == "both";
        std::set<std::string> marked{a_id, b_id};
        if (both) {
            marked.insert("sum");
            matched.emplace_back(a_id, b_id);
        }
        EXPECT_EQ(as_set(graph.marked_parts()), marked);

        std::set<std::string> moves;
        for (const read_edge& edge : graph.edges_of("advance")) {
            EXPECT_TRUE(edge.marked) << edge.from << " -> " << edge.to;
            moves.insert(edge.from + " -> " + edge.to);
        }
        std::set<std::string> expected_moves;
        const auto next = [](std::int16_t position) {
            return static_cast<std::int16_t>(position + 1);
        };
        if (both || std::string(step.moved) == "a") {
            expected_moves.insert(a_id + " -> " + entry_id("a", next(step.position_a), c.a.size()));
        }
        if (both || std::string(step.moved) == "b") {
            expected_moves.insert(b_id + " -> " + entry_id("b", next(step.position_b), c.b.size()));
        }
        EXPECT_EQ(moves, expected_moves);

        std::vector<std::pair<std::string, std::string>> linked;
        for (const read_edge& edge : graph.edges_of("matched")) {
            linked.emplace_back(edge.from, edge.to);
            EXPECT_EQ(edge.marked, both && edge.from == a_id) << edge.from;
            EXPECT_NE(edge.label.find(" × "), std::string::npos);
        }
        EXPECT_EQ(linked, matched);

        ASSERT_EQ(graph.nodes.count("sum"), 1U);
        const std::string sum_text = graph.nodes.at("sum").rows.at(0).at(0).text;
        EXPECT_EQ(sum_text.rfind("sum so far\n", 0), 0U) << sum_text;
        EXPECT_EQ(sum_text.substr(sum_text.size() - std::string(step.sum).size()), step.sum)
            << sum_text;
        EXPECT_NE(shown.description.find(step.sum), std::string::npos);
    }
    EXPECT_EQ(pictures.printed_after, c.report);
}

// The choice that names what a merge step moved.
std::string move_named(numeric::merge_move move) {
    return move == numeric::merge_move::advance_a   ? "cursor_a"
           : move == numeric::merge_move::advance_b ? "cursor_b"
                                                    : "both, after the product is added";
}

// The questions stand where the case says, and each answer is what the merge itself
// does next, read from a merge of the same vectors run here: the cursor that its next
// step moves, the indices that step compares, and, at the last step, the cursor that
// passes the end of its vector while the other still has entries.
TEST_P(MergePictures, AsksWhatTheNextStepDoes) {
    const merge_case& c = GetParam();
    const program_pictures pictures = draw_sparse_merge(c.a, c.b);
    expect_questions_well_formed(pictures);
    EXPECT_EQ(question_points(pictures), c.questions);
    std::vector<numeric::merge_step> steps;
    numeric::sparse_merge merge(c.a, c.b);
    while (const auto step = merge.next_step()) {
        steps.push_back(*step);
    }
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        ASSERT_LT(asked.after, steps.size());
        const numeric::merge_step& next = steps[asked.after];
        const std::string compared =
            numbered("index ", c.a.at(static_cast<std::size_t>(next.position_a)).index) +
            " of a with index " +
            std::to_string(c.b.at(static_cast<std::size_t>(next.position_b)).index) + " of b";
        if (asked.why) {
            // Asked before the last step, which ends the merge with one cursor.
            EXPECT_EQ(asked.after + 1, steps.size());
            const bool a_ended = static_cast<std::size_t>(merge.cursor_a()) == c.a.size();
            const bool b_ended = static_cast<std::size_t>(merge.cursor_b()) == c.b.size();
            ASSERT_NE(a_ended, b_ended);
            EXPECT_EQ(
                asked.answer.rfind(
                    a_ended ? "cursor_a passes the end of a" : "cursor_b passes the end of b", 0),
                0U)
                << asked.answer;
            EXPECT_TRUE(contains(asked.text, a_ended ? "last entry of b" : "last entry of a"));
        } else if (contains(asked.text, "Which cursor moves on?")) {
            EXPECT_TRUE(contains(asked.text, compared));
            EXPECT_EQ(asked.answer, move_named(next.move));
        } else {
            EXPECT_TRUE(
                contains(asked.text, numbered("Which indices does step ", asked.after + 1)));
            EXPECT_EQ(asked.answer, compared);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MergePictures, testing::Values(
    merge_case{"program_vectors",
               {program_vectors.vector_a.begin(), program_vectors.vector_a.end()},
               {program_vectors.vector_b.begin(), program_vectors.vector_b.end()},
               {{0, 0, "a", "0.000000"}, {1, 0, "b", "0.000000"}, {1, 1, "both", "0.424636"},
                {2, 2, "both", "9.305296"}, {3, 3, "a", "9.305296"}},
               {"b4"}, {"1", "2", "4 why"},
               "Inner product =    9.30530\n"},
    // b's zero entry is compared and b's cursor passes its end; a's zero entry is left
    merge_case{"b_ends_first", {{2.0, 5}, {3.0, 9}, {}}, {{4.0, 5}, {}},
               {{0, 0, "both", "8.000000"}, {1, 1, "b", "8.000000"}},
               {"a2"}, {"1 why"},
               "Inner product =    8.00000\n"},
    // a's zero entry is below every index of b: a ends first, b's zero entry unread
    merge_case{"no_shared_index", {{1.5, 1}, {}}, {{2.5, 2}, {}},
               {{0, 0, "a", "0.000000"}, {1, 0, "a", "0.000000"}},
               {"b1"}, {"1 why"},
               "Inner product =    0.00000\n"},
    // two zero entries meet, and their product adds nothing; both cursors end at once,
    // so nothing is left unreached and there is nothing to ask why of
    merge_case{"negative_product", {{-2.0, 3}, {}}, {{1.0, 1}, {0.5, 3}, {}},
               {{0, 0, "b", "0.000000"}, {0, 1, "both", "-1.000000"}, {1, 2, "both", "-1.000000"}},
               {}, {"1", "2"},
               "Inner product =   -1.00000\n"}), case_name{});
// clang-format on

// The legend names the marks the merge pictures use: the fill and the line, and the
// faded entries the program's merge never reaches.
TEST(MergePictures, LegendNamesTheMarkedFillAndLine) {
    const program_pictures pictures =
        draw_sparse_merge(program_vectors.vector_a, program_vectors.vector_b);
    ASSERT_EQ(pictures.legend.size(), 3U);
    EXPECT_EQ(pictures.legend[0].colour, ink::marked);
    EXPECT_FALSE(pictures.legend[0].line);
    EXPECT_EQ(pictures.legend[1].colour, ink::marked);
    EXPECT_TRUE(pictures.legend[1].line);
    EXPECT_EQ(pictures.legend[2].colour, ink::faded);
    EXPECT_FALSE(pictures.legend[2].line);
}

// The question of the comparison offers only places that the cursors could reach,
// each pair of indices once; the one of the stop names the zero entry it never meets.
TEST(MergePictures, OffersTheReachablePairsAndSaysWhyTheMergeStops) {
    const program_pictures pictures =
        draw_sparse_merge(program_vectors.vector_a, program_vectors.vector_b);
    ASSERT_EQ(pictures.questions.size(), 3U);
    // After step 2 (cursors at 1 and 0, b moved on): a moved, b moved, both moved.
    EXPECT_EQ(pictures.questions[1].choices,
              (std::vector<std::string>{"index 852 of a with index 131 of b",
                                        "index 337 of a with index 337 of b",
                                        "index 852 of a with index 337 of b"}));
    const question& why = pictures.questions[2];
    EXPECT_TRUE(why.why);
    EXPECT_TRUE(contains(why.text, "last entry of b, at position 4"));
    EXPECT_TRUE(contains(why.answer, "index 0, is below 945")) << why.answer;
    EXPECT_TRUE(contains(why.explanation, "from position 4 on are never compared"));
}

// ---- matrix_list: one picture a row of the row printout and one a listing line ----

// The step that picture k of matrix_list shows, from a run of the matrix here: the
// end of the rows goes with the last row.
std::vector<numeric::matrix_step> pictured_steps() {
    numeric::row_major_matrix matrix;
    std::vector<numeric::matrix_step> steps;
    while (const auto step = matrix.next_step()) {
        if (!std::holds_alternative<numeric::rows_end>(*step)) {
            steps.push_back(*step);
        }
    }
    return steps;
}

const std::vector<std::string> matrix_values{"13.775", "28.093", "-4.006", "-3.307", "8.622",
                                             "8.151",  "3.576",  "-1.316", "-0.106"};

// The text of element (row, column) in its row's table.
std::string element_text(int row, int column) {
    return numbered("(", row) + ", " + std::to_string(column) + ")\n" +
           matrix_values.at(static_cast<std::size_t>(row) * 3 + static_cast<std::size_t>(column));
}

// The marks of storage position `position`: its number and its element.
void mark_position(std::set<std::string>& marked, int position) {
    marked.insert(numbered("storage:", position));
    marked.insert("storage:" + matrix_values.at(static_cast<std::size_t>(position)));
}

// Every picture holds the three rows end to end, each a table with its elements in its
// band (but those marked), and the storage's nine positions in order, each number over
// its element. A row's picture marks the row and positions i × 3 to i × 3 + 2, and
// links exactly those, thick; the storage shows the band of every row read so far and
// no other. A listing line's picture marks element (i, j) and position i × 3 + j, and
// links every element listed so far to its position, this line's thick. Each picture
// carries its step's lines; all of them are the report.
TEST(MatrixPictures, ReadEachRowFromItsThirdThenListEveryElementAtItsPosition) {
    numeric::row_major_matrix matrix;
    const program_pictures pictures = draw_row_major_matrix(matrix);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 12U);
    std::string report;
    int rows_read = 0;
    std::vector<std::pair<std::string, std::string>> listed;
    for (std::size_t k = 0; k < pictures.album.size(); ++k) {
        const picture& shown = pictures.album[k];
        SCOPED_TRACE(shown.caption);
        report += shown.printed;
        const read_picture graph = read_dot(shown.dot);
        std::set<std::string> marked;
        std::vector<std::pair<std::string, std::string>> links;
        if (k < 3) {
            const int row = static_cast<int>(k);
            rows_read = row + 1;
            for (int column = 0; column < 3; ++column) {
                marked.insert(numbered("row", row) + ":" + element_text(row, column));
                mark_position(marked, row * 3 + column);
                links.emplace_back(numbered("row", row) + ":" + numbered("c", column),
                                   numbered("p", row * 3 + column));
            }
            EXPECT_EQ(shown.caption, numbered("row ", row) + " printed, read from positions " +
                                         std::to_string(row * 3) + " to " +
                                         std::to_string(row * 3 + 2));
        } else {
            const int position = static_cast<int>(k) - 3;
            const int row = position / 3;
            const int column = position % 3;
            marked.insert(numbered("row", row) + ":" + element_text(row, column));
            mark_position(marked, position);
            listed.emplace_back(numbered("row", row) + ":" + numbered("c", column),
                                numbered("p", position));
            links = listed;
            EXPECT_TRUE(contains(shown.caption, numbered("", row) + " × 3 + " +
                                                    std::to_string(column) + " = " +
                                                    std::to_string(position)))
                << shown.caption;
        }
        EXPECT_EQ(as_set(graph.marked_parts()), marked);
        std::vector<std::pair<std::string, std::string>> drawn;
        for (const read_edge& edge : graph.edges_of("stored_at")) {
            EXPECT_EQ(edge.to, "storage");
            drawn.emplace_back(edge.from + ":" + edge.from_port, edge.to_port);
            const bool now =
                k < 3 || std::pair{edge.from + ":" + edge.from_port, edge.to_port} == listed.back();
            EXPECT_EQ(edge.marked, now) << edge.from << ":" << edge.from_port;
        }
        std::sort(drawn.begin(), drawn.end());
        std::sort(links.begin(), links.end());
        EXPECT_EQ(drawn, links);
        for (int row = 0; row < 3; ++row) {
            const std::vector<read_row>& cells = graph.nodes.at(numbered("row", row)).rows;
            ASSERT_EQ(cells.size(), 2U);
            EXPECT_EQ(cells[0].at(0).text, numbered("row ", row));
            ASSERT_EQ(cells[1].size(), 3U);
            for (int column = 0; column < 3; ++column) {
                const read_cell& cell = cells[1].at(static_cast<std::size_t>(column));
                EXPECT_EQ(cell.text, element_text(row, column));
                EXPECT_EQ(cell.port, numbered("c", column));
                if (!cell.marked) {
                    EXPECT_EQ(cell.fill, fill_colour(band(row)));
                }
            }
        }
        const std::vector<read_row>& storage = graph.nodes.at("storage").rows;
        ASSERT_EQ(storage.size(), 2U);
        ASSERT_EQ(storage[0].size(), 10U);
        ASSERT_EQ(storage[1].size(), 10U);
        EXPECT_EQ(storage[0][0].text, "position");
        EXPECT_EQ(storage[1][0].text, "storage");
        for (int position = 0; position < 9; ++position) {
            SCOPED_TRACE(position);
            const read_cell& number = storage[0].at(static_cast<std::size_t>(position) + 1);
            const read_cell& element = storage[1].at(static_cast<std::size_t>(position) + 1);
            EXPECT_EQ(number.port, numbered("p", position));
            EXPECT_EQ(number.text, std::to_string(position));
            EXPECT_EQ(element.text, matrix_values.at(static_cast<std::size_t>(position)));
            EXPECT_EQ(number.fill, element.fill);
            if (!number.marked) {
                EXPECT_EQ(number.fill, position / 3 < rows_read ? fill_colour(band(position / 3))
                                                                : fill_colour(ink::plain));
            }
        }
    }
    EXPECT_EQ(pictures.album[0].printed, "\n  13.775  28.093  -4.006");
    EXPECT_EQ(pictures.album[2].printed, "\n   3.576  -1.316  -0.106\n\n");
    EXPECT_EQ(pictures.album[11].printed, "   2  2     8    -0.106\n");
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 14);
    EXPECT_EQ(report.rfind("\n  13.775  28.093  -4.006\n", 0), 0U);
    EXPECT_EQ(pictures.printed_after, "");
    ASSERT_EQ(pictures.legend.size(), 5U);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(pictures.legend.at(static_cast<std::size_t>(row)).colour, band(row));
    }
}

// The questions: where row 1 is read from, where element (2, 0) lies, and why (2, 1)
// lies where it does; each answer is the position the next step's own record gives.
TEST(MatrixPictures, AsksWhereTheNextElementLies) {
    numeric::row_major_matrix matrix;
    const program_pictures pictures = draw_row_major_matrix(matrix);
    expect_questions_well_formed(pictures);
    EXPECT_EQ(question_points(pictures), (std::vector<std::string>{"1", "9", "10 why"}));
    const std::vector<numeric::matrix_step> steps = pictured_steps();
    ASSERT_EQ(steps.size(), pictures.album.size());
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        const numeric::matrix_step& next = steps.at(asked.after);
        if (const auto* row = std::get_if<numeric::matrix_row>(&next)) {
            EXPECT_TRUE(contains(asked.text, numbered("Row ", row->row)));
            EXPECT_EQ(asked.answer, std::to_string(row->positions[0]));
            continue;
        }
        const auto& line = std::get<numeric::listing_line>(next);
        const std::string element =
            numbered("element (", line.row) + ", " + std::to_string(line.column) + ")";
        EXPECT_TRUE(contains(asked.text, element)) << element;
        if (!asked.why) {
            EXPECT_EQ(asked.answer, std::to_string(line.position));
        } else {
            // The row-major reason, with this element's numbers.
            EXPECT_TRUE(contains(asked.answer, numbered("the ", line.row) + " rows before row " +
                                                   std::to_string(line.row) +
                                                   " fill positions 0 to " +
                                                   std::to_string(line.row * 3 - 1)))
                << asked.answer;
            EXPECT_TRUE(
                contains(asked.answer, numbered("and ", line.column) + " element of its own row"))
                << asked.answer;
            EXPECT_TRUE(contains(asked.explanation, numbered("stands at ", line.position)));
        }
    }
}

// ---- horner: one picture a point of the table ----

// The nesting worked out here, as the program's recursion should do it: depth 0 the
// leading coefficient, each depth below times x plus the next lower coefficient.
std::vector<double> nesting_at(double x) {
    const std::vector<double> from_the_top{8.0, 0.0, -8.0, 0.0, 1.0};
    std::vector<double> levels{from_the_top[0]};
    for (std::size_t n = 1; n < from_the_top.size(); ++n) {
        levels.push_back(levels.back() * x + from_the_top[n]);
    }
    return levels;
}

// Eleven pictures, one a point 0, 0.1, ..., 1: one box a depth, each with the depth's
// value to four places and the deeper value it multiplies by x; each linked to the
// next by "× x", the coefficient and the power it belongs to (positions 3, 2, 1, 0:
// the constant term last); depth 4 marked and its value in the caption as the line
// prints it; each picture carries its point's line.
TEST(NestingPictures, ShowEveryDepthOfEveryPoint) {
    const std::vector<std::string> terms{"", " + 0", " − 8", " + 0", " + 1"};
    const std::vector<std::string> powers{"", "the x^3 coefficient", "the x^2 coefficient",
                                          "the x coefficient", "the constant term"};
    numeric::nested_polynomial polynomial;
    const program_pictures pictures = draw_nesting(polynomial);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 11U);
    std::string report;
    for (std::size_t k = 0; k < pictures.album.size(); ++k) {
        const picture& shown = pictures.album[k];
        SCOPED_TRACE(shown.caption);
        report += shown.printed;
        const double x = static_cast<double>(k) * 0.1;
        const std::vector<double> levels = nesting_at(x);
        const read_picture graph = read_dot(shown.dot);
        for (std::size_t n = 0; n < levels.size(); ++n) {
            const std::string id = numbered("depth", n);
            SCOPED_TRACE(id);
            ASSERT_EQ(graph.nodes.count(id), 1U);
            const std::string text = graph.nodes.at(id).rows.at(0).at(0).text;
            EXPECT_EQ(text.rfind(numbered("depth ", n) + "\n", 0), 0U) << text;
            const std::string tail = n == 0 ? "the leading coefficient\n" + decimal(levels[0], 4)
                                            : terms[n] + " = " + decimal(levels[n], 4);
            EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << text;
            if (n > 0) {
                EXPECT_TRUE(contains(text, decimal(levels[n - 1], 4) + " × ")) << text;
            }
        }
        const std::vector<read_edge> links = graph.edges_of("times_x_plus");
        ASSERT_EQ(links.size(), 4U);
        for (std::size_t n = 1; n < levels.size(); ++n) {
            EXPECT_EQ(links[n - 1].from, numbered("depth", n - 1));
            EXPECT_EQ(links[n - 1].to, numbered("depth", n));
            EXPECT_EQ(links[n - 1].label, "× x" + terms[n] + ", " + powers[n]);
        }
        EXPECT_EQ(graph.marked_parts(), std::vector<std::string>{"depth4"});
        char line[32];
        std::snprintf(line, sizeof line, "%10.5f%10.5f\n", x, levels[4]);
        EXPECT_EQ(shown.printed, line);
        EXPECT_TRUE(contains(shown.caption, decimal(levels[4], 5)));
    }
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 11);
    EXPECT_TRUE(contains(report, "   0.50000  -0.50000\n"));
    EXPECT_EQ(pictures.printed_after, "");
}

// The questions: the value of depth 2 at 0.5, why the constant term comes last, and
// the value at 1, each answer the value that the next point's own record holds.
TEST(NestingPictures, AsksForTheNextValueOfTheNesting) {
    numeric::nested_polynomial polynomial;
    const program_pictures pictures = draw_nesting(polynomial);
    expect_questions_well_formed(pictures);
    EXPECT_EQ(question_points(pictures), (std::vector<std::string>{"5", "6 why", "10"}));
    numeric::nested_polynomial run;
    std::vector<numeric::tabulated_point> points;
    while (const auto point = run.next_step()) {
        points.push_back(*point);
    }
    ASSERT_EQ(points.size(), pictures.album.size());
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        const numeric::tabulated_point& next = points.at(asked.after);
        if (asked.why) {
            EXPECT_TRUE(contains(asked.answer, "position 4 − n")) << asked.answer;
            // Its working at the next point: the constant term added to depth 3's product.
            EXPECT_EQ(next.levels[4], next.levels[3] * next.x + 1.0);
            EXPECT_TRUE(contains(asked.explanation, " + 1 = ")) << asked.explanation;
        } else if (contains(asked.text, "depth 2")) {
            EXPECT_TRUE(contains(asked.text, "x = 0.5"));
            EXPECT_EQ(std::strtod(asked.answer.c_str(), nullptr), next.levels[2]);
            EXPECT_EQ(next.levels[2], -6.0);
        } else {
            EXPECT_TRUE(contains(asked.text, "x = 1"));
            EXPECT_EQ(std::strtod(asked.answer.c_str(), nullptr), next.value);
            EXPECT_EQ(asked.answer, "1");
        }
    }
    // The depth question offers the slips that adding before multiplying, leaving out x
    // and leaving out the coefficient make, in ascending order.
    EXPECT_EQ(pictures.questions.at(0).choices, (std::vector<std::string>{"-6", "-4", "-2", "2"}));
}

}  // namespace
