// The pictures of the three sparse programs, read back from their DOT: each lookup
// drawn shows the positions its page's search reads, in order, with their count, every
// read counted; the matrix shows the reads of all 36 lookups; the pages differ where
// the searches do; the comparison shows the tie rules; the steps' printed text is the
// program's report.
#include "pictures/store_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "program_entry/report.hpp"
#include "sparse_matrix/sparse_store.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace pictures;
using namespace sparse_matrix;

namespace {

constexpr const char* bundled_sample =
    "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5\n"
    "1 4 2 5 3 6 1 2 6 1 4 3 5\n"
    "1 3 5 7 10 12\n";
// Column 1 holds rows 1 to 5 at positions 1 to 5, column 2 row 3 twice at 6 and 7,
// column 3 is empty, column 4 holds rows 2 and 5 at 8 and 9, column 5 rows 4, 1, 6 out
// of order at 10 to 12 and column 6 row 6 at 13.
constexpr const char* mixed_columns =
    "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5\n"
    "1 2 3 4 5 3 3 2 5 4 1 6 6\n"
    "1 6 8 8 10 13\n";

// The port of the cell of read n (from 1) at position k, in a lookup's picture.
std::string read_port(int n, int k) {
    return numbered("p", n) + numbered("_", k);
}

// One read as a lookup's picture draws it, in a row of its own: the position marked in
// that row, the bounds the row names ("lower" and "upper", or the scan's range "first"
// and "last"), the positions not faded (still searched) and the step's words.
struct read_drawn {
    std::string label;
    int position = 0;
    int lower = 0;
    int upper = 0;
    std::vector<int> searched;
    std::string step;
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The reads of a lookup's picture, row after row, as far as the rows go.
std::vector<read_drawn> reads_drawn(const std::string& dot) {
    const read_picture graph = read_dot(dot);
    std::vector<read_drawn> reads;
    for (int n = 1; n <= entry_count + 1; ++n) {
        read_drawn read;
        read.label = graph.cell_at("entries", numbered("read", n)).text;
        read.step = graph.cell_at("entries", numbered("why", n)).text;
        bool drawn = false;
        for (int k = 1; k <= entry_count; ++k) {
            const read_cell cell = graph.cell_at("entries", read_port(n, k));
            if (cell.port.empty()) {
                continue;
            }
            drawn = true;
            if (cell.marked) {
                EXPECT_EQ(read.position, 0) << "read " << n << " marks two positions";
                read.position = k;
            }
            for (const std::string& mark : lines_of(cell.text)) {
                if (mark == "lower" || mark == "first") {
                    read.lower = k;
                }
                if (mark == "upper" || mark == "last") {
                    read.upper = k;
                }
            }
            if (cell.fill != fill_colour(ink::faded)) {
                read.searched.push_back(k);
            }
        }
        if (!drawn) {
            break;
        }
        reads.push_back(read);
    }
    return reads;
}

// The positions read, in the order of the rows of reads; a position read three times
// stands in three rows.
std::vector<int> reads_shown(const std::string& dot) {
    std::vector<int> reads;
    int n = 1;
    for (const read_drawn& read : reads_drawn(dot)) {
        EXPECT_EQ(read.label, numbered("read ", n++));
        reads.push_back(read.position);
    }
    return reads;
}

// The positions whose entry_row cell is marked.
std::set<int> marked_rows(const std::string& dot) {
    const read_picture graph = read_dot(dot);
    std::set<int> marked;
    for (int k = 1; k <= entry_count; ++k) {
        if (graph.cell_at("entries", numbered("r", k)).fill == fill_colour(ink::marked)) {
            marked.insert(k);
        }
    }
    return marked;
}

std::vector<int> in_order(const positions_read& read) {
    return {read.in_order.begin(), read.in_order.begin() + read.count};
}

sparse_store store_of(const char* contents, const named_search& search) {
    field_reader::data_file file("sparsmat.dat", bytes_of(contents));
    return sparse_store(file, search.search);
}

// "(3 reads)", as a lookup's caption gives its count.
std::string count_text(std::size_t count) {
    return numbered("(", count) + (count == 1 ? " read)" : " reads)");
}

std::string reads_text(const std::vector<int>& reads) {
    std::string text;
    for (const int k : reads) {
        text += (text.empty() ? "" : ", ") + std::to_string(k);
    }
    return text.empty() ? "nothing" : text;
}

program_pictures run_of(const char* contents, const named_search& own,
                        const std::vector<element_at>& shown) {
    field_reader::data_file file("sparsmat.dat", bytes_of(contents));
    return draw_sparse_run(file, own, shown);
}

struct lookup_case {
    const char* name;
    const char* contents;
    element_at at;
    std::array<std::vector<int>, 3> reads;  // iterative, recursive, linear
    int found;                              // the same for all three here
    friend void PrintTo(const lookup_case& c, std::ostream* out) { *out << c.name; }
};

struct search_case {
    const char* name;  // the program's
    std::size_t column;
    friend void PrintTo(const search_case& c, std::ostream* out) {
        *out << sparse_searches[c.column].name;
    }
};

const search_case search_cases[] = {
    {"sparse_bsearch", 0},
    {"sparse_rsearch", 1},
    {"sparse_scan", 2},
};

class LookupPicture : public testing::TestWithParam<std::tuple<lookup_case, search_case>> {};

// The picture of one lookup draws each read its search made in a row of its own, in
// order, every read counted: the position read marked, the bounds of the search at that
// read named where they stand, the positions still searched in the column's band. It
// marks the rows read and no others, gives the count in the caption and the
// description, and links the position found, if any, to the value printed.
TEST_P(LookupPicture, ShowsTheReadsOfItsSearch) {
    const auto& [c, which] = GetParam();
    const named_search& own = sparse_searches[which.column];
    const program_pictures pictures = run_of(c.contents, own, {c.at});
    // The arrays, the lookup, the matrix.
    ASSERT_EQ(pictures.album.size(), 3U);
    const picture& shown = pictures.album[1];
    const std::vector<int>& expected = c.reads.at(which.column);

    // The positions that the search function reads, by the structure's own account.
    sparse_store store = store_of(c.contents, own);
    const search_result lookup = store.element_index(c.at.row, c.at.column);
    EXPECT_EQ(in_order(lookup.read), expected);

    EXPECT_EQ(reads_shown(shown.dot), expected);
    EXPECT_EQ(marked_rows(shown.dot), std::set<int>(expected.begin(), expected.end()));
    const std::string count = count_text(expected.size());
    EXPECT_NE(shown.caption.find(std::string(own.name) + " reads"), std::string::npos);
    EXPECT_NE(shown.caption.find(reads_text(expected)), std::string::npos) << shown.caption;
    EXPECT_NE(shown.caption.find(count), std::string::npos) << shown.caption;
    EXPECT_NE(shown.description.find(": " + count.substr(1, count.size() - 2) + "."),
              std::string::npos)
        << shown.description;

    // Each read's row: the bounds of the record, and the positions still searched
    // between them (for the scan, from the position read to the range's last), in the
    // column's band, the one read marked.
    const std::vector<read_drawn> drawn = reads_drawn(shown.dot);
    ASSERT_EQ(static_cast<int>(drawn.size()), lookup.read.count);
    const bool scan = own.search == search_variant::linear;
    for (std::size_t n = 0; n < drawn.size(); ++n) {
        const read_context& why = lookup.read.context[n];
        EXPECT_EQ(drawn[n].lower, why.lower) << "read " << n + 1;
        EXPECT_EQ(drawn[n].upper, why.upper) << "read " << n + 1;
        std::vector<int> searched;
        for (int k = scan ? lookup.read.in_order[n] : why.lower; k <= why.upper; ++k) {
            searched.push_back(k);
        }
        EXPECT_EQ(drawn[n].searched, searched) << "read " << n + 1;
        EXPECT_FALSE(drawn[n].step.empty()) << "read " << n + 1;
    }

    const read_picture graph = read_dot(shown.dot);
    const std::vector<read_edge> found = graph.edges_from("entries", "found");
    if (c.found == 0) {
        EXPECT_TRUE(found.empty());
        EXPECT_NE(shown.caption.find("finds none"), std::string::npos);
    } else {
        // From the position found, in the row of the last read.
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found.front().from_port, read_port(lookup.read.count, c.found));
        EXPECT_EQ(graph.cell_at("entries", numbered("r", c.found)).fill, fill_colour(ink::marked));
    }

