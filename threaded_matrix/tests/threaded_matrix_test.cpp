#include "threaded_matrix/threaded_matrix.hpp"

#include <gtest/gtest.h>

#include "program_entry/program_entry.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace threaded_matrix;

namespace {

struct order_case {
    const char* name;
    std::int16_t new_row, new_column;
    std::int16_t list_row, list_column;
    bool by_row, by_column;
    friend void PrintTo(const order_case& c, std::ostream* out) { *out << c.name; }
};

class MatrixOrder : public testing::TestWithParam<order_case> {};

TEST_P(MatrixOrder, ComparesMajorThenMinorKey) {
    const order_case& c = GetParam();
    matrix_node new_node;
    new_node.row = c.new_row;
    new_node.column = c.new_column;
    matrix_node list_node;
    list_node.row = c.list_row;
    list_node.column = c.list_column;
    EXPECT_EQ(precedes_by_row(new_node, &list_node), c.by_row);
    EXPECT_EQ(precedes_by_column(new_node, &list_node), c.by_column);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MatrixOrder, testing::Values(
    //                                new      list     by row by column
    order_case{"lower_row",           1, 5,    2, 1,    true,  false},
    order_case{"lower_column",        2, 1,    1, 5,    false, true},
    order_case{"both_lower_by_minor", 1, 2,    1, 3,    true,  true},
    order_case{"both_higher_by_minor", 1, 3,   1, 2,    false, false},
    order_case{"both_lower_by_row",   3, 2,    4, 2,    true,  true},
    order_case{"equal_positions",     2, 2,    2, 2,    false, false},   // never precede
    order_case{"signed_comparison",   -1, 0,   1, 0,    true,  true},
    order_case{"extremes",            0, -32768, 0, 32767, true, true}), case_name{});
// clang-format on

TEST(MatrixOrder, EverythingPrecedesTheEndOfAList) {
    matrix_node node;
    EXPECT_TRUE(precedes_by_row(node, nullptr));
    EXPECT_TRUE(precedes_by_column(node, nullptr));
}

std::string value_text(const matrix_node* node) {
    if (node == nullptr) {
        return "none";
    }
    char value[32];
    std::snprintf(value, sizeof value, "%.1f", node->value);
    return value;
}

// The values along one list from `first`, apart by blanks ("1.5 7.0"), at most
// `most` of them; the fixtures give every record its own value, so a value names its
// node.
std::string values_along(const matrix_node* first, matrix_node* matrix_node::*next,
                         std::size_t most = 1000) {
    std::string text;
    for (const matrix_node* node = first; node != nullptr && most > 0; node = node->*next) {
        text += (text.empty() ? "" : " ") + value_text(node);
        --most;
    }
    return text;
}

std::string row_list(const matrix& threaded) {
    return values_along(threaded.first_by_row(), &matrix_node::row_next);
}

std::string column_list(const matrix& threaded) {
    return values_along(threaded.first_by_column(), &matrix_node::column_next);
}

// How the last record of a file goes onto each list: the nodes each walk passes, in
// order, and the node whose link now leads to it ("none": the head) and the node its
// own link leads to ("none": the end).
struct insertion_case {
    const char* name;
    std::string contents;
    std::string row_passed, row_relinked, row_next;
    std::string column_passed, column_relinked, column_next;
    friend void PrintTo(const insertion_case& c, std::ostream* out) { *out << c.name; }
};

class NextStep : public testing::TestWithParam<insertion_case> {};

// A step reads one record, threads it and says how it went onto each list; the walk
// it counts is the list in front of the node, and the links it names as changed are
// the links that now lead to the node and from it.
TEST_P(NextStep, GivesTheWalksAndTheChangedLinks) {
    const insertion_case& c = GetParam();
    field_reader::data_file file("thredmat.dat", bytes_of(c.contents));
    matrix threaded(file);
    const auto records = std::count(c.contents.begin(), c.contents.end(), '\n');
    threaded_record record;
    for (auto k = records; k > 0; --k) {
        const std::optional<matrix_step> step = threaded.next_step();
        ASSERT_TRUE(step.has_value());
        ASSERT_TRUE(std::holds_alternative<threaded_record>(*step));
        record = std::get<threaded_record>(*step);
    }
    const matrix_node* const node = record.node;
    ASSERT_NE(node, nullptr);
    const std::size_t last_line = c.contents.rfind('\n', c.contents.size() - 2) + 1;
    EXPECT_EQ(node->value, std::stod(c.contents.substr(last_line)));

    const struct {
        const list_insertion& insertion;
        const matrix_node* head;
        matrix_node* matrix_node::*next;
        const std::string& passed;
        const std::string& relinked;
        const std::string& next_text;
    } lists[] = {
        {record.by_row, threaded.first_by_row(), &matrix_node::row_next, c.row_passed,
         c.row_relinked, c.row_next},
        {record.by_column, threaded.first_by_column(), &matrix_node::column_next, c.column_passed,
         c.column_relinked, c.column_next},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(&list == &lists[0] ? "row list" : "column list");
        const list_insertion& insertion = list.insertion;
        EXPECT_EQ(values_along(list.head, list.next, insertion.passed), list.passed);
        EXPECT_EQ(value_text(insertion.relinked), list.relinked);
        EXPECT_EQ(value_text(insertion.next), list.next_text);
        // The links named are the list's own: the relinked node's link (or the head)
        // leads to the node, the node's link to `next`, and the node stands right
        // behind the nodes passed.
        EXPECT_EQ(insertion.relinked == nullptr ? list.head : insertion.relinked->*list.next, node);
        EXPECT_EQ(node->*list.next, insertion.next);
        const matrix_node* at = list.head;
        for (std::size_t k = 0; k < insertion.passed && at != nullptr; ++k) {
            EXPECT_EQ(k + 1 == insertion.passed, at == insertion.relinked) << k;
            at = at->*list.next;
        }
        EXPECT_EQ(at, node);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NextStep, testing::Values(
    //                                                       row: passed, relinked, next   column: passed, relinked, next
    insertion_case{"first_record", "2.5 3 4 0 0\n",          "", "none", "none",           "", "none", "none"},
    insertion_case{"bundled_sample_record_4",
                   "4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n7.0 1 2 0 0\n",
                                                             "1.5", "1.5", "2.5",          "2.5 1.5", "1.5", "4.0"},
    insertion_case{"bundled_sample_record_3", "4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n",
                                                             "1.5", "1.5", "4.0",          "", "none", "1.5"},
    insertion_case{"new_head_of_both", "4.0 2 3 0 0\n1.5 1 2 0 0\n",
                                                             "", "none", "4.0",            "", "none", "4.0"},
    insertion_case{"end_of_both", "1.0 1 1 0 0\n2.0 2 2 0 0\n3.0 3 3 0 0\n",
                                                             "1.0 2.0", "2.0", "none",     "1.0 2.0", "2.0", "none"},
    insertion_case{"behind_every_node_of_its_position",
                   "1.0 3 3 0 0\n2.0 3 3 0 0\n9.0 1 3 0 0\n3.0 3 3 0 0\n",
                                                             "9.0 1.0 2.0", "2.0", "none", "9.0 1.0 2.0", "2.0", "none"},
    insertion_case{"head_of_rows_middle_of_columns",
                   "1.0 2 1 0 0\n2.0 3 3 0 0\n3.0 1 2 0 0\n",
                                                             "", "none", "1.0",            "1.0", "1.0", "2.0"},
    insertion_case{"signed_keys", "1.0 1 1 0 0\n2.0 -1 -1 0 0\n3.0 0 -2 0 0\n",
                                                             "2.0", "2.0", "1.0",          "", "none", "2.0"}),
    case_name{});
// clang-format on

// The kinds of the steps of a run, "R" for a record and "L" for the complete lists,
// with what each step printed, as the program prints it.
struct run_result {
    std::string kinds;
    std::string printed;
};

// A run that does not end within `most` steps stops there.
run_result run_of(matrix& threaded, std::size_t most = 100) {
    run_result run;
    program_entry::report out(run.printed);
    while (const std::optional<matrix_step> step = threaded.next_step()) {
        if (run.kinds.size() == most) {
            ADD_FAILURE() << "the run goes on after " << most << " steps";
            break;
        }
        run.kinds += std::holds_alternative<threaded_record>(*step) ? 'R' : 'L';
        print_step(out, threaded, *step);
    }
    return run;
}

struct run_case {
    const char* name;
    std::string contents;
    std::string kinds;
    std::string printed;
    friend void PrintTo(const run_case& c, std::ostream* out) { *out << c.name; }
};

class MatrixRun : public testing::TestWithParam<run_case> {};

// A run threads every record, one step each, then reports the complete lists once,
// and then has no more steps; its print functions give the program's report.
TEST_P(MatrixRun, ThreadsEveryRecordThenReportsTheListsOnce) {
    const run_case& c = GetParam();
    field_reader::data_file file("thredmat.dat", bytes_of(c.contents));
    matrix threaded(file);
    const run_result run = run_of(threaded);
    EXPECT_EQ(run.kinds, c.kinds);
    EXPECT_EQ(run.printed, c.printed);
    EXPECT_FALSE(threaded.next_step().has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MatrixRun, testing::Values(
    run_case{"empty_file", "", "L", "Rows:         Columns:\n\n"},
    run_case{"worked_example", "4.0 2 3 0 0\n1.5 1 2 0 0\n2.5 2 1 0 0\n7.0 1 2 0 0\n", "RRRRL",
             "R  4.0     2   3\n"
             "R  1.5     1   2\n"
             "R  2.5     2   1\n"
             "R  7.0     1   2\n"
             "Rows:         Columns:\n"
             " 1.5  1 2      2.5  2 1\n"
             " 7.0  1 2      1.5  1 2\n"
             " 2.5  2 1      7.0  1 2\n"
             " 4.0  2 3      4.0  2 3\n"
             "\n"},
    run_case{"negative_keys_and_wide_values", "-12.34 -300 7 1 1\n999.96 4 -2 0 0\n", "RRL",
             "R-12.3  -300   7\n"
             "R1000.0     4  -2\n"
             "Rows:         Columns:\n"
             "-12.3-300 7   1000.0  4-2\n"
             "1000.0  4-2    -12.3-300 7\n"
             "\n"},
    run_case{"empty_line_at_start", "\n2.5 2 1 0 0\n", "RL",
             "R  2.5     2   1\n"
             "Rows:         Columns:\n"
             " 2.5  2 1      2.5  2 1\n"
             "\n"}),
    case_name{});
// clang-format on

// Where a file stops: after the records before it, in the middle of the last one.
struct failure_case {
    const char* name;
    std::string contents;
    std::string echoed;  // the echo lines of the records completed
    std::string by_row, by_column;
    friend void PrintTo(const failure_case& c, std::ostream* out) { *out << c.name; }
};

class FailedRecord : public testing::TestWithParam<failure_case> {};

// A fatal condition in the middle of a record leaves both lists as the records before
// it made them, and the matrix whole: it still prints them. The sanitizer build's
// leak check sees the half-read node freed.
TEST_P(FailedRecord, LeavesTheListsOfTheRecordsBefore) {
    const failure_case& c = GetParam();
    field_reader::data_file file("thredmat.dat", bytes_of(c.contents));
    matrix threaded(file);
    std::string echoed;
    program_entry::report out(echoed);
    std::string lists_before;
    const auto run_to_the_failure = [&] {
        for (int k = 0; k < 100; ++k) {
            lists_before = row_list(threaded) + " / " + column_list(threaded);
            const std::optional<matrix_step> step = threaded.next_step();
            ASSERT_TRUE(step.has_value());
            print_step(out, threaded, *step);
        }
    };
    EXPECT_THROW(run_to_the_failure(), program_entry::fatal_error);
    EXPECT_EQ(echoed, c.echoed);
    EXPECT_EQ(row_list(threaded), c.by_row);
    EXPECT_EQ(column_list(threaded), c.by_column);
    EXPECT_EQ(row_list(threaded) + " / " + column_list(threaded), lists_before);
    std::string printed;
    program_entry::report lists(printed);
    print_matrix(lists, threaded);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'),
              std::count(c.echoed.begin(), c.echoed.end(), '\n') + 2);
}

constexpr std::string_view two_records = "4.0 2 3 0 0\n1.5 1 2 0 0\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FailedRecord, testing::Values(
    failure_case{"first_record_too_long", "12345678 1 1 0 0\n", "", "", ""},
    failure_case{"inside_the_value", std::string(two_records) + "2.5", "R  4.0     2   3\nR  1.5     1   2\n",
                 "1.5 4.0", "1.5 4.0"},
    failure_case{"inside_the_column", std::string(two_records) + "2.5 1 ", "R  4.0     2   3\nR  1.5     1   2\n",
                 "1.5 4.0", "1.5 4.0"},
    failure_case{"last_dropped_field_too_long", std::string(two_records) + "2.5 1 1 0 123456789\n",
                 "R  4.0     2   3\nR  1.5     1   2\n", "1.5 4.0", "1.5 4.0"},
    failure_case{"last_line_without_newline", std::string(two_records) + "2.5 1 1 0 0",
                 "R  4.0     2   3\nR  1.5     1   2\n", "1.5 4.0", "1.5 4.0"},
    failure_case{"empty_line_after_the_last", std::string(two_records) + "\n",
                 "R  4.0     2   3\nR  1.5     1   2\n", "1.5 4.0", "1.5 4.0"}),
    case_name{});
// clang-format on

// Each matrix has lists of its own: two built side by side, a step of each in turn,
// hold their own records, and the one destroyed first takes only its own nodes.
TEST(Matrix, TwoMatricesKeepListsOfTheirOwn) {
    field_reader::data_file first_file("thredmat.dat", bytes_of("4.0 2 3 0 0\n1.5 1 2 0 0\n"));
    field_reader::data_file second_file("thredmat.dat", bytes_of("7.0 1 1 0 0\n2.5 3 1 0 0\n"));
    matrix second(second_file);
    {
        matrix first(first_file);
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(first.next_step().has_value());
            ASSERT_TRUE(second.next_step().has_value());
        }
        EXPECT_EQ(row_list(first), "1.5 4.0");
        EXPECT_EQ(column_list(first), "1.5 4.0");
    }
    EXPECT_EQ(row_list(second), "7.0 2.5");
    EXPECT_EQ(column_list(second), "7.0 2.5");
    std::string printed;
    program_entry::report out(printed);
    print_matrix(out, second);
    EXPECT_EQ(printed,
              "Rows:         Columns:\n"
              " 7.0  1 1      7.0  1 1\n"
              " 2.5  3 1      2.5  3 1\n"
              "\n");
}

}  // namespace
