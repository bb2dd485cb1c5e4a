#include "pictures/session_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "tests/case_names.hpp"

#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace pictures;

namespace {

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
        for (const read_edge& edge : graph.edges_from(from, "next")) {
            if (edge.marked) {
                read.links.push_back(from == "head" ? from : graph.texts_of(from).at(0));
            }
        }
        if (id == "end") {
            break;
        }
        const read_cell value = graph.cell_at(id, "value");
        read.values.push_back(std::stoi(value.text));
        if (value.fill == fill_colour(ink::marked)) {
            read.added.push_back(read.values.back());
        }
        if (value.fill == fill_colour(ink::first_list)) {
            read.walked.push_back(read.values.back());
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
    const interactive::interactive_program<interactive::linked_list>* program;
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
    const program_pictures pictures = draw_linked_session(*c.program, c.names, {c.keys, c.lines});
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
    session_case{"largest_first", &interactive::list_sorted_program, {"list_head", "list"}, "aaasrqa", "5\n3\n4\n9\n",
                 {{{5},       {5}, {},  {"head"}, "added 5", added + "5" + sorted_added},
                  {{5, 3},    {3}, {5}, {"5"},    "added 3", added + "3" + sorted_added},
                  {{5, 4, 3}, {4}, {5}, {"5"},    "added 4", added + "4" + sorted_added},
                  {{5, 4, 3}, {},  {},  {},       "shown: 5 4 3", "   Content:  5 4 3 END\n"},
                  {{4, 3},    {},  {},  {"head"}, "removed 5", "   Item 5 removed;\n"}},
                 {ink::marked, ink::first_list}},
    session_case{"walk_to_the_end", &interactive::list_sorted_program, {"list_head", "list"}, "aaa", "5\n3\n1\n",
                 {{{5},       {5}, {},     {"head"}, "added 5", added + "5" + sorted_added},
                  {{5, 3},    {3}, {5},    {"5"},    "added 3", added + "3" + sorted_added},
                  {{5, 3, 1}, {1}, {5, 3}, {"3"},    "added 1", added + "1" + sorted_added}},
                 {ink::marked, ink::first_list}},
    session_case{"invert_then_add", &interactive::list_reverse_program, {"list_head", "list"}, "aaiaq", "5\n3\n4\n",
                 {{{5},       {5}, {},  {"head"},           "added 5", added + "5" + sorted_added},
                  {{5, 3},    {3}, {5}, {"5"},              "added 3", added + "3" + sorted_added},
                  {{3, 5},    {},  {},  {"head", "3", "5"}, "list reversed", "   Content:  3 5 END\n"},
                  {{4, 3, 5}, {4}, {},  {"head"},           "added 4", added + "4" + sorted_added}},
                 {ink::marked, ink::first_list}},
    session_case{"invert_of_one_node_changes_no_link", &interactive::list_reverse_program, {"list_head", "list"},
                 "ai", "7\n",
                 {{{7}, {7}, {}, {"head"}, "added 7", added + "7" + sorted_added},
                  {{7}, {},  {}, {},       "list reversed", "   Content:  7 END\n"}},
                 {ink::marked}},
    session_case{"stack_top_first", &interactive::list_stack_program, {"stack_top", "stack"}, "aar", "5\n3\n",
                 {{{5},    {5}, {}, {"head"}, "added 5", added + "5 added;\n"},
                  {{3, 5}, {3}, {}, {"head"}, "added 3", added + "3 added;\n"},
                  {{5},    {},  {}, {"head"}, "removed 3", "   Item 3 removed;\n"}},
                 {ink::marked}},
    session_case{"nothing_changes", &interactive::list_sorted_program, {"list_head", "list"}, "rxiasq", "abc\n",
                 {{{}, {}, {}, {}, "(r): nothing removed", "   List empty!\n"},
                  {{}, {}, {}, {}, "(x): key refused", "   Chr(x) is not a q r or s!\n"},
                  {{}, {}, {}, {}, "(i): key refused", "   Chr(i) is not a q r or s!\n"},
                  {{}, {}, {}, {}, "(a): nothing added", "   New item:     Not a number!\n"},
                  {{}, {}, {}, {}, "(s): shown: nothing", "   Content:  END\n"}},
                 {}}),
    case_name{});
// clang-format on

// The places of an array stack picture, read back: the fill of each place's number
// and of its item, which are alike, and the item each place holds.
struct stack_places {
    std::vector<std::string> fills;  // places 1 to 7
    std::vector<std::string> items;
};

