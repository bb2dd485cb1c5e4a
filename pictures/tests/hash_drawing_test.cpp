#include "pictures/hash_drawing.hpp"

#include <gtest/gtest.h>

#include "hash_tables/triangle_hash.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "program_entry/report.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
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

// The slots of a sweep picture's try boxes, "try1" on, in order: each box reads
// "try K\nslot N\n...". A box without a slot counts as slot 0.
std::vector<int> slots_of_tries(const read_picture& graph) {
    std::vector<int> slots;
    for (std::size_t k = 1; graph.nodes.contains(numbered("try", k)); ++k) {
        const std::string text = graph.texts_of(numbered("try", k)).at(0);
        const std::size_t at = text.find("slot ");
        slots.push_back(at == std::string::npos ? 0 : std::stoi(text.substr(at + 5)));
    }
    return slots;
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
    EXPECT_EQ(slots_of_tries(graph), c.tried);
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
    // pictures 6 to 9 are the pass at 34, the costliest: three records share slot 14
    sweep_case{"pile_up_at_34", worked_example, 8, 34, "251 mod 34 + 1 = 14", {14, 15, 16}, 0},
    sweep_case{"copy_at_13", worked_example, 13, 13, "149 mod 13 + 1 = 7", {7, 8}, 0},
    // pictures 5 to 7 are the last pass's insertions: 116 is at home in slot 13, its
    // copy wraps, 117 collides with it
    sweep_case{"wraps_at_13", home_slot_last, 6, 13, "116 mod 13 + 1 = 13", {13, 1}, 2},
    sweep_case{"after_the_wrap", home_slot_last, 7, 13, "117 mod 13 + 1 = 1", {1, 2}, 0}),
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
// insertion and then their summary, the passes between them a picture a run; the
// report rebuilt from the pictures is the sweep's, each pass's line beside the picture
// of its summary.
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
                 "table size 50, record 4", "table size 50: 5 tries, 5 / 13 = 0.38",
                 "table sizes 49 down to 35",
                 "table size 34, record 1", "table size 34, record 2", "table size 34, record 3",
                 "table size 34, record 4", "table size 34: 7 tries, 7 / 13 = 0.54",
                 "table sizes 33 down to 14",
                 "table size 13, record 1", "table size 13, record 2", "table size 13, record 3",
                 "table size 13, record 4", "table size 13: 5 tries, 5 / 13 = 0.38"}},
    // every pass costs as much: the first and the last are drawn
    report_case{"no_records", "0 0 0 0\n",
                {"table size 50: no records", "table sizes 49 down to 14",
                 "table size 13: no records"}}),
    case_name{});
// clang-format on

// Each step's report: a pass's line beside its summary, nothing beside the insertions.
TEST(SweepReportSteps, EachLineBesideItsPass) {
    const program_pictures pictures = sweep_drawn_from(worked_example);
    ASSERT_EQ(pictures.album.size(), 17U);
    EXPECT_EQ(pictures.album[0].printed, "");
    EXPECT_EQ(pictures.album[3].printed, "");
    EXPECT_EQ(pictures.album[4].printed, "Total tries / array size =   5 50   0.38\n");
    EXPECT_EQ(pictures.album[10].printed, "Total tries / array size =   7 34   0.54\n");
    EXPECT_EQ(pictures.album[16].printed, "Total tries / array size =   5 13   0.38\n");
    EXPECT_EQ(pictures.printed_after, "");
}

// The summaries of hash_sweep's passes over `text`, in order, as its run gives them.
std::vector<hash_tables::pass_summary> sweep_summaries(const std::string& text) {
    field_reader::data_file file("TRIANG.DAT", bytes_of(text));
    hash_tables::triangle_sweep sweep(hash_tables::read_records(file));
    std::vector<hash_tables::pass_summary> summaries;
    while (const std::optional<hash_tables::sweep_step> step = sweep.next_step()) {
        if (const auto* summary = std::get_if<hash_tables::pass_summary>(&*step)) {
            summaries.push_back(*summary);
        }
    }
    return summaries;
}

std::string line_of(const hash_tables::pass_summary& summary) {
    std::string line;
    program_entry::report out(line);
    hash_tables::print_sweep_step(out, summary);
    return line;
}

// A pass's last column as its line prints it: the tries over 13.0, two decimals.
std::string ratio_of(const hash_tables::pass_summary& summary) {
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2f", summary.tries / 13.0);
    return ratio;
}

std::string tries_words(int tries) {
    return std::to_string(tries) + (tries == 1 ? " try" : " tries");
}