    // A binary search goes to at most floor(log2 n) + 1 positions of these columns of
    // up to five; the scan reads from the column's first position up to the one found.
    const position_range range = store.column_positions(c.at.column);
    const int n = range.last < range.first ? 0 : range.last - range.first + 1;
    const std::set<int> positions(expected.begin(), expected.end());
    if (which.column < 2) {
        int bound = 0;
        while ((1 << (bound + 1)) <= n) {
            ++bound;
        }
        EXPECT_LE(static_cast<int>(positions.size()), n == 0 ? 0 : bound + 1);
    } else {
        std::vector<int> scanned;
        for (int k = range.first; n > 0 && k <= (c.found != 0 ? c.found : range.last); ++k) {
            scanned.push_back(k);
        }
        EXPECT_EQ(expected, scanned);
    }
}

// clang-format off
const lookup_case lookup_cases[] = {
    //          name               contents        row col  iterative        recursive     linear            found
    lookup_case{"sample_row_2_col_4", bundled_sample, {2, 4}, {{{8, 8, 8},     {8, 8},       {7, 8}}},          8},
    lookup_case{"sample_row_3_col_4", bundled_sample, {3, 4}, {{{8, 9, 8},     {8, 9, 8},    {7, 8, 9}}},       0},
    lookup_case{"sample_row_6_col_4", bundled_sample, {6, 4}, {{{8, 9, 8},     {8, 9},       {7, 8, 9}}},       9},
    lookup_case{"sample_row_1_col_1", bundled_sample, {1, 1}, {{{2, 1},        {2, 1},       {1}}},             1},
    lookup_case{"five_rows_find_5",   mixed_columns,  {5, 1}, {{{3, 4, 5, 4},  {3, 4, 5},    {1, 2, 3, 4, 5}}}, 5},
    lookup_case{"five_rows_find_1",   mixed_columns,  {1, 1}, {{{3, 2, 2, 1},  {3, 2, 2, 1}, {1}}},             1},
    lookup_case{"five_rows_find_3",   mixed_columns,  {3, 1}, {{{3, 3, 3},     {3, 3},       {1, 2, 3}}},       3},
    lookup_case{"empty_column",       mixed_columns,  {2, 3}, {{{},            {},           {}}},              0},
    lookup_case{"one_entry",          mixed_columns,  {6, 6}, {{{13, 13},      {13},         {13}}},           13},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, LookupPicture,
                         testing::Combine(testing::ValuesIn(lookup_cases),
                                          testing::ValuesIn(search_cases)),
                         case_name{});

// The words of each read's row: the bounds it was made between and why it read there,
// then what the row read there made the search do, as the loop moves its bounds, the
// recursion calls itself, and the scan walks its range.
struct step_case {
    const char* name;
    const char* contents;
    element_at at;
    std::size_t search;  // 0 iterative, 1 recursive, 2 linear
    std::vector<std::string> steps;
    friend void PrintTo(const step_case& c, std::ostream* out) { *out << c.name; }
};

class ReadSteps : public testing::TestWithParam<step_case> {};

TEST_P(ReadSteps, SayWhyEachReadIsMadeAndWhatFollows) {
    const step_case& c = GetParam();
    const program_pictures pictures = run_of(c.contents, sparse_searches[c.search], {c.at});
    ASSERT_EQ(pictures.album.size(), 3U);
    std::vector<std::string> steps;
    for (const read_drawn& read : reads_drawn(pictures.album[1].dot)) {
        steps.push_back(read.step);
    }
    EXPECT_EQ(steps, c.steps);
    // The words of the picture give the same steps, each on one line.
    for (std::size_t n = 0; n < c.steps.size(); ++n) {
        std::string running;
        for (const std::string& line : lines_of(c.steps[n])) {
            running += (running.empty() ? "" : "; ") + line;
        }
        EXPECT_NE(
            pictures.album[1].description.find(numbered("Read ", n + 1) + ": " + running + "."),
            std::string::npos)
            << pictures.album[1].description;
    }
}

const step_case step_cases[] = {
    {"loop_finds_row_6",
     bundled_sample,
     {6, 4},
     0,
     {"lower 7, upper 9\nmid (7 + 9) / 2 = 8\nrow 2 < 6, so lower = 8",
      "lower 8, upper 9\nat most one apart: test upper 9\nrow 6 = 6, so found = 9",
      "lower 8, upper 9\nthen test lower 8\nrow 2, not 6: found stays 9"}},
    {"loop_hits_the_midpoint",
     bundled_sample,
     {2, 4},
     0,
     {"lower 7, upper 9\nmid (7 + 9) / 2 = 8\nrow 2 = 2, so lower = upper = 8",
      "lower 8, upper 8\nat most one apart: test upper 8\nrow 2 = 2, so found = 8",
      "lower 8, upper 8\nthen test lower 8\nrow 2 = 2, so found = 8"}},
    {"loop_moves_the_upper_bound",
     mixed_columns,
     {1, 1},
     0,
     {"lower 1, upper 5\nmid (1 + 5) / 2 = 3\nrow 3 > 1, so upper = 3",
      "lower 1, upper 3\nmid (1 + 3) / 2 = 2\nrow 2 > 1, so upper = 2",
      "lower 1, upper 2\nat most one apart: test upper 2\nrow 2, not 1: found stays 0",
      "lower 1, upper 2\nthen test lower 1\nrow 1 = 1, so found = 1"}},
    {"loop_lower_copy_overrides",
     mixed_columns,
     {3, 2},
     0,
     {"lower 6, upper 7\nat most one apart: test upper 7\nrow 3 = 3, so found = 7",
      "lower 6, upper 7\nthen test lower 6\nrow 3 = 3, so found = 6 over 7"}},
    {"recursion_finds_row_6",
     bundled_sample,
     {6, 4},
     1,
     {"call (6, 7, 9)\nmid (7 + 9) / 2 = 8\nrow 2 < 6, so it calls (6, 8, 9)",
      "call (6, 8, 9)\nat most one apart: test upper 9\nrow 6 = 6, so it returns 9"}},
    {"recursion_misses_row_3",
     bundled_sample,
     {3, 4},
     1,
     {"call (3, 7, 9)\nmid (7 + 9) / 2 = 8\nrow 2 < 3, so it calls (3, 8, 9)",
      "call (3, 8, 9)\nat most one apart: test upper 9\nrow 6, not 3: on to the lower end",
      "call (3, 8, 9)\nthen test lower 8\nrow 2, not 3: it returns 0"}},
    {"recursion_upper_copy_wins",
     mixed_columns,
     {3, 2},
     1,
     {"call (3, 6, 7)\nat most one apart: test upper 7\nrow 3 = 3, so it returns 7"}},
    {"recursion_hits_the_midpoint",
     bundled_sample,
     {2, 4},
     1,
     {"call (2, 7, 9)\nmid (7 + 9) / 2 = 8\nrow 2 = 2, so it calls (2, 8, 8)",
      "call (2, 8, 8)\nat most one apart: test upper 8\nrow 2 = 2, so it returns 8"}},
    {"scan_finds_row_6",
     bundled_sample,
     {6, 4},
     2,
     {"range 7 to 9: k = 7\nrow 1, not 6: on to 8", "range 7 to 9: k = 8\nrow 2, not 6: on to 9",
      "range 7 to 9: k = 9\nrow 6 = 6, so it returns 9"}},
    {"scan_misses_row_3",
     bundled_sample,
     {3, 4},
     2,
     {"range 7 to 9: k = 7\nrow 1, not 3: on to 8", "range 7 to 9: k = 8\nrow 2, not 3: on to 9",
      "range 7 to 9: k = 9\nrow 6, not 3: the last, it returns 0"}},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadSteps, testing::ValuesIn(step_cases), case_name{});

// The pictures' printed text, in order, is the program's report: the leading line, then
// the matrix, cut where each lookup shown is printed; the matrix picture shows the
// reads of every one of the 36 lookups and their sum.
class SparseRun : public testing::TestWithParam<search_case> {};

TEST_P(SparseRun, PrintsTheReportAndShowsEveryLookup) {
    const named_search& own = sparse_searches[GetParam().column];
    for (const char* contents : {bundled_sample, mixed_columns}) {
        const std::vector<element_at> shown = {{2, 4}, {3, 4}, {6, 4}, {6, 6}};
        const program_pictures pictures = run_of(contents, own, shown);
        ASSERT_EQ(pictures.album.size(), shown.size() + 2);
        EXPECT_TRUE(pictures.steps);
        std::string report;
        for (const picture& step : pictures.album) {
            report += step.printed;
        }
        report += pictures.printed_after;
        // The program's report: the leading line, then every step of its store printed.
        std::string program_report;
        program_entry::report out(program_report);
        print_leading_line(out);
        sparse_store store = store_of(contents, own);
        while (const std::optional<element_lookup> step = store.next_step()) {
            print_element(out, *step);
        }
        EXPECT_EQ(report, program_report);
        // Each lookup's picture comes when its value is printed: the text ends with it.
        for (std::size_t n = 0; n < shown.size(); ++n) {
            const search_result lookup = store.element_index(shown[n].row, shown[n].column);
            const double stored = lookup.position != 0 ? store.entry_value[lookup.position] : 0.0;
            const std::string value = decimal(stored, 1);
            const std::string& printed = pictures.album[n + 1].printed;
            EXPECT_EQ(printed.substr(printed.size() - value.size() - (shown[n].column == 6)),
                      value + (shown[n].column == 6 ? "\n" : ""));
        }

        const picture& matrix = pictures.album.back();
        const read_picture graph = read_dot(matrix.dot);
        const std::vector<std::string>& cells = graph.texts_of("matrix");
        int total = 0;
        for (std::int16_t i = 1; i <= matrix_order; ++i) {
            for (std::int16_t j = 1; j <= matrix_order; ++j) {
                const search_result lookup = store.element_index(i, j);
                total += lookup.read.count;
                const double stored =
                    lookup.position != 0 ? store.entry_value[lookup.position] : 0.0;
                // The cells after the header row of 6 and the row names before.
                const std::size_t at = std::size_t{6} + static_cast<std::size_t>((i - 1) * 7 + j);
                ASSERT_LT(at, cells.size());
                const std::string& cell = cells[at];
                EXPECT_NE(cell.find("reads " + reads_text(in_order(lookup.read))),
                          std::string::npos)
                    << "row " << i << ", column " << j << ": " << cell;
                EXPECT_EQ(cell.rfind(decimal(stored, 1), 0), 0U) << cell;
            }
        }
        EXPECT_NE(matrix.caption.find("read entry_row " + std::to_string(total) + " times"),
                  std::string::npos)
            << matrix.caption;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, SparseRun, testing::ValuesIn(search_cases), case_name{});

// The counts of the pictures are the searches' own, every read counted: with all 36
// lookups drawn, each caption gives the count of the reads its search made, and the
// matrix their sum, which on the bundled sample is 78 for the loop search, where a hit
// at the midpoint is read three times, 71 for the recursive search and 70 for the scan.
struct count_case {
    const char* name;
    const char* contents;
    std::array<int, 3> total;  // iterative, recursive, linear
    friend void PrintTo(const count_case& c, std::ostream* out) { *out << c.name; }
};

class ReadCounts : public testing::TestWithParam<std::tuple<count_case, search_case>> {};

TEST_P(ReadCounts, AreTheSearchesOwn) {
    const auto& [c, which] = GetParam();
    const named_search& own = sparse_searches[which.column];
    std::vector<element_at> every;
    for (std::int16_t i = 1; i <= matrix_order; ++i) {
        for (std::int16_t j = 1; j <= matrix_order; ++j) {
            every.push_back({i, j});
        }
    }
    const program_pictures pictures = run_of(c.contents, own, every);
    ASSERT_EQ(pictures.album.size(), every.size() + 2);
    sparse_store store = store_of(c.contents, own);
    int total = 0;
    int repeated = 0;
    for (std::size_t n = 0; n < every.size(); ++n) {
        const search_result lookup = store.element_index(every[n].row, every[n].column);
        const std::vector<int> reads = in_order(lookup.read);
        total += lookup.read.count;
        repeated += std::set<int>(reads.begin(), reads.end()).size() < reads.size() ? 1 : 0;
        const picture& shown = pictures.album[n + 1];
        EXPECT_NE(shown.caption.find(count_text(reads.size())), std::string::npos) << shown.caption;
        EXPECT_EQ(reads_shown(shown.dot), reads) << shown.caption;
    }
    EXPECT_EQ(total, c.total.at(which.column));
    const picture& matrix = pictures.album.back();
    EXPECT_NE(matrix.caption.find("read entry_row " + std::to_string(total) + " times"),
              std::string::npos)
        << matrix.caption;
    EXPECT_NE(matrix.description.find(" " + std::to_string(total) + " reads in all."),
              std::string::npos);
    // Both binary searches read some position twice on these stores; the scan never.
    EXPECT_EQ(repeated > 0, own.search != search_variant::linear) << repeated;
}

// clang-format off
const count_case count_cases[] = {
    //         name       contents         iterative recursive linear
    count_case{"sample",  bundled_sample,  {78,      71,       70}},
    count_case{"mixed",   mixed_columns,   {77,      68,       63}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ReadCounts,
                         testing::Combine(testing::ValuesIn(count_cases),
                                          testing::ValuesIn(search_cases)),
                         case_name{});

// The pages as the build draws them, from sparsmat.dat in the current folder.
program_pictures page_of(std::size_t column, bool with_example = true) {
    // A folder of this process's own: ctest runs the cases side by side.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / numbered("store_drawing_test.", ::getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sparsmat.dat") << bundled_sample;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    program_pictures pictures = draw_sparse_program(sparse_searches[column], with_example);
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
    return pictures;
}

// The three pages draw the same arrays but each lookup as its own search reads it: a
// lookup's marks differ between two pages exactly where the two searches read
// differently, and the captions name each page's search.
TEST(SparsePages, DifferWhereTheSearchesDiffer) {
    const program_pictures pages[3] = {page_of(0), page_of(1), page_of(2)};
    ASSERT_EQ(pages[0].album.size(), 6U);
    for (const program_pictures& page : pages) {
        ASSERT_EQ(page.album.size(), pages[0].album.size());
    }
    EXPECT_EQ(pages[0].album[0].dot, pages[2].album[0].dot);
    for (std::size_t n = 1; n <= 3; ++n) {
        for (std::size_t a = 0; a < 3; ++a) {
            EXPECT_NE(pages[a].album[n].caption.find(sparse_searches[a].name), std::string::npos);
            for (std::size_t b = a + 1; b < 3; ++b) {
                const bool same_reads =
                    reads_shown(pages[a].album[n].dot) == reads_shown(pages[b].album[n].dot);
                const bool same_expected =
                    lookup_cases[n - 1].reads.at(a) == lookup_cases[n - 1].reads.at(b);
                EXPECT_EQ(same_reads, same_expected)
                    << "picture " << n + 1 << ", pages " << a << " and " << b;
                EXPECT_NE(pages[a].album[n].dot, pages[b].album[n].dot);
            }
        }
    }
    // The matrices read differently: each page counts its own search's reads.
    EXPECT_NE(pages[0].album[4].caption, pages[2].album[4].caption);
    EXPECT_NE(pages[1].album[4].caption, pages[2].album[4].caption);
}

// The comparison: the tie rules of the three searches on the manual's example, row 2
// held twice in column 1 and three times in column 2, with the page's own search in
// its column's ink; the walked-through lookups of column 4 as the run reads them.
TEST(SparsePages, CompareTheTieRules) {
    // Per lookup row of the comparison: iterative, recursive, linear.
    const std::vector<std::array<std::string, 3>> expected = {
        {"reads 2, 1\nfinds 1, the 1st of 2", "reads 2\nfinds 2, the 2nd of 2",
         "reads 1\nfinds 1, the 1st of 2"},
        {"reads 4, 4, 4\nfinds 4, the 2nd of 3", "reads 4, 4\nfinds 4, the 2nd of 3",
         "reads 3\nfinds 3, the 1st of 3"},
        {"reads 8, 8, 8\nfinds 8", "reads 8, 8\nfinds 8", "reads 7, 8\nfinds 8"},
        {"reads 8, 9, 8\nfinds none", "reads 8, 9, 8\nfinds none", "reads 7, 8, 9\nfinds none"},
        {"reads 8, 9, 8\nfinds 9", "reads 8, 9\nfinds 9", "reads 7, 8, 9\nfinds 9"},
    };
    for (std::size_t own = 0; own < 3; ++own) {
        const program_pictures page = page_of(own);
        const picture& comparison = page.album.back();
        EXPECT_EQ(comparison.printed, "");
        EXPECT_NE(comparison.caption.find("columns 1 and 2 repeat a row"), std::string::npos);
        const read_picture graph = read_dot(comparison.dot);
        const std::vector<std::string>& cells = graph.texts_of("comparison");
        ASSERT_EQ(cells.size(), 4 * (expected.size() + 1));
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(cells[1 + s],
                      std::string(sparse_searches[s].name) + "\n" + sparse_searches[s].program);
        }
        for (std::size_t row = 0; row < expected.size(); ++row) {
            for (std::size_t s = 0; s < 3; ++s) {
                EXPECT_EQ(cells[4 * (row + 1) + 1 + s], expected[row][s])
                    << sparse_searches[s].name << ", lookup " << row + 1;
            }
        }
        // Only the page's own column is in its ink: the header and one cell a lookup.
        const std::string own_fill = std::string("BGCOLOR=\"") + fill_colour(ink::second_list);
        std::size_t filled = 0;
        for (std::size_t at = comparison.dot.find(own_fill); at != std::string::npos;
             at = comparison.dot.find(own_fill, at + 1)) {
            ++filled;
        }
        EXPECT_EQ(filled, expected.size() + 1);
        EXPECT_NE(
            comparison.dot.find(own_fill + "\"><FONT COLOR=\"" + line_colour(ink::second_list) +
                                "\">" + sparse_searches[own].name),
            std::string::npos);
    }
}

// Every ink a page uses has its words in the legend.
TEST(SparsePages, LegendNamesEveryInkUsed) {
    const program_pictures page = page_of(0);
    for (const ink which : {ink::first_list, ink::second_list, ink::marked, ink::faded, ink::band_1,
                            ink::band_2, ink::band_3}) {
        bool used_as_fill = false;
        bool used_as_line = false;
        for (const picture& shown : page.album) {
            used_as_fill = used_as_fill || shown.dot.find(std::string("BGCOLOR=\"") +
                                                          fill_colour(which)) != std::string::npos;
            // An edge's attributes begin with its colour, then its text's.
            used_as_line =
                used_as_line || shown.dot.find(std::string("[color=\"") + line_colour(which) +
                                               "\", fontcolor") != std::string::npos;
        }
        bool fill_named = false;
        bool line_named = false;
        for (const legend_entry& entry : page.legend) {
            if (entry.colour == which) {
                (entry.line ? line_named : fill_named) = true;
            }
        }
        EXPECT_EQ(used_as_fill, fill_named) << fill_colour(which);
        // The bands' lines are plain's, which needs no words.
        if (std::string(line_colour(which)) != line_colour(ink::plain)) {
            EXPECT_EQ(used_as_line, line_named) << line_colour(which);
        }
    }
}

// The inks of the store: every position in the band of the column that holds it
// (columns 1 and 4 in the first band, 2 and 5 in the second, 3 and 6 in the third) and
// faded where no column holds it, in the three rows of the arrays' picture and in the
// comparison's store; each column start in its column's band, with its edge to the
// column's first position when the column has one; and in a lookup's picture the
// searched column's positions in its band, the others faded.
struct ink_case {
    const char* name;
    const char* starts;
    std::array<int, entry_count> column;  // the column holding each position, 0 for none
    friend void PrintTo(const ink_case& c, std::ostream* out) { *out << c.name; }
};

ink column_ink(int column) {
    constexpr ink inks[] = {ink::faded,  ink::band_1, ink::band_2, ink::band_3,
                            ink::band_1, ink::band_2, ink::band_3};
    return inks[column];
}

std::string with_starts(const char* starts) {
    return std::string(
               "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5\n"
               "1 4 2 5 3 6 1 2 6 1 4 3 5\n") +
           starts + "\n";
}

class StoreInks : public testing::TestWithParam<ink_case> {};

TEST_P(StoreInks, BandEachPositionByItsColumn) {
    const ink_case& c = GetParam();
    const std::string contents = with_starts(c.starts);
    std::vector<element_at> one_a_column;
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        one_a_column.push_back({1, j});
    }
    const program_pictures pictures = run_of(contents.c_str(), sparse_searches[2], one_a_column);
    ASSERT_EQ(pictures.album.size(), one_a_column.size() + 2);

    const read_picture arrays = read_dot(pictures.album[0].dot);
    const std::vector<read_row>& rows = arrays.nodes.at("entries").rows;
    ASSERT_EQ(rows.size(), 3U);
    for (const read_row& row : rows) {
        ASSERT_EQ(row.size(), std::size_t{entry_count} + 1);
        for (int k = 1; k <= entry_count; ++k) {
            EXPECT_EQ(row[static_cast<std::size_t>(k)].fill,
                      fill_colour(column_ink(c.column[static_cast<std::size_t>(k - 1)])))
                << row.front().text << " at position " << k;
        }
    }
    for (int j = 1; j <= matrix_order; ++j) {
        EXPECT_EQ(arrays.cell_at("starts", numbered("j", j)).fill, fill_colour(column_ink(j)))
            << "the start of column " << j;
        std::vector<std::string> first;
        for (int k = entry_count; k >= 1; --k) {
            if (c.column[static_cast<std::size_t>(k - 1)] == j) {
                first = {numbered("k", k)};
            }
        }
        std::vector<std::string> drawn;
        for (const read_edge& edge : arrays.edges_from("starts", "column_range")) {
            if (edge.from_port == numbered("j", j)) {
                EXPECT_EQ(edge.to, "entries");
                drawn.push_back(edge.to_port);
            }
        }
        EXPECT_EQ(drawn, first) << "the edge of column " << j;
    }

    // Each lookup's picture: its column's positions in the band, the rest faded.
    for (std::size_t n = 0; n < one_a_column.size(); ++n) {
        const int j = one_a_column[n].column;
        const read_picture lookup = read_dot(pictures.album[n + 1].dot);
        for (int k = 1; k <= entry_count; ++k) {
            const read_cell cell = lookup.cell_at("entries", numbered("k", k));
            if (cell.port.empty()) {
                continue;
            }
            const bool held = c.column[static_cast<std::size_t>(k - 1)] == j;
            EXPECT_EQ(cell.fill, fill_colour(held ? column_ink(j) : ink::faded))
                << "column " << j << ", position " << k;
        }
    }

    const picture comparison = draw_search_comparison(
        "sparsmat.dat", bytes_of(contents), std::vector<element_at>{{1, 1}}, sparse_searches[0]);
    const read_picture compared = read_dot(comparison.dot);
    const std::vector<read_row>& store = compared.nodes.at("store").rows;
    ASSERT_EQ(store.size(), 3U);
    for (int k = 1; k <= entry_count; ++k) {
        const int column = c.column[static_cast<std::size_t>(k - 1)];
        const read_cell& named = store[1][static_cast<std::size_t>(k)];
        EXPECT_EQ(named.text, column == 0 ? "none" : std::to_string(column));
        for (const read_row& row : store) {
            EXPECT_EQ(row[static_cast<std::size_t>(k)].fill, fill_colour(column_ink(column)))
                << row.front().text << " at position " << k;
        }
    }
}

// clang-format off
const ink_case ink_cases[] = {
    //       name                starts             position 1 to 13
    ink_case{"sample",           "1 3 5 7 10 12",   {1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6}},
    ink_case{"last_holds_one",   "1 3 5 7 10 13",   {1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6}},
    ink_case{"last_is_empty",    "3 5 7 9 11 14",   {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5}},
    ink_case{"empty_columns",    "1 6 8 8 10 13",   {1, 1, 1, 1, 1, 2, 2, 4, 4, 5, 5, 5, 6}},
    ink_case{"all_in_the_last",  "1 1 1 1 1 1",     {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, StoreInks, testing::ValuesIn(ink_cases), case_name{});

// The questions of a page, each answered from the run's own records and by the picture
// that follows it: before each walked-through lookup, in turn, how many reads it makes
// (a number), which position it finds (a choice) and why it makes one of its reads
// where it does; before the matrix the total of the reads; before the comparison why
// the page's search finds the row that column 1 holds twice where it does.
struct page_question_case {
    const char* name;
    std::size_t search;
    int why_read;           // the read the third question asks about, from 1; at position 9
    const char* why_there;  // its reason
    const char* total;
    int tie_found;  // where the search finds row 2 of column 1 in the example
    const char* tie_reason;
    friend void PrintTo(const page_question_case& c, std::ostream* out) { *out << c.name; }
};

constexpr const char* upper_first =
    "the search's bounds are at most one apart, and it tests the upper one first";
constexpr const char* in_turn =
    "it reads the column's positions in turn from the first, and none before held the row";

const page_question_case page_question_cases[] = {
    {"sparse_bsearch", 0, 2, upper_first, "78", 1,
     "the two ends left are tested, upper then lower, and the lower end, tested last, decides"},
    {"sparse_rsearch", 1, 2, upper_first, "71", 2,
     "the two ends left are tested, upper first, and the first end that holds the row wins"},
    {"sparse_scan", 2, 3, in_turn, "70", 1,
     "it reads the positions in turn from the first, and stops at the first that holds the row"},
};

// The one choice of `asked` that is its answer: the choices are distinct and hold it once.
void expect_one_answer(const question& asked) {
    const std::set<std::string> distinct(asked.choices.begin(), asked.choices.end());
    EXPECT_EQ(distinct.size(), asked.choices.size()) << asked.text;
    EXPECT_EQ(distinct.count(asked.answer), 1U) << asked.text;
}

class PageQuestions : public testing::TestWithParam<page_question_case> {};

TEST_P(PageQuestions, AreAnsweredByTheRecordsAndTheNextPicture) {
    const page_question_case& c = GetParam();
    const named_search& own = sparse_searches[c.search];
    const program_pictures page = page_of(c.search);
    ASSERT_EQ(page.album.size(), 6U);
    ASSERT_EQ(page.questions.size(), 5U);
    for (std::size_t n = 0; n < page.questions.size(); ++n) {
        const question& asked = page.questions[n];
        EXPECT_EQ(asked.after, n + 1) << asked.text;
        for (const std::string& text : {asked.text, asked.answer, asked.explanation}) {
            EXPECT_EQ(text.find_first_of("\t\n"), std::string::npos) << text;
            EXPECT_FALSE(text.empty());
        }
        for (const std::string& choice : asked.choices) {
            EXPECT_EQ(choice.find_first_of("\t\n"), std::string::npos) << choice;
        }
    }
    sparse_store store = store_of(bundled_sample, own);

    // How many reads: a number, the record's, and the rows of reads the next picture draws.
    const question& count = page.questions[0];
    const search_result row_2 = store.element_index(2, 4);
    EXPECT_FALSE(count.why);
    EXPECT_TRUE(count.choices.empty());
    EXPECT_EQ(count.answer, std::to_string(row_2.read.count));
    EXPECT_EQ(reads_shown(page.album[1].dot), in_order(row_2.read));
    EXPECT_NE(count.text.find("row 2 of column 4"), std::string::npos) << count.text;

    // Which position: the record's, the one the next picture links to the value printed.
    const question& position = page.questions[1];
    const search_result row_3 = store.element_index(3, 4);
    EXPECT_FALSE(position.why);
    EXPECT_EQ(position.choices, (std::vector<std::string>{"position 7", "position 8", "position 9",
                                                          "none: 0.0 is printed"}));
    expect_one_answer(position);
    EXPECT_EQ(position.answer,
              row_3.position == 0 ? "none: 0.0 is printed" : numbered("position ", row_3.position));
    EXPECT_TRUE(read_dot(page.album[2].dot).edges_from("entries", "found").empty());

    // Why a read is made there: the reason of that read's purpose, and the next
    // picture's row of that read marks the position named.
    const question& why = page.questions[2];
    EXPECT_TRUE(why.why);
    const std::string named =
        c.why_read == 2 ? "its 2nd read at position 9" : "its 3rd read at position 9";
    EXPECT_NE(why.text.find(named), std::string::npos) << why.text;
    EXPECT_EQ(why.answer, c.why_there);
    EXPECT_EQ(why.choices.size(), 4U);
    expect_one_answer(why);
    const search_result row_6 = store.element_index(6, 4);
    const int read = c.why_read;
    ASSERT_LE(read, row_6.read.count);
    const std::vector<int> rows_of_reads = reads_shown(page.album[3].dot);
    EXPECT_EQ(rows_of_reads.at(static_cast<std::size_t>(read - 1)), 9);
    EXPECT_EQ(row_6.read.in_order[static_cast<std::size_t>(read - 1)], 9);

    // The total: the searches' own count, the one the matrix's caption gives.
    const question& total = page.questions[3];
    EXPECT_TRUE(total.choices.empty());
    EXPECT_EQ(total.answer, c.total);
    EXPECT_NE(page.album[4].caption.find(std::string("read entry_row ") + c.total + " times"),
              std::string::npos);

    // The row held twice: the comparison's cell of the page's search says where it is found.
    const question& tie = page.questions[4];
    EXPECT_TRUE(tie.why);
    EXPECT_NE(tie.text.find("holds rows 2, 2"), std::string::npos) << tie.text;
    EXPECT_NE(tie.text.find(numbered("at position ", c.tie_found) + "?"), std::string::npos)
        << tie.text;
    EXPECT_EQ(tie.answer, c.tie_reason);
    expect_one_answer(tie);
    const std::vector<std::string> cells = read_dot(page.album[5].dot).texts_of("comparison");
    ASSERT_GT(cells.size(), 5 + c.search);
    EXPECT_EQ(cells[5 + c.search].find(numbered("finds ", c.tie_found) + ", "),
              cells[5 + c.search].find("finds "))
        << cells[5 + c.search];

    // A reader's own data: no example, so no question of it.
    const program_pictures own_page = page_of(c.search, false);
    ASSERT_EQ(own_page.questions.size(), 4U);
    EXPECT_LT(own_page.questions.back().after, own_page.album.size());
}

INSTANTIATE_TEST_SUITE_P(Each, PageQuestions, testing::ValuesIn(page_question_cases), case_name{});

// Where a lookup gives its turn nothing to ask (an empty column has no position to
// choose), the question is its number of reads; a lookup of one position is asked why
// it reads there; every question comes after the picture before its lookup.
TEST(SparseQuestions, FallBackToTheCountOfReads) {
    for (const search_case& which : search_cases) {
        const named_search& own = sparse_searches[which.column];
        const program_pictures pictures = run_of(mixed_columns, own, {{1, 4}, {2, 3}, {6, 6}});
        ASSERT_EQ(pictures.questions.size(), 4U);
        const question& empty = pictures.questions[1];
        EXPECT_EQ(empty.after, 2U);
        EXPECT_TRUE(empty.choices.empty()) << empty.text;
        EXPECT_EQ(empty.answer, "0");
        const question& one = pictures.questions[2];
        EXPECT_TRUE(one.why);
        EXPECT_NE(one.text.find("its 1st read at position 13"), std::string::npos) << one.text;
        EXPECT_EQ(one.answer, own.search == search_variant::linear ? in_turn : upper_first);
        expect_one_answer(one);
        // The total comes before the matrix, the count of every step's reads.
        EXPECT_EQ(pictures.questions[3].after, 4U);
        sparse_store store = store_of(mixed_columns, own);
        int total = 0;
        while (const std::optional<element_lookup> step = store.next_step()) {
            total += step->read.count;
        }
        EXPECT_EQ(pictures.questions[3].answer, std::to_string(total));
    }
}

}  // namespace
