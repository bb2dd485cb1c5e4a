#include "pictures/numeric_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace pictures;
using numeric::sparse_entry;

namespace {

std::set<std::string> as_set(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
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
// (this step's thick) and shows the sum so far; the report's line comes after the last.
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
        EXPECT_EQ(shown.printed, "");
        const read_picture graph = read_dot(shown.dot);
        for (const auto& [vector, entries] : {std::pair{"a", &c.a}, std::pair{"b", &c.b}}) {
            for (std::size_t p = 0; p < entries->size(); ++p) {
                const std::string id = vector + std::to_string(p);
                ASSERT_EQ(graph.nodes.count(id), 1U) << id;
                EXPECT_EQ(graph.nodes.at(id).rows.at(0).at(0).text,
                          numbered("position ", p) + "\nindex " +
                              std::to_string((*entries)[p].index) + "\n" +
                              decimal((*entries)[p].value, 3))
                    << id;
            }
            EXPECT_EQ(graph.nodes.count(std::string(vector) + "_end"), 1U);
        }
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

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MergePictures, testing::Values(
    merge_case{"program_vectors",
               {program_vectors.vector_a.begin(), program_vectors.vector_a.end()},
               {program_vectors.vector_b.begin(), program_vectors.vector_b.end()},
               {{0, 0, "a", "0.000000"}, {1, 0, "b", "0.000000"}, {1, 1, "both", "0.424636"},
                {2, 2, "both", "9.305296"}, {3, 3, "a", "9.305296"}},
               "Inner product =    9.30530\n"},
    // b's zero entry is compared and b's cursor passes its end; a's zero entry is left
    merge_case{"b_ends_first", {{2.0, 5}, {3.0, 9}, {}}, {{4.0, 5}, {}},
               {{0, 0, "both", "8.000000"}, {1, 1, "b", "8.000000"}},
               "Inner product =    8.00000\n"},
    // a's zero entry is below every index of b: a ends first, b's zero entry unread
    merge_case{"no_shared_index", {{1.5, 1}, {}}, {{2.5, 2}, {}},
               {{0, 0, "a", "0.000000"}, {1, 0, "a", "0.000000"}},
               "Inner product =    0.00000\n"},
    // two zero entries meet, and their product adds nothing
    merge_case{"negative_product", {{-2.0, 3}, {}}, {{1.0, 1}, {0.5, 3}, {}},
               {{0, 0, "b", "0.000000"}, {0, 1, "both", "-1.000000"}, {1, 2, "both", "-1.000000"}},
               "Inner product =   -1.00000\n"}), case_name{});
// clang-format on

// The legend names both marks the merge pictures use, the fill and the line.
TEST(MergePictures, LegendNamesTheMarkedFillAndLine) {
    const program_pictures pictures =
        draw_sparse_merge(program_vectors.vector_a, program_vectors.vector_b);
    ASSERT_EQ(pictures.legend.size(), 2U);
    EXPECT_EQ(pictures.legend[0].colour, ink::marked);
    EXPECT_FALSE(pictures.legend[0].line);
    EXPECT_EQ(pictures.legend[1].colour, ink::marked);
    EXPECT_TRUE(pictures.legend[1].line);
}

// ---- matrix_list: one view of the matrix and its storage ----

struct element_case {
    int row;
    int column;
    int position;
    const char* value;
};

// Every element stands in the band of its row and is linked, once, to the storage
// position i × 3 + j, which holds the same value in the same band; the storage shows
// all nine positions in order; the view carries the whole report.
TEST(MatrixPicture, LinksEveryElementToItsPositionInStorage) {
    // clang-format off
    const std::vector<element_case> elements{
        {0, 0, 0, "13.775"}, {0, 1, 1, "28.093"}, {0, 2, 2, "-4.006"},
        {1, 0, 3, "-3.307"}, {1, 1, 4, "8.622"},  {1, 2, 5, "8.151"},
        {2, 0, 6, "3.576"},  {2, 1, 7, "-1.316"}, {2, 2, 8, "-0.106"}};
    // clang-format on
    numeric::row_major_matrix matrix;
    const program_pictures pictures = draw_row_major_matrix(matrix);
    EXPECT_FALSE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 1U);
    const read_picture graph = read_dot(pictures.album[0].dot);
    const std::vector<read_edge> links = graph.edges_of("stored_at");
    EXPECT_EQ(links.size(), elements.size());
    for (const element_case& e : elements) {
        const std::string port = numbered("r", e.row) + "c" + std::to_string(e.column);
        SCOPED_TRACE(port);
        EXPECT_EQ(graph.cell_at("matrix", port).text, e.value);
        const auto link = std::find_if(links.begin(), links.end(), [&](const read_edge& edge) {
            return edge.from == "matrix" && edge.from_port == port;
        });
        ASSERT_NE(link, links.end());
        EXPECT_EQ(std::count_if(links.begin(), links.end(),
                                [&](const read_edge& edge) { return edge.from_port == port; }),
                  1);
        EXPECT_EQ(link->to, "storage");
        EXPECT_EQ(link->to_port, numbered("p", e.position));
        EXPECT_EQ(graph.cell_at("storage", link->to_port).text,
                  numbered("position ", e.position) + "\n" + e.value);
    }
    ASSERT_EQ(graph.nodes.at("storage").rows.size(), 1U);
    EXPECT_EQ(graph.nodes.at("storage").rows[0].size(), 1 + elements.size());
    EXPECT_TRUE(graph.marked_parts().empty());
    EXPECT_EQ(pictures.legend.size(), 3U);
    const std::string& printed = pictures.album[0].printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 14);
    EXPECT_EQ(printed.rfind("\n  13.775  28.093  -4.006\n", 0), 0U);
    EXPECT_NE(printed.find("   2  2     8    -0.106\n"), std::string::npos);
    EXPECT_EQ(pictures.printed_after, "");
}