// The working of a pass's last column: "5 / 13 = 0.38".
std::string ratio_working(const hash_tables::pass_summary& summary) {
    return std::to_string(summary.tries) + " / 13 = " + ratio_of(summary);
}

// Many copies of one record: at size 50 the first 50 fill the table and every further
// one costs 50 tries, so 680 of them make more tries than 16 bits hold.
std::string copies_of(const char* record, int copies) {
    std::string text;
    for (int k = 0; k < copies; ++k) {
        text += record;
    }
    return text + "0 0 0 0\n";
}

// Two keys of home slot 13 at size 13, which differ: the second goes round to slot 1.
const std::string wrap_at_13 = "1 2 9 1\n1 4 2 2\n0 0 0 0\n";
// Two keys of home slot 10 at size 13, which differ: the second collides, no wrap.
const std::string collide_at_13 = "1 1 3 1\n1 2 6 2\n0 0 0 0\n";

struct summary_case {
    const char* name;
    std::string text;
    std::size_t summaries;  // the pictures of a pass's end
    std::size_t runs;       // the pictures of passes between
    friend void PrintTo(const summary_case& c, std::ostream* out) { *out << c.name; }
};

class SweepSummaries : public testing::TestWithParam<summary_case> {};

// A pass's summary works out the three numbers of the line printed beside it: the
// tries, summed from the tries of the pass's records as their pictures drew them, the
// array size, and the last column as tries / 13, that column drawn apart; the passes
// between show each line's tries and tries / 13.
TEST_P(SweepSummaries, WorkOutTheLinesBesideThem) {
    const summary_case& c = GetParam();
    const program_pictures pictures = sweep_drawn_from(c.text);
    const std::vector<hash_tables::pass_summary> passes = sweep_summaries(c.text);
    std::size_t next_pass = 0;
    std::size_t summaries = 0;
    std::size_t runs = 0;
    std::vector<int> tries_of_records;  // of the pass drawn so far
    for (const picture& shown : pictures.album) {
        SCOPED_TRACE(shown.caption);
        const read_picture graph = read_dot(shown.dot);
        if (graph.nodes.contains("record")) {
            tries_of_records.push_back(static_cast<int>(slots_of_tries(graph).size()));
            EXPECT_EQ(shown.printed, "");
            continue;
        }
        ASSERT_LT(next_pass, passes.size());
        if (graph.nodes.contains("line")) {
            ++summaries;
            const hash_tables::pass_summary& pass = passes[next_pass++];
            EXPECT_EQ(shown.printed, line_of(pass));
            const std::vector<std::string> cells = graph.texts_of("line");
            ASSERT_EQ(cells.size(), 10U);
            EXPECT_EQ(cells[2], "tries / 13");
            EXPECT_EQ(cells[3], std::to_string(pass.tries));
            EXPECT_EQ(cells[4], std::to_string(pass.table_size));
            EXPECT_EQ(cells[5], ratio_of(pass));
            EXPECT_EQ(cells[8], ratio_working(pass));
            long sum = 0;
            std::string summed;
            for (const int tries : tries_of_records) {
                sum += tries;
                summed += (summed.empty() ? "" : " + ") + std::to_string(tries);
            }
            if (tries_of_records.empty()) {
                summed = "no records";
            } else {
                if (tries_of_records.size() > 12) {
                    summed = "the tries of " + std::to_string(tries_of_records.size()) + " records";
                }
                summed += " = " + std::to_string(sum);
                if (sum != pass.tries) {
                    summed += ", wrapped to " + std::to_string(pass.tries);
                }
            }
            EXPECT_EQ(cells[6], summed);
            EXPECT_EQ(static_cast<std::int16_t>(sum), pass.tries);
            if (pass.table_size != 13) {
                EXPECT_NE(cells[9].find("not by the array size " + std::to_string(pass.table_size)),
                          std::string::npos)
                    << cells[9];
            }
            EXPECT_NE(shown.caption.find(ratio_working(pass)), std::string::npos);
            // The last column, the one divided by 13, stands apart in its own ink.
            const read_node& table = graph.nodes.at("line");
            for (std::size_t row = 0; row < 3; ++row) {
                EXPECT_EQ(table.rows.at(row).at(2).fill, fill_colour(ink::band_1)) << row;
                EXPECT_NE(table.rows.at(row).at(1).fill, fill_colour(ink::band_1)) << row;
            }
            tries_of_records.clear();
            continue;
        }
        ++runs;
        const std::vector<std::string> told = graph.texts_of("tries");
        ASSERT_EQ(told.size(), 1U);
        std::string words;
        std::string printed;
        const auto lines = std::count(told.front().begin(), told.front().end(), '\n') + 1;
        for (std::ptrdiff_t line = 0; line < lines; ++line) {
            ASSERT_LT(next_pass, passes.size());
            const hash_tables::pass_summary& pass = passes[next_pass++];
            words += (words.empty() ? "" : "\n") + numbered("size ", pass.table_size) + ": " +
                     tries_words(pass.tries) + ", " + ratio_working(pass);
            printed += line_of(pass);
        }
        EXPECT_EQ(told.front(), words);
        EXPECT_EQ(shown.printed, printed);
    }
    EXPECT_EQ(next_pass, passes.size());
    EXPECT_EQ(summaries, c.summaries);
    EXPECT_EQ(runs, c.runs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SweepSummaries, testing::Values(
    summary_case{"worked_example", worked_example, 3, 2},
    summary_case{"home_slot_last", home_slot_last, 2, 1},
    summary_case{"no_records", "0 0 0 0\n", 2, 1},
    // 14 copies fill the 13 slots and the last overwrites: 91 + 13 tries at size 13,
    // and more than a dozen records summed by their count
    summary_case{"full_at_13", copies_of("2 5 1 3\n", 14), 2, 1},
    // 680 copies at size 50: 1275 + 630 x 50 tries, past 32767, wrap to a negative
    // total, so the costliest pass is the one at 49
    summary_case{"tries_wrap", copies_of("1 2 3 1\n", 680), 3, 1}),
    case_name{});
// clang-format on

// The number a question's answer names: a whole number typed, or the slot a choice
// names ("slot 3", "Slot 4: ...", "It stores it again, in slot 8: ..."); -1 for none.
int answer_number(const std::string& answer) {
    std::string lower = answer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t at = lower.find("slot ");
    const std::string digits = at == std::string::npos ? lower : lower.substr(at + 5);
    if (digits.empty() || std::isdigit(static_cast<unsigned char>(digits.front())) == 0) {
        return -1;
    }
    return std::stoi(digits);
}

// What every question must be: asked after a picture that has a next, on one line,
// its answer a whole number when there are no choices, else one of distinct choices.
void expect_well_formed(const question& asked, std::size_t pictures) {
    EXPECT_GE(asked.after, 1U);
    EXPECT_LT(asked.after, pictures);
    for (const std::string& text : {asked.text, asked.answer, asked.explanation}) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\t\n"), std::string::npos) << text;
    }
    if (asked.choices.empty()) {
        EXPECT_TRUE(std::all_of(asked.answer.begin(), asked.answer.end(), [](unsigned char c) {
            return std::isdigit(c) != 0;
        })) << asked.answer;
        return;
    }
    EXPECT_EQ(std::count(asked.choices.begin(), asked.choices.end(), asked.answer), 1)
        << asked.answer;
    std::vector<std::string> sorted = asked.choices;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    for (const std::string& choice : asked.choices) {
        EXPECT_EQ(choice.find_first_of("\t\n"), std::string::npos) << choice;
    }
}