stack_places read_places(const read_picture& graph) {
    stack_places read;
    const read_node& places = graph.nodes.at("places");
    EXPECT_EQ(places.rows.size(), 2U);
    if (places.rows.size() != 2 || places.rows[0].size() != 8 || places.rows[1].size() != 8) {
        ADD_FAILURE() << "the places are not two rows of 8 cells";
        return read;
    }
    EXPECT_EQ(places.rows[0][0].text, "place");
    EXPECT_EQ(places.rows[1][0].text, "item");
    for (std::size_t place = 1; place <= 7; ++place) {
        const read_cell& number = places.rows[0][place];
        const read_cell& item = places.rows[1][place];
        EXPECT_EQ(number.text, std::to_string(place));
        EXPECT_EQ(number.port, numbered("p", place));
        EXPECT_EQ(number.fill, item.fill) << "place " << place;
        read.fills.push_back(number.fill);
        read.items.push_back(item.text);
    }
    return read;
}

// The array stack: a push fills the place above the old count and moves the count,
// both marked; a push on seven items stores nothing and marks nothing; a pop moves the
// count, and the place it left keeps its item, faded.
TEST(ArrayStackSessionPictures, MarkThePlacePushedAndTheMovedCount) {
    const program_pictures pictures =
        draw_array_stack_session({"aaaaaaaasrrq", "1\n2\n3\n4\n5\n6\n7\n8\n"});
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
        // Which places are marked, and which faded.
        const stack_places places = read_places(graph);
        ASSERT_EQ(places.fills.size(), 7U);
        std::size_t marked = 0;
        for (std::size_t place = 1; place <= 7; ++place) {
            const std::string& fill = places.fills[place - 1];
            if (fill == fill_colour(ink::marked)) {
                EXPECT_EQ(marked, 0U) << "two places marked";
                marked = place;
            }
            EXPECT_EQ(fill == fill_colour(ink::faded), static_cast<int>(place) > expected.count)
                << "place " << place;
        }
        EXPECT_EQ(marked, expected.marked_place);
        const std::vector<read_edge> top = graph.edges_from("count", "top");
        ASSERT_EQ(top.size(), 1U);
        EXPECT_EQ(top[0].to, "places");
        EXPECT_EQ(top[0].to_port, numbered("p", expected.count));
        EXPECT_EQ(top[0].label, "top");
        EXPECT_EQ(top[0].marked, expected.count_marked);
    }
    const stack_places last = read_places(read_dot(album[10].dot));
    ASSERT_EQ(last.items.size(), 7U);
    EXPECT_EQ(last.items[6], "7");  // no longer on the stack, still in its place
    EXPECT_EQ(last.items[0], "1");
}

// A stack the session leaves empty is drawn with no top, and a refused key too is a
// step of its own.
TEST(ArrayStackSessionPictures, AnEmptyStackHasNoTop) {
    const program_pictures pictures = draw_array_stack_session({"arrz", "4\n"});
    ASSERT_EQ(pictures.album.size(), 4U);
    EXPECT_EQ(pictures.album[1].printed, "   Item 4 removed;\n");
    EXPECT_EQ(pictures.album[2].printed, "   Stack empty!\n");
    EXPECT_NE(pictures.album[2].caption.find("nothing removed"), std::string::npos);
    EXPECT_NE(pictures.album[3].caption.find("key refused"), std::string::npos);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_TRUE(read_dot(pictures.album[k].dot).edges_from("count", "top").empty());
    }
    EXPECT_EQ(pictures.printed_after, "Good-bye!\n");
}

// Each drawing keeps a structure of its own: drawing a session twice draws it alike,
// with nothing left over from the first.
TEST(SessionPictures, ASecondDrawingStartsAfresh) {
    const session_input stack_session{"aas", "1\n2\n"};
    const program_pictures first_stack = draw_array_stack_session(stack_session);
    const program_pictures second_stack = draw_array_stack_session(stack_session);
    ASSERT_EQ(second_stack.album.size(), 3U);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(second_stack.album[k].dot, first_stack.album[k].dot);
        EXPECT_EQ(second_stack.album[k].printed, first_stack.album[k].printed);
    }
    const session_input list_session{"aas", "5\n3\n"};
    const program_pictures first_list =
        draw_linked_session(interactive::list_sorted_program, {"list_head", "list"}, list_session);
    const program_pictures second_list =
        draw_linked_session(interactive::list_sorted_program, {"list_head", "list"}, list_session);
    ASSERT_EQ(second_list.album.size(), 3U);
    EXPECT_EQ(read_list(second_list.album[2]).values, (std::vector<int>{5, 3}));
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(second_list.album[k].dot, first_list.album[k].dot);
    }
}

}  // namespace
