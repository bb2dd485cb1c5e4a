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
#include <cctype>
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

// The numbers of the ordinals in `text`, "1st, 3rd" giving 1 and 3; a word that is
// not an ordinal gives -1.
std::vector<int> ordinals_in(std::string_view text) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const std::size_t end = text.find(", ");
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
        std::size_t digits = 0;
        int number = 0;
        while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) {
            number = number * 10 + (word[digits] - '0');
            ++digits;
        }
        const std::string_view suffix = word.substr(digits);
        const bool ordinal =
            digits > 0 && (suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th");
        numbers.push_back(ordinal ? number : -1);
    }
    return numbers;
}

// The reads that a lookup's picture shows: the positions whose read cell names them, in
// the order the cells number them ("1st", "1st, 3rd"); a position read three times
// names three reads.
std::vector<int> reads_shown(const std::string& dot) {
    const read_picture graph = read_dot(dot);
    std::map<int, int> by_order;
    for (int k = 1; k <= entry_count; ++k) {
        for (const int order : ordinals_in(graph.cell_at("entries", numbered("n", k)).text)) {
            EXPECT_GT(order, 0) << "position " << k;
            EXPECT_EQ(by_order.count(order), 0U) << "read " << order << " shown twice";
            by_order[order] = k;
        }
    }
    std::vector<int> reads;
    int expected_order = 1;
    for (const auto& [order, k] : by_order) {
        EXPECT_EQ(order, expected_order++) << "the reads are numbered with a gap";
        reads.push_back(k);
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

// The picture of one lookup numbers exactly the positions its search read, in order,
// every read counted, marks their rows and no others, gives their count in the caption
// and the description, and links the position found, if any, to the value printed.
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

    const read_picture graph = read_dot(shown.dot);
    const std::vector<read_edge> found = graph.edges_from("entries", "found");
    if (c.found == 0) {
        EXPECT_TRUE(found.empty());
        EXPECT_NE(shown.caption.find("finds none"), std::string::npos);
    } else {
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found.front().from_port, numbered("n", c.found));
        EXPECT_EQ(graph.cell_at("entries", numbered("n", c.found)).fill, fill_colour(ink::marked));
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
program_pictures page_of(std::size_t column) {
    // A folder of this process's own: ctest runs the cases side by side.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / numbered("store_drawing_test.", ::getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sparsmat.dat") << bundled_sample;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    program_pictures pictures = draw_sparse_program(sparse_searches[column], true);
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

}  // namespace