// What a question is asked: after which picture, of why or not, and how its answer
// begins.
struct expected_question {
    std::size_t after;
    bool why;
    std::string answer;
};

void expect_questions(const std::vector<question>& questions,
                      const std::vector<expected_question>& expected) {
    ASSERT_EQ(questions.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(questions[k].text);
        EXPECT_EQ(questions[k].after, expected[k].after);
        EXPECT_EQ(questions[k].why, expected[k].why);
        EXPECT_EQ(questions[k].answer.rfind(expected[k].answer, 0), 0U) << questions[k].answer;
    }
}

// hash_probe asks before each entry but the first where it goes: the slot it takes is
// the one the next picture stores it in, a choice of the five slots the first time,
// typed after that, and why for the entry that meets a taken slot, each wrong choice
// naming another slot.
TEST(ProbeQuestions, AnswersAreWhatTheNextInsertionDoes) {
    const program_pictures pictures = draw_probe_table();
    expect_questions(pictures.questions,
                     {{1, false, "slot 3"}, {2, true, "Slot 4: slot 3 is taken"}, {3, false, "1"}});
    ASSERT_FALSE(pictures.questions.empty());
    EXPECT_EQ(pictures.questions[0].choices,
              (std::vector<std::string>{"slot 1", "slot 2", "slot 3", "slot 4", "slot 5"}));
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        expect_well_formed(asked, pictures.album.size());
        ASSERT_LT(asked.after, pictures.album.size());
        const read_picture next = read_dot(pictures.album[asked.after].dot);
        const std::vector<read_edge> stored = next.edges_from("entry", "stored");
        ASSERT_EQ(stored.size(), 1U);
        EXPECT_EQ(slot_port(answer_number(asked.answer)), stored.front().to_port);
        // The next picture's caption names the entry the question asks about.
        const std::string entry = asked.text.substr(0, asked.text.find(" ("));
        EXPECT_EQ(pictures.album[asked.after].caption.rfind(
                      "e" + entry.substr(1) + ": key " +
                          asked.text.substr(asked.text.find("(key ") + 5,
                                            asked.text.find(')') - asked.text.find("(key ") - 5),
                      0),
                  0U)
            << pictures.album[asked.after].caption;
        for (const std::string& choice : asked.choices) {
            if (choice != asked.answer) {
                EXPECT_NE(answer_number(choice), answer_number(asked.answer)) << choice;
            }
        }
        EXPECT_NE(asked.explanation.find(numbered("slot ", answer_number(asked.answer))),
                  std::string::npos);
    }
}

