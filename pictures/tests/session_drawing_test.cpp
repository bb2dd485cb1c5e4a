#include "pictures/session_drawing.hpp"

#include <gtest/gtest.h>

#include "interactive/array_stack_store.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "tests/printed_text.hpp"

#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace pictures;

namespace {

// The session's typed lines as the stream an add step reads.
temporary_file typed(const std::string& lines) {
    temporary_file stream(std::tmpfile());
    if (stream != nullptr) {
        std::fputs(lines.c_str(), stream.get());
        std::rewind(stream.get());
    }
    return stream;
}

// The statement line of node `id`, or of the edges that leave `from`.
std::string node_line(const std::string& dot, const std::string& id) {
    std::istringstream lines(dot);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("\"" + id + "\" [", 0) == 0) {
            return line;
        }
    }
    return "";
}

std::vector<std::string> edge_lines(const std::string& dot, const std::string& from) {
    std::vector<std::string> found;
    std::istringstream lines(dot);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("\"" + from + "\"", 0) == 0 && line.find(" -> ") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

bool filled(const std::string& line, ink colour) {
    return line.find(std::string("BGCOLOR=\"") + fill_colour(colour) + "\"") != std::string::npos;
}

bool read_edge(const std::string& line) {
    return line.find(std::string("color=\"") + line_colour(ink::marked) + "\"") !=
               std::string::npos &&
           line.find("penwidth") != std::string::npos;
}

// A list picture read back: its values from the head along next, the values of the
// marked nodes and of the walked nodes, and where each marked link starts: "head" or
// the value of its node.
struct list_picture {
    std::string head;
    std::vector<int> values;
    std::vector<int> added;
    std::vector<int> walked;
    std::vector<std::string> links;
};

list_picture read_list(const picture& drawn) {
    const read_picture graph = read_dot(drawn.dot);
    list_picture read;
    read.head = graph.texts_of("head").at(0);
    std::string from = "head";
    for (const std::string& id : graph.walk("head", "next")) {
        for (const std::string& line : edge_lines(drawn.dot, from)) {
            if (read_edge(line)) {
                read.links.push_back(from == "head" ? from : graph.texts_of(from).at(0));
            }
        }
        if (id == "end") {
            break;
        }
        const int value = std::stoi(graph.texts_of(id).at(0));
        read.values.push_back(value);
        const std::string line = node_line(drawn.dot, id);
        if (filled(line, ink::marked)) {
            read.added.push_back(value);
        }
        if (filled(line, ink::first_list)) {
            read.walked.push_back(value);
        }
        from = id;
    }
    return read;
}

struct step_picture {
    std::vector<int> values;
    std::vector<int> added;
    std::vector<int> walked;
    std::vector<std::string> links;  // the links marked as changed
    std::string caption_end;
    std::string printed;
};

struct session_case {
    const char* name;
    const linked_program* program;
    linked_names names;
    std::string keys;
    std::string lines;
    std::vector<step_picture> steps;  // each command before q
    std::set<ink> fills;              // the legend's fills
    friend void PrintTo(const session_case& c, std::ostream* out) { *out << c.name; }
};

class LinkedSessionPictures : public testing::TestWithParam<session_case> {};

// Each command gives one picture of the list as the program's own step left it: the
// node an add placed is the one marked, the nodes its walk passed are filled, the links
// marked are exactly those the step changed, and the caption and the dialogue say what
// the command did; q, or the end of the keys, says good-bye after the last picture.
TEST_P(LinkedSessionPictures, ShowTheWorkOfEachCommand) {
    const session_case& c = GetParam();
    const temporary_file lines = typed(c.lines);
    ASSERT_NE(lines, nullptr);
    program_pictures pictures;
    const std::string on_standard_output = printed_on_standard_output([&] {
        pictures = draw_linked_session(*c.program, c.names, {c.keys, lines.get()});
    });
    EXPECT_EQ(on_standard_output, "");
    EXPECT_TRUE(pictures.steps);
    EXPECT_EQ(pictures.printed_after, "Good-bye!");
    ASSERT_EQ(pictures.album.size(), c.steps.size());
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        const picture& drawn = pictures.album[k];
        const step_picture& expected = c.steps[k];
        SCOPED_TRACE(drawn.caption);
        const list_picture read = read_list(drawn);
        EXPECT_EQ(read.head, c.names.head);
        EXPECT_EQ(read.values, expected.values);
        EXPECT_EQ(read.added, expected.added);
        EXPECT_EQ(read.walked, expected.walked);
        EXPECT_EQ(read.links, expected.links);
        const std::string& caption = drawn.caption;
        EXPECT_EQ(caption.rfind(numbered("step ", k + 1) + " (", 0), 0U);
        ASSERT_GE(caption.size(), expected.caption_end.size());
        EXPECT_EQ(caption.substr(caption.size() - expected.caption_end.size()),
                  expected.caption_end);
        EXPECT_EQ(drawn.printed, expected.printed);
    }
    std::set<ink> fills;
    for (const legend_entry& entry : pictures.legend) {
        if (!entry.line) {
            fills.insert(entry.colour);
        }
    }
    EXPECT_EQ(fills, c.fills);
}

