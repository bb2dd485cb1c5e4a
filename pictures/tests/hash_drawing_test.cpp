#include "pictures/hash_drawing.hpp"

#include <gtest/gtest.h>

#include "hash_tables/triangle_hash.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "program_entry/report.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace pictures;

namespace {

std::string slot_port(int slot) {
    return numbered("s", slot);
}

// Every slot of a table of `size`: the slot stored in marked, the others tried shaded
// as collisions, no other slot either.
void expect_slot_fills(const read_picture& graph, int size, const std::vector<int>& tried) {
    for (int slot = 1; slot <= size; ++slot) {
        const read_cell cell = graph.cell_at("table", slot_port(slot));
        ASSERT_EQ(cell.port, slot_port(slot)) << "no cell for slot " << slot;
        const std::string& fill = cell.fill;
        if (slot == tried.back()) {
            EXPECT_EQ(fill, fill_colour(ink::marked)) << "slot " << slot;
        } else if (std::find(tried.begin(), tried.end(), slot) != tried.end()) {
            EXPECT_EQ(fill, fill_colour(ink::second_list)) << "slot " << slot;
        } else {
            EXPECT_NE(fill, fill_colour(ink::marked)) << "slot " << slot;
            EXPECT_NE(fill, fill_colour(ink::second_list)) << "slot " << slot;
        }
    }
}

bool has_text(const read_picture& graph, const std::string& id, const std::string& text) {
    const auto node = graph.nodes.find(id);
    return node != graph.nodes.end() && !node->second.texts().empty() &&
           node->second.texts().front().find(text) != std::string::npos;
}

struct probe_case {
    const char* name;
    int entry_number;
    const char* home;        // the home slot worked out
    std::vector<int> tried;  // the slots tried, in order
    friend void PrintTo(const probe_case& c, std::ostream* out) { *out << c.name; }
};

class ProbePictures : public testing::TestWithParam<probe_case> {};

// An insertion's picture: its home slot worked out in the entry's box, then one arrow
// a slot tried, in order, to exactly those slots; each a collision but the last, which
// is where the entry was stored.
TEST_P(ProbePictures, ArrowsGoToExactlyTheSlotsTried) {
    const probe_case& c = GetParam();
    const program_pictures pictures = draw_probe_table();
    ASSERT_EQ(pictures.album.size(), 4U);
    const picture& shown = pictures.album[static_cast<std::size_t>(c.entry_number - 1)];
    SCOPED_TRACE(shown.caption);
    const read_picture graph = read_dot(shown.dot);
    EXPECT_TRUE(has_text(graph, "entry", c.home));
    std::vector<std::string> kinds;
    // The arrows' ends are the ports of the table's slots, "s1" to "s5".
    std::vector<int> arrows;
    for (const read_edge& edge : graph.edges) {
        if (edge.from == "entry") {
            kinds.push_back(edge.kind);
            EXPECT_EQ(edge.to, "table");
            ASSERT_EQ(edge.to_port.rfind('s', 0), 0U) << edge.to_port;
            arrows.push_back(std::stoi(edge.to_port.substr(1)));
        }
    }
    EXPECT_EQ(arrows, c.tried);
    std::vector<std::string> expected_kinds(c.tried.size(), "taken");
    expected_kinds.back() = "stored";
    EXPECT_EQ(kinds, expected_kinds);
    expect_slot_fills(graph, 5, c.tried);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ProbePictures, testing::Values(
    probe_case{"entry_1", 1, "131 mod 5 + 1 = 2", {2}},
    probe_case{"entry_2", 2, "337 mod 5 + 1 = 3", {3}},
    // 852 shares its home slot with 337 and goes on to the next
    probe_case{"entry_3", 3, "852 mod 5 + 1 = 3", {3, 4}},
    probe_case{"entry_4", 4, "945 mod 5 + 1 = 1", {1}}),
    case_name{});
// clang-format on

// The report beside the pictures is hash_probe's: a log line an insertion, then the
// table after the last.
TEST(ProbePicturesReport, IsTheProgramsReport) {
    const program_pictures pictures = draw_probe_table();
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), 4U);
    EXPECT_EQ(pictures.album[2].printed, "  4    3     1.030  852      1\n");
    std::string report;
    for (const picture& shown : pictures.album) {
        report += shown.printed;
    }
    EXPECT_EQ(report + pictures.printed_after,
              "  2    1     3.576  131      0\n"
              "  3    2    -0.106  337      0\n"
              "  4    3     1.030  852      1\n"
              "  1    4    -5.664  945      0\n"
              "\n"
              "  1    -5.664  945\n"
              "  2     3.576  131\n"
              "  3    -0.106  337\n"
              "  4     1.030  852\n"
              "  5     0.000    0\n");
}

