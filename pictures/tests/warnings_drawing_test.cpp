// The warnings of a reader's own data: each kind of data the program accepts but that
// is almost surely a mistake gives its sentence, and the bundled samples none.
#include "pictures/warnings_drawing.hpp"

#include <gtest/gtest.h>

#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace {

using pictures::data_warnings;

constexpr const char* sparse_sample =
    "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5\n"
    "1 4 2 5 3 6 1 2 6 1 4 3 5\n"
    "1 3 5 7 10 12\n";

struct warning_case {
    const char* name;
    const char* program;
    std::string contents;
    std::vector<std::string> warnings;
    friend void PrintTo(const warning_case& c, std::ostream* out) { *out << c.name; }
};

class DataWarnings : public testing::TestWithParam<warning_case> {};

TEST_P(DataWarnings, SaysWhatIsSuspect) {
    const warning_case& c = GetParam();
    field_reader::data_file file("DATA", bytes_of(c.contents));
    EXPECT_EQ(data_warnings(c.program, file), c.warnings);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DataWarnings, testing::Values(
    warning_case{"sweep_sample", "hash_sweep", "1 4 9 7\n1 4 9 8\n2 5 1 3\n3 1 2 5\n0 0 0 0\n", {}},
    // The end record last but for blank lines is where it belongs.
    warning_case{"sweep_end_record_then_blank_lines", "hash_sweep", "1 4 9 7\n0 0 0 0\n\n\n", {}},
    warning_case{"sweep_end_record_early", "hash_sweep", "1 4 9 7\n2 0 1 3\n3 1 2 5\n0 0 0 0\n",
                 {"Record 2, on line 2, has a key field 0: it ends the data, and nothing after it is read."}},
    // A data field 0 is no end record.
    warning_case{"sweep_data_field_zero", "hash_sweep", "1 4 9 0\n0 0 0 0\n", {}},
    warning_case{"sweep_letters_for_a_key", "hash_sweep", "1 x 9 7\n0 0 0 0\n",
                 {"Field 2, on line 1, \"x\", is not a number: it is read as 0.",
                  "Record 1, on line 1, has a key field 0: it ends the data, and nothing after it is read."}},
    warning_case{"matrix_sample", "thread_matrix", "4.0 2 3 0 0\n1.5 1 2 0 0\n", {}},
    // Of the five fields the last two are dropped: a word there is no mistake.
    warning_case{"matrix_word_in_a_dropped_field", "thread_matrix", "4.0 2 3 ab 0\n", {}},
    warning_case{"matrix_word_for_a_row", "thread_matrix", "4.0 2 3 0 0\n.5 abc 2 0 0\n",
                 {"Field 7, on line 2, \"abc\", is not a number: it is read as 0."}},
    warning_case{"matrix_control_byte_shown_escaped", "thread_matrix", "\x1b[1m 2 3 0 0\n",
                 {"Field 1, on line 1, \"\\x1B[1m\", is not a number: it is read as 0."}},
    warning_case{"sparse_sample", "sparse_bsearch", sparse_sample, {}},
    warning_case{"sparse_row_outside_the_matrix", "sparse_scan",
                 "1 2 3 4 5 6 7 8 9 10 11 12 13\n1 4 2 5 3 9 1 2 6 1 4 3 5\n1 3 5 7 10 12\n",
                 {"Row 9 (field 19, on line 2) is outside the 6 by 6 matrix: its value is never found."}},
    warning_case{"sparse_rows_out_of_order", "sparse_rsearch",
                 "1 2 3 4 5 6 7 8 9 10 11 12 13\n1 4 2 5 3 6 1 2 6 4 1 3 5\n1 3 5 7 10 12\n",
                 {"The rows of column 5 are not in ascending order (row 1 at position 11 after row 4): the binary searches then miss rows that are stored."}},
    warning_case{"heap_sample", "letter_heap", "Heap 2 sort\n", {}},
    warning_case{"heap_no_letters", "letter_heap", "12 34 !?\n",
                 {"The file holds no letters: the heap stays empty, and there is nothing to draw."}},
    // A byte 26 ends the file: the letters after it are never read.
    warning_case{"heap_letters_after_the_end", "letter_heap", "12\x1a" "abc\n",
                 {"The file holds no letters: the heap stays empty, and there is nothing to draw."}}),
    case_name{});
// clang-format on

TEST(SessionWarnings, AnEmptySessionAndOneWithKeys) {
    EXPECT_EQ(pictures::session_warnings({""}),
              std::vector<std::string>{"The session script has no key lines: the program gets "
                                       "no key, so there are no steps to draw."});
    EXPECT_TRUE(pictures::session_warnings({"as", "5\n"}).empty());
}

}  // namespace