const std::string added = "   New item:     Item ";
const std::string sorted_added = " added; \n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LinkedSessionPictures, testing::Values(
    session_case{"largest_first", &list_sorted_program, {"list_head", "list"}, "aaasrqa", "5\n3\n4\n9\n",
                 {{{5},       {5}, {},  {"head"}, "added 5", added + "5" + sorted_added},
                  {{5, 3},    {3}, {5}, {"5"},    "added 3", added + "3" + sorted_added},
                  {{5, 4, 3}, {4}, {5}, {"5"},    "added 4", added + "4" + sorted_added},
                  {{5, 4, 3}, {},  {},  {},       "shown: 5 4 3", "   Content:  5 4 3 END\n"},
                  {{4, 3},    {},  {},  {"head"}, "removed 5", "   Item 5 removed;\n"}},
                 {ink::marked, ink::first_list}},
    session_case{"walk_to_the_end", &list_sorted_program, {"list_head", "list"}, "aaa", "5\n3\n1\n",
                 {{{5},       {5}, {},     {"head"}, "added 5", added + "5" + sorted_added},
                  {{5, 3},    {3}, {5},    {"5"},    "added 3", added + "3" + sorted_added},
                  {{5, 3, 1}, {1}, {5, 3}, {"3"},    "added 1", added + "1" + sorted_added}},
                 {ink::marked, ink::first_list}},
    session_case{"invert_then_add", &list_reverse_program, {"list_head", "list"}, "aaiaq", "5\n3\n4\n",
                 {{{5},       {5}, {},  {"head"},           "added 5", added + "5" + sorted_added},
                  {{5, 3},    {3}, {5}, {"5"},              "added 3", added + "3" + sorted_added},
                  {{3, 5},    {},  {},  {"head", "3", "5"}, "list reversed", "   Content:  3 5 END\n"},
                  {{4, 3, 5}, {4}, {},  {"head"},           "added 4", added + "4" + sorted_added}},
                 {ink::marked, ink::first_list}},
    session_case{"invert_of_one_node_changes_no_link", &list_reverse_program, {"list_head", "list"},
                 "ai", "7\n",
                 {{{7}, {7}, {}, {"head"}, "added 7", added + "7" + sorted_added},
                  {{7}, {},  {}, {},       "list reversed", "   Content:  7 END\n"}},
                 {ink::marked}},
    session_case{"stack_top_first", &list_stack_program, {"stack_top", "stack"}, "aar", "5\n3\n",
                 {{{5},    {5}, {}, {"head"}, "added 5", added + "5 added;\n"},
                  {{3, 5}, {3}, {}, {"head"}, "added 3", added + "3 added;\n"},
                  {{5},    {},  {}, {"head"}, "removed 3", "   Item 3 removed;\n"}},
                 {ink::marked}},
    session_case{"nothing_changes", &list_sorted_program, {"list_head", "list"}, "rxiasq", "abc\n",
                 {{{}, {}, {}, {}, "(r): nothing removed", "   List empty!\n"},
                  {{}, {}, {}, {}, "(x): key refused", "   Chr(x) is not a q r or s!\n"},
                  {{}, {}, {}, {}, "(i): key refused", "   Chr(i) is not a q r or s!\n"},
                  {{}, {}, {}, {}, "(a): nothing added", "   New item:     Not a number!\n"},
                  {{}, {}, {}, {}, "(s): shown: nothing", "   Content:  END\n"}},
                 {}}),
    [](const testing::TestParamInfo<session_case>& param_info) { return std::string(param_info.param.name); });
// clang-format on