program_pictures sweep_drawn_from(const std::string& text) {
    field_reader::data_file file("TRIANG.DAT", bytes_of(text));
    return draw_sweep(file);
}

// What hash_sweep prints over `text`: every step of its run, printed in turn.
std::string sweep_report(const std::string& text) {
    field_reader::data_file file("TRIANG.DAT", bytes_of(text));
    hash_tables::triangle_sweep sweep(hash_tables::read_records(file));
    std::string report;
    program_entry::report out(report);
    while (const std::optional<hash_tables::sweep_step> step = sweep.next_step()) {
        hash_tables::print_sweep_step(out, *step);
    }
    return report;
}

const std::string worked_example = "1 4 9 7\n1 4 9 8\n2 5 1 3\n3 1 2 5\n0 0 0 0\n";
const std::string home_slot_last = "1 1 6 1\n1 1 6 2\n1 1 7 3\n0 0 0 0\n";

struct sweep_case {
    const char* name;
    std::string text;
    std::size_t picture;     // which picture, from 0
    int size;                // the pass's table size
    const char* home;        // the home slot worked out
    std::vector<int> tried;  // the slots tried, in order
    int wraps_at;            // the try that goes round from the last slot to slot 1; 0 none
    friend void PrintTo(const sweep_case& c, std::ostream* out) { *out << c.name; }
};

class SweepPictures : public testing::TestWithParam<sweep_case> {};

// An insertion's picture: the record's home slot worked out, a box a try in order, the
// first from the home arrow, each next one after a collision, and the one that goes on
// from the table's last slot to slot 1 drawn as a wrap; the table's slots shaded as
// they were tried.
TEST_P(SweepPictures, DrawsEveryTryAndTheWrap) {
    const sweep_case& c = GetParam();
    const program_pictures pictures = sweep_drawn_from(c.text);
    ASSERT_LT(c.picture, pictures.album.size());
    const picture& shown = pictures.album[c.picture];
    SCOPED_TRACE(shown.caption);
    EXPECT_EQ(shown.caption.rfind(numbered("table size ", c.size) + ",", 0), 0U);
    const read_picture graph = read_dot(shown.dot);
    EXPECT_TRUE(has_text(graph, "record", c.home));
    std::vector<int> slots;
    for (std::size_t k = 1; graph.nodes.contains(numbered("try", k)); ++k) {
        const std::string text = graph.texts_of(numbered("try", k)).at(0);
        const std::size_t at = text.find("slot ");
        ASSERT_NE(at, std::string::npos) << text;
        slots.push_back(std::stoi(text.substr(at + 5)));
    }
    EXPECT_EQ(slots, c.tried);
    std::vector<std::string> kinds;
    std::vector<std::string> expected_kinds{"home"};
    for (std::size_t k = 1; k < c.tried.size(); ++k) {
        expected_kinds.push_back(static_cast<int>(k) + 1 == c.wraps_at ? "wrap" : "next");
    }
    std::string at = "record";
    for (std::size_t k = 1; k <= c.tried.size(); ++k) {
        for (const read_edge& edge : graph.edges) {
            if (edge.from == at && edge.to == numbered("try", k)) {
                kinds.push_back(edge.kind);
            }
        }
        at = numbered("try", k);
    }
    EXPECT_EQ(kinds, expected_kinds);
    expect_slot_fills(graph, c.size, c.tried);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SweepPictures, testing::Values(
    sweep_case{"first_record_at_50", worked_example, 0, 50, "149 mod 50 + 1 = 50", {50}, 0},
    // the copy of 149 goes on from slot 50 round to slot 1
    sweep_case{"copy_wraps_at_50", worked_example, 1, 50, "149 mod 50 + 1 = 50", {50, 1}, 2},
    sweep_case{"last_record_at_50", worked_example, 3, 50, "312 mod 50 + 1 = 13", {13}, 0},
    // pictures 5 to 8 are the pass at 34, the costliest: three records share slot 14
    sweep_case{"pile_up_at_34", worked_example, 7, 34, "251 mod 34 + 1 = 14", {14, 15, 16}, 0},
    sweep_case{"copy_at_13", worked_example, 11, 13, "149 mod 13 + 1 = 7", {7, 8}, 0},
    // pictures 4 to 6 are the last pass: 116 is at home in slot 13, its copy wraps,
    // 117 collides with it
    sweep_case{"wraps_at_13", home_slot_last, 5, 13, "116 mod 13 + 1 = 13", {13, 1}, 2},
    sweep_case{"after_the_wrap", home_slot_last, 6, 13, "117 mod 13 + 1 = 1", {1, 2}, 0}),
    case_name{});