struct sweep_questions_case {
    const char* name;
    std::string text;
    std::vector<expected_question> questions;
    friend void PrintTo(const sweep_questions_case& c, std::ostream* out) { *out << c.name; }
};

class SweepQuestions : public testing::TestWithParam<sweep_questions_case> {};

// hash_sweep's questions, each answered by the next picture: the slot a record takes
// is the last one it tries there, the tries it makes are its try boxes, the number
// that ends a line is the line's own last column, and the why of that column is the
// line's working, tries / 13.
TEST_P(SweepQuestions, AnswersAreWhatTheNextStepDoes) {
    const sweep_questions_case& c = GetParam();
    const program_pictures pictures = sweep_drawn_from(c.text);
    const std::vector<hash_tables::pass_summary> passes = sweep_summaries(c.text);
    expect_questions(pictures.questions, c.questions);
    EXPECT_TRUE(std::any_of(pictures.questions.begin(), pictures.questions.end(),
                            [](const question& asked) { return asked.why; }));
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        expect_well_formed(asked, pictures.album.size());
        ASSERT_LT(asked.after, pictures.album.size());
        const picture& answer = pictures.album[asked.after];
        const read_picture next = read_dot(answer.dot);
        if (next.nodes.contains("line")) {
            // The pass whose line is printed beside the next picture.
            const auto pass = std::find_if(passes.begin(), passes.end(), [&](const auto& each) {
                return line_of(each) == answer.printed;
            });
            ASSERT_NE(pass, passes.end()) << answer.printed;
            if (asked.why) {
                EXPECT_NE(asked.answer.find("by 13"), std::string::npos);
                EXPECT_EQ(asked.explanation.rfind(ratio_working(*pass), 0), 0U);
            } else {
                EXPECT_EQ(asked.answer, ratio_of(*pass));
            }
            continue;
        }
        ASSERT_TRUE(next.nodes.contains("record")) << answer.caption;
        const std::vector<int> slots = slots_of_tries(next);
        ASSERT_FALSE(slots.empty());
        if (asked.text.find("How many tries") != std::string::npos) {
            EXPECT_EQ(asked.answer, std::to_string(slots.size()));
        } else {
            EXPECT_EQ(answer_number(asked.answer), slots.back());
        }
        // The record asked about is the next picture's.
        const std::string record = asked.text.substr(0, asked.text.find(" ("));
        EXPECT_NE(answer.caption.find(", r" + record.substr(1) + ":"), std::string::npos)
            << answer.caption;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SweepQuestions, testing::Values(
    // the copy of 149 wraps at 50; at 34 the pile-up costs 3 tries; at 13 the copy
    // stays in its row
    sweep_questions_case{"worked_example", worked_example,
                         {{1, false, "1"}, {4, false, "0.38"}, {8, false, "3"},
                          {10, true, "It divides the tries by 13"},
                          {13, true, "It stores it again, in slot 8:"}}},
    // no pass costs more than the first: its line's why; the copy at 13 wraps
    sweep_questions_case{"home_slot_last", home_slot_last,
                         {{1, false, "18"}, {3, true, "It divides the tries by 13"},
                          {6, true, "It stores it again, in slot 1:"}}},
    sweep_questions_case{"wrap_at_13", wrap_at_13,
                         {{1, false, "43"}, {2, true, "It divides the tries by 13"},
                          {5, true, "Slot 1: after the last slot"}}},
    sweep_questions_case{"collide_at_13", collide_at_13,
                         {{1, false, "27"}, {2, true, "It divides the tries by 13"},
                          {5, true, "Slot 11: slot 10 is taken"}}},
    // nothing to insert: the last pass's line alone has a picture before it
    sweep_questions_case{"no_records", "0 0 0 0\n", {{2, true, "It divides the tries by 13"}}}),
    case_name{});
// clang-format on

}  // namespace