// ---- horner: one view of the nesting at one point ----

struct nesting_case {
    const char* name;
    double x;
    std::vector<std::string> values;  // nested_value at depths 0 to 4, four places
    const char* caption_value;        // depth 4 as the report prints it
    friend void PrintTo(const nesting_case& c, std::ostream* out) { *out << c.name; }
};

class NestingPicture : public testing::TestWithParam<nesting_case> {};

// One box a depth, each linked to the next by "× x" and the coefficient it takes in
// (positions 3, 2, 1, 0: + 0, − 8, + 0, + 1), each with its value; the value at depth
// 4 marked and in the caption; the view carries horner's whole report.
TEST_P(NestingPicture, ShowsEveryDepthAndItsCoefficient) {
    const nesting_case& c = GetParam();
    const std::vector<std::string> terms{"", " + 0", " − 8", " + 0", " + 1"};
    numeric::nested_polynomial polynomial;
    const program_pictures pictures = draw_nesting(polynomial, c.x);
    EXPECT_FALSE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 1U);
    const read_picture graph = read_dot(pictures.album[0].dot);
    for (std::size_t n = 0; n < c.values.size(); ++n) {
        const std::string id = numbered("depth", n);
        SCOPED_TRACE(id);
        ASSERT_EQ(graph.nodes.count(id), 1U);
        const std::string text = graph.nodes.at(id).rows.at(0).at(0).text;
        EXPECT_EQ(text.rfind(numbered("depth ", n) + "\n", 0), 0U) << text;
        const std::string tail =
            n == 0 ? "leading coefficient " + c.values[0] : terms[n] + " = " + c.values[n];
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << text;
        if (n > 0) {
            EXPECT_NE(text.find(c.values[n - 1] + " × "), std::string::npos) << text;
        }
    }
    const std::vector<read_edge> links = graph.edges_of("times_x_plus");
    ASSERT_EQ(links.size(), 4U);
    for (std::size_t n = 1; n < c.values.size(); ++n) {
        EXPECT_EQ(links[n - 1].from, numbered("depth", n - 1));
        EXPECT_EQ(links[n - 1].to, numbered("depth", n));
        EXPECT_EQ(links[n - 1].label, "× x" + terms[n]);
    }
    EXPECT_EQ(graph.marked_parts(), std::vector<std::string>{"depth4"});
    EXPECT_NE(pictures.album[0].caption.find(c.caption_value), std::string::npos);
    const std::string& printed = pictures.album[0].printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 11);
    EXPECT_NE(printed.find("   0.50000  -0.50000\n"), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NestingPicture, testing::Values(
    nesting_case{"at_the_report_point_0_5", 0.5,
                 {"8.0000", "4.0000", "-6.0000", "-3.0000", "-0.5000"}, "-0.50000"},
    nesting_case{"at_2", 2.0, {"8.0000", "16.0000", "24.0000", "48.0000", "97.0000"}, "97.00000"},
    nesting_case{"at_0", 0.0, {"8.0000", "0.0000", "-8.0000", "0.0000", "1.0000"}, "1.00000"}),
    case_name{});
// clang-format on

}  // namespace