// clang-format on

struct report_case {
    const char* name;
    std::string text;
    std::vector<std::string> captions;  // the start of each picture's caption
    friend void PrintTo(const report_case& c, std::ostream* out) { *out << c.name; }
};

class SweepReport : public testing::TestWithParam<report_case> {};

// The first pass, the last and the first of the costliest are drawn insertion by
// insertion, the passes between them a picture a run; the report rebuilt from the
// pictures is the sweep's, each pass's line beside the picture of its last step.
TEST_P(SweepReport, DrawsThreePassesAndPrintsEveryLine) {
    const report_case& c = GetParam();
    const program_pictures pictures = sweep_drawn_from(c.text);
    EXPECT_TRUE(pictures.steps);
    ASSERT_EQ(pictures.album.size(), c.captions.size());
    std::string report;
    for (std::size_t k = 0; k < pictures.album.size(); ++k) {
        EXPECT_EQ(pictures.album[k].caption.rfind(c.captions[k], 0), 0U)
            << pictures.album[k].caption;
        report += pictures.album[k].printed;
    }
    EXPECT_EQ(report + pictures.printed_after, sweep_report(c.text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SweepReport, testing::Values(
    report_case{"worked_example", worked_example,
                {"table size 50, record 1", "table size 50, record 2", "table size 50, record 3",
                 "table size 50, record 4", "table sizes 49 down to 35",
                 "table size 34, record 1", "table size 34, record 2", "table size 34, record 3",
                 "table size 34, record 4", "table sizes 33 down to 14",
                 "table size 13, record 1", "table size 13, record 2", "table size 13, record 3",
                 "table size 13, record 4"}},
    // every pass costs as much: the first and the last are drawn
    report_case{"no_records", "0 0 0 0\n",
                {"table size 50: no records", "table sizes 49 down to 14",
                 "table size 13: no records"}}),
    case_name{});
// clang-format on

// Each step's report: a pass's line beside its last insertion, nothing beside the
// others.
TEST(SweepReportSteps, EachLineBesideItsPass) {
    const program_pictures pictures = sweep_drawn_from(worked_example);
    ASSERT_EQ(pictures.album.size(), 14U);
    EXPECT_EQ(pictures.album[0].printed, "");
    EXPECT_EQ(pictures.album[3].printed, "Total tries / array size =   5 50   0.38\n");
    EXPECT_EQ(pictures.album[8].printed, "Total tries / array size =   7 34   0.54\n");
    EXPECT_EQ(pictures.album[13].printed, "Total tries / array size =   5 13   0.38\n");
    EXPECT_EQ(pictures.printed_after, "");
}

}  // namespace