// The array stack: a push fills the place above the old count and moves the count,
// both marked; a push on seven items stores nothing and marks nothing; a pop moves the
// count, and the place it left keeps its item, faded.
TEST(ArrayStackSessionPictures, MarkThePlacePushedAndTheMovedCount) {
    const temporary_file lines = typed("1\n2\n3\n4\n5\n6\n7\n8\n");
    ASSERT_NE(lines, nullptr);
    program_pictures pictures;
    printed_on_standard_output([&] {
        pictures = draw_array_stack_session({"aaaaaaaasrrq", lines.get()});
    });
    const picture_album& album = pictures.album;
    ASSERT_EQ(album.size(), 11U);
    EXPECT_EQ(pictures.printed_after, "Good-bye!\n");
    struct expected_step {
        std::string caption_end;
        int count;
        std::size_t marked_place;  // 0: none
        bool count_marked;
        std::string printed;
    };
    const expected_step steps[] = {
        {"added 1", 1, 1, true, "   New item:     Item  1 added \n"},
        {"added 2", 2, 2, true, "   New item:     Item  2 added \n"},
        {"added 3", 3, 3, true, "   New item:     Item  3 added \n"},
        {"added 4", 4, 4, true, "   New item:     Item  4 added \n"},
        {"added 5", 5, 5, true, "   New item:     Item  5 added \n"},
        {"added 6", 6, 6, true, "   New item:     Item  6 added \n"},
        {"added 7", 7, 7, true, "   New item:     Item  7 added \n"},
        {"nothing added", 7, 0, false, "   New item:     Stack full!\n"},
        {"shown: 7 6 5 4 3 2 1", 7, 0, false, "   7 6 5 4 3 2 1 END\n"},
        {"removed 7", 6, 0, true, "   Item 7 removed;\n"},
        {"removed 6", 5, 0, true, "   Item 6 removed;\n"},
    };
    for (std::size_t k = 0; k < album.size(); ++k) {
        const expected_step& expected = steps[k];
        const picture& drawn = album[k];
        SCOPED_TRACE(drawn.caption);
        const std::string& caption = drawn.caption;
        ASSERT_GE(caption.size(), expected.caption_end.size());
        EXPECT_EQ(caption.substr(caption.size() - expected.caption_end.size()),
                  expected.caption_end);
        EXPECT_EQ(drawn.printed, expected.printed);
        const read_picture graph = read_dot(drawn.dot);
        EXPECT_EQ(graph.texts_of("count"),
                  std::vector<std::string>{numbered("stack_count = ", expected.count)});
        // The places row, then the items row: "place" 1..7, "item" and what each holds.
        const std::vector<std::string>& cells = graph.texts_of("places");
        ASSERT_EQ(cells.size(), 16U);
        EXPECT_EQ(cells[0], "place");
        EXPECT_EQ(cells[8], "item");
        // Which places are marked, and which faded, by the fills of the table's cells
        // in order: "place", 1 to 7, "item", then the item of each place.
        const std::string line = node_line(drawn.dot, "places");
        const std::regex cell_fill(R"re(<TD[^>]* BGCOLOR="([^"]*)")re");
        std::vector<std::string> fills;
        for (std::sregex_iterator it(line.begin(), line.end(), cell_fill), end; it != end; ++it) {
            fills.push_back((*it)[1]);
        }
        ASSERT_EQ(fills.size(), 16U);
        std::size_t marked = 0;
        for (std::size_t place = 1; place <= 7; ++place) {
            const std::string& fill = fills[8 + place];
            EXPECT_EQ(fills[place], fill) << "place " << place;
            if (fill == fill_colour(ink::marked)) {
                EXPECT_EQ(marked, 0) << "two places marked";
                marked = place;
            }
            EXPECT_EQ(fill == fill_colour(ink::faded), static_cast<int>(place) > expected.count)
                << "place " << place;
        }
        EXPECT_EQ(marked, expected.marked_place);
        const std::vector<std::string> top = edge_lines(drawn.dot, "count");
        ASSERT_EQ(top.size(), 1U);
        EXPECT_NE(top[0].find(numbered("\"places\":\"p", expected.count) + "\""),
                  std::string::npos);
        EXPECT_EQ(read_edge(top[0]), expected.count_marked);
    }
    const read_picture last = read_dot(album[10].dot);
    const std::vector<std::string>& cells = last.texts_of("places");
    EXPECT_EQ(cells[15], "7");  // no longer on the stack, still in its place
    EXPECT_EQ(cells[9], "1");
    printed_text([](std::FILE* out) {
        while (!array_stack_actions.structure_empty()) {
            array_stack_actions.remove(out);
        }
    });
}

// A stack the session leaves empty is drawn with no top, and a refused key too is a
// step of its own.
TEST(ArrayStackSessionPictures, AnEmptyStackHasNoTop) {
    const temporary_file lines = typed("4\n");
    ASSERT_NE(lines, nullptr);
    program_pictures pictures;
    printed_on_standard_output([&] { pictures = draw_array_stack_session({"arrz", lines.get()}); });
    ASSERT_EQ(pictures.album.size(), 4U);
    EXPECT_EQ(pictures.album[1].printed, "   Item 4 removed;\n");
    EXPECT_EQ(pictures.album[2].printed, "   Stack empty!\n");
    EXPECT_NE(pictures.album[2].caption.find("nothing removed"), std::string::npos);
    EXPECT_NE(pictures.album[3].caption.find("key refused"), std::string::npos);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_TRUE(edge_lines(pictures.album[k].dot, "count").empty());
    }
    EXPECT_EQ(pictures.printed_after, "Good-bye!\n");
}

}  // namespace
