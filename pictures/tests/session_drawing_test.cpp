#include "pictures/session_drawing.hpp"

#include <gtest/gtest.h>

#include "interactive/command_loop.hpp"
#include "interactive/number_scan.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "program_entry/report.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace pictures;

namespace {

using interactive::array_stack;
using interactive::command_code;
using interactive::command_outcome;
using interactive::command_step;
using interactive::linked_list;
using interactive::list_node;

// --- reading a list picture back ------------------------------------------------------

// A list picture read back: its values from the head along next, a mark a node ('+'
// the node added, '>' a node the walk passed, '|' the node it stopped at, '.' none) and
// the comparison written under each, the changed links by the id they start at ("head",
// n1 the first node, ...), the dashed links that show where a link pointed before
// ("FROM>TO", "end" the none at the end, "gone" the node released), the node released.
struct list_picture {
    std::string head;
    std::vector<int> values;
    std::string marks;
    std::vector<std::string> comparisons;
    std::vector<std::string> links;
    std::vector<std::string> was;
    std::vector<int> gone;
    std::string end;
};

list_picture read_list(const picture& drawn) {
    const read_picture graph = read_dot(drawn.dot);
    list_picture read;
    read.head = graph.texts_of("head").at(0);
    read.end = graph.texts_of("end").at(0);
    std::string from = "head";
    for (const std::string& id : graph.walk("head", "next")) {
        for (const read_edge& edge : graph.edges_from(from, "next")) {
            if (edge.marked) {
                read.links.push_back(from);
            }
        }
        if (id == "end" || id == "none_back") {
            break;
        }
        const read_cell value = graph.cell_at(id, "value");
        read.values.push_back(std::stoi(value.text));
        char mark = '.';
        if (value.fill == fill_colour(ink::marked)) {
            mark = '+';
        } else if (value.fill == fill_colour(ink::first_list)) {
            mark = '>';
        } else if (value.fill == fill_colour(ink::second_list)) {
            mark = '|';
        }
        read.marks += mark;
        read.comparisons.push_back(graph.cell_at(id, "compared").text);
        from = id;
    }
    for (const read_edge& edge : graph.edges_of("was_next")) {
        EXPECT_TRUE(edge.dashed);
        EXPECT_EQ(edge.colour, line_colour(ink::faded));
        read.was.push_back(edge.from + ">" + edge.to);
    }
    if (graph.nodes.contains("gone")) {
        read.gone.push_back(std::stoi(graph.cell_at("gone", "value").text));
    }
    return read;
}

// The comparison under each node compared is the walk's own, of that node's value with
// the new one: "5 > 4: on" for a node passed, "3 <= 4: stop" where it stopped; no other
// node has one; and the none at the end says so when the walk ran off the end.
void expect_comparisons_of_the_walk(const list_picture& read) {
    const std::size_t added_at = read.marks.find('+');
    for (std::size_t k = 0; k < read.values.size(); ++k) {
        const std::string value = std::to_string(read.values[k]);
        if (read.marks[k] == '>') {
            ASSERT_NE(added_at, std::string::npos);
            EXPECT_EQ(read.comparisons[k],
                      value + " > " + std::to_string(read.values[added_at]) + ": on");
        } else if (read.marks[k] == '|') {
            ASSERT_NE(added_at, std::string::npos);
            EXPECT_EQ(read.comparisons[k],
                      value + " <= " + std::to_string(read.values[added_at]) + ": stop");
        } else {
            EXPECT_EQ(read.comparisons[k], "") << "node " << k + 1;
        }
    }
}

struct step_picture {
    std::vector<int> values;
    std::string marks;
    std::vector<std::string> links;  // the links marked as set
    std::vector<std::string> was;
    std::vector<int> gone;
    std::string caption_end;
    std::string printed;
};

struct session_case {
    const char* name;
    const interactive::interactive_program<linked_list>* program;
    linked_names names;
    std::string keys;
    std::string lines;
    std::vector<step_picture> steps;  // each command before q
    std::set<ink> fills;              // the legend's fills
    friend void PrintTo(const session_case& c, std::ostream* out) { *out << c.name; }
};

class LinkedSessionPictures : public testing::TestWithParam<session_case> {};

// Each command gives one picture of the list as the program's own step left it: the
// node an add placed is the one marked, the nodes its walk passed and the node it
// stopped at are filled and carry their comparisons, the links marked are exactly those
// the step set, and dashed where the first of them pointed before; a remove draws the
// node it released; the caption and the dialogue say what the command did; q, or the
// end of the keys, says good-bye after the last picture.
TEST_P(LinkedSessionPictures, ShowTheWorkOfEachCommand) {
    const session_case& c = GetParam();
    const program_pictures pictures = draw_linked_session(*c.program, c.names, {c.keys, c.lines});
    EXPECT_TRUE(pictures.steps);
    EXPECT_EQ(pictures.printed_after, "Good-bye!");
    ASSERT_EQ(pictures.album.size(), c.steps.size());
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        const picture& drawn = pictures.album[k];
        const step_picture& expected = c.steps[k];
        if (expected.caption_end.empty()) {
            continue;  // a picture of an invert, which the test of the invert reads
        }
        SCOPED_TRACE(drawn.caption);
        const list_picture read = read_list(drawn);
        EXPECT_EQ(read.head, c.names.head);
        EXPECT_EQ(read.values, expected.values);
        EXPECT_EQ(read.marks, expected.marks);
        EXPECT_EQ(read.links, expected.links);
        EXPECT_EQ(read.was, expected.was);
        EXPECT_EQ(read.gone, expected.gone);
        expect_comparisons_of_the_walk(read);
        // The walk of an add that no node stops ends at none; a push walks nothing.
        const bool walked_off = c.program->store == &linked_list::insert_item &&
                                expected.marks.find('+') != std::string::npos &&
                                expected.marks.find('|') == std::string::npos;
        EXPECT_EQ(read.end, walked_off ? "none\nthe walk ends here" : "none");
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
    session_case{"largest_first", &interactive::list_sorted_program, {"list_head", "list"}, "aaaasrsq",
                 "5\n3\n4\n1\n",
                 {{{5},          "+",    {"head", "n1"}, {},                   {},  "added 5: the only node",          added + "5" + sorted_added},
                  {{5, 3},       ">+",   {"n1", "n2"},   {"n1>end"},           {},  "added 3: last, after 5",          added + "3" + sorted_added},
                  {{5, 4, 3},    ">+|",  {"n1", "n2"},   {"n1>n3"},            {},  "added 4: after 5, in front of 3", added + "4" + sorted_added},
                  {{5, 4, 3, 1}, ">>>+", {"n3", "n4"},   {"n3>end"},           {},  "added 1: last, after 3",          added + "1" + sorted_added},
                  {{5, 4, 3, 1}, "....", {},             {},                   {},  "shown: 5 4 3 1",                  "   Content:  5 4 3 1 END\n"},
                  {{4, 3, 1},    "...",  {"head"},       {"head>gone", "gone>n1"}, {5}, "removed 5: list_head now at 4", "   Item 5 removed;\n"},
                  {{4, 3, 1},    "...",  {},             {},                   {},  "shown: 4 3 1",                    "   Content:  4 3 1 END\n"}},
                 {ink::marked, ink::first_list, ink::second_list, ink::faded}},
    // A value equal to stored ones goes in front of all of them: the walk stops at the
    // first of them.
    session_case{"equal_values_go_in_front", &interactive::list_sorted_program, {"list_head", "list"}, "aaaar",
                 "5\n3\n5\n3\n",
                 {{{5},          "+",    {"head", "n1"}, {},                   {},  "added 5: the only node",          added + "5" + sorted_added},
                  {{5, 3},       ">+",   {"n1", "n2"},   {"n1>end"},           {},  "added 3: last, after 5",          added + "3" + sorted_added},
                  {{5, 5, 3},    "+|.",  {"head", "n1"}, {"head>n2"},          {},  "added 5: first, in front of the equal 5", added + "5" + sorted_added},
                  {{5, 5, 3, 3}, ">>+|", {"n2", "n3"},   {"n2>n4"},            {},  "added 3: after 5, in front of the equal 3", added + "3" + sorted_added},
                  {{5, 3, 3},    "...",  {"head"},       {"head>gone", "gone>n1"}, {5}, "removed 5: list_head now at 5", "   Item 5 removed;\n"}},
                 {ink::marked, ink::first_list, ink::second_list, ink::faded}},
    // After an invert the list is out of order: an add still stops at the first value
    // not greater than its own.
    session_case{"add_to_a_list_out_of_order", &interactive::list_reverse_program, {"list_head", "list"}, "aaia",
                 "3\n5\n4\n",
                 {{{3},       "+",   {"head", "n1"}, {},         {}, "added 3: the only node",          added + "3" + sorted_added},
                  {{5, 3},    "+|",  {"head", "n1"}, {"head>n2"}, {}, "added 5: first, in front of 3",  added + "5" + sorted_added},
                  {}, {}, {},  // the invert's three pictures, read by the test of the invert
                  {{4, 3, 5}, "+|.", {"head", "n1"}, {"head>n2"}, {}, "added 4: first, in front of 3",  added + "4" + sorted_added}},
                 {ink::marked, ink::second_list}},
    // A push walks nothing: it sets the new node's next and the top; a pop sets the top
    // to the next of the node it releases.
    session_case{"push_and_pop", &interactive::list_stack_program, {"stack_top", "stack"}, "aasrsq", "5\n3\n",
                 {{{5},    "+",  {"head", "n1"}, {},                        {},  "added 5: the only node",         added + "5 added;\n"},
                  {{3, 5}, "+.", {"head", "n1"}, {"head>n2"},               {},  "added 3: on top of 5",           added + "3 added;\n"},
                  {{3, 5}, "..", {},             {},                        {},  "shown: 3 5",                     "   Content:  3 5 END\n"},
                  {{5},    ".",  {"head"},       {"head>gone", "gone>n1"},  {3}, "removed 3: stack_top now at 5",  "   Item 3 removed;\n"},
                  {{5},    ".",  {},             {},                        {},  "shown: 5",                       "   Content:  5 END\n"}},
                 {ink::marked, ink::faded}},
    session_case{"pop_to_empty", &interactive::list_stack_program, {"stack_top", "stack"}, "arr", "4\n",
                 {{{4}, "+", {"head", "n1"}, {},                         {},  "added 4: the only node",        added + "4 added;\n"},
                  {{},  "",  {"head"},       {"head>gone", "gone>end"},  {4}, "removed 4: the stack is empty", "   Item 4 removed;\n"},
                  {{},  "",  {},             {},                         {},  "(r): nothing removed",          "   List empty!\n"}},
                 {ink::marked, ink::faded}},
    session_case{"nothing_changes", &interactive::list_sorted_program, {"list_head", "list"}, "rxiasq", "abc\n",
                 {{{}, "", {}, {}, {}, "(r): nothing removed", "   List empty!\n"},
                  {{}, "", {}, {}, {}, "(x): key refused", "   Chr(x) is not a q r or s!\n"},
                  {{}, "", {}, {}, {}, "(i): key refused", "   Chr(i) is not a q r or s!\n"},
                  {{}, "", {}, {}, {}, "(a): nothing added", "   New item:     Not a number!\n"},
                  {{}, "", {}, {}, {}, "(s): shown: nothing", "   Content:  END\n"}},
                 {}}),
    case_name{});
// clang-format on

// The values of `list` from its first node.
std::vector<int> values_of(const linked_list& list) {
    std::vector<int> values;
    for (const list_node* node = list.first(); node != nullptr; node = node->next) {
        values.push_back(node->value);
    }
    return values;
}

// "a" for each value, then `then`, and the values as typed lines.
session_input adding(const std::vector<int>& values, const std::string& then) {
    session_input session{std::string(values.size(), 'a') + then};
    for (const int value : values) {
        session.typed_lines += std::to_string(value) + "\n";
    }
    return session;
}

// --- the invert, step by step ---------------------------------------------------------

// An invert picture read back, its nodes n1 on where they stood before the invert: each
// node's value, the place its next points at (0 the none on the left, j the node nj,
// nodes + 1 the none at the end) and whether that link is marked; where list_head,
// behind, current and ahead point (no_place: not drawn); the dashed links.
constexpr std::size_t no_place = 99;

struct turn_picture {
    std::vector<int> values;
    std::vector<std::size_t> next;
    std::vector<bool> marked;
    std::size_t head = no_place;
    bool head_marked = false;
    std::size_t behind = no_place;
    std::size_t current = no_place;
    std::size_t ahead = no_place;
    std::vector<std::string> was;
};

std::size_t place_of(const std::string& id, std::size_t nodes) {
    if (id == "none_back") {
        return 0;
    }
    if (id == "end") {
        return nodes + 1;
    }
    return id.size() > 1 && id[0] == 'n' ? std::stoul(id.substr(1)) : no_place;
}

turn_picture read_turn(const picture& drawn, std::size_t nodes) {
    const read_picture graph = read_dot(drawn.dot);
    turn_picture read;
    for (std::size_t j = 1; j <= nodes; ++j) {
        const std::string id = numbered("n", j);
        read.values.push_back(std::stoi(graph.cell_at(id, "value").text));
        const std::vector<read_edge> next = graph.edges_from(id, "next");
        EXPECT_EQ(next.size(), 1U) << id;
        read.next.push_back(next.empty() ? no_place : place_of(next[0].to, nodes));
        read.marked.push_back(!next.empty() && next[0].marked);
    }
    const std::vector<read_edge> head = graph.edges_from("head", "next");
    EXPECT_EQ(head.size(), 1U);
    if (!head.empty()) {
        read.head = place_of(head[0].to, nodes);
        read.head_marked = head[0].marked;
    }
    const auto pointer = [&](const std::string& name) {
        const std::vector<read_edge> edges = graph.edges_from(name, "pointer");
        if (edges.empty()) {
            return no_place;
        }
        EXPECT_EQ(edges.size(), 1U) << name;
        EXPECT_EQ(graph.texts_of(name), std::vector<std::string>{name});
        return place_of(edges[0].to, nodes);
    };
    read.behind = pointer("behind");
    read.current = pointer("current");
    read.ahead = pointer("ahead");
    for (const read_edge& edge : graph.edges_of("was_next")) {
        EXPECT_TRUE(edge.dashed);
        read.was.push_back(edge.from + ">" + edge.to);
    }
    return read;
}

struct invert_case {
    const char* name;
    std::vector<int> added;  // the list before the invert is these, largest first
    friend void PrintTo(const invert_case& c, std::ostream* out) { *out << c.name; }
};

class InvertPictures : public testing::TestWithParam<invert_case> {};

// An invert is drawn a picture a node, the nodes where they stood before it: at node k
// behind is the node before it (none at the first), current the node itself and ahead
// the node after it (none at the last); the nodes up to k point back, the next of node
// k, just turned, marked and the link it replaced dashed, the rest still point on, and
// list_head stays on the first node. A last picture moves list_head to the last node
// visited, behind, and carries the show. Their number is the count the invert's record
// gives.
TEST_P(InvertPictures, TurnOneLinkANodeThenMoveTheHead) {
    const invert_case& c = GetParam();
    const program_pictures pictures = draw_linked_session(
        interactive::list_reverse_program, {"list_head", "list"}, adding(c.added, "i"));
    std::vector<int> before = c.added;
    std::sort(before.begin(), before.end(), std::greater<>());
    const std::size_t nodes = before.size();

    // The invert's own record, from the program's step on the same keys.
    linked_list list;
    const session_input adds = adding(c.added, "");
    interactive::text_source numbers(adds.typed_lines);
    std::string ignored;
    program_entry::report out(ignored);
    for (std::size_t k = 0; k < nodes; ++k) {
        interactive::answer_key(interactive::list_reverse_program, list, 'a', numbers, out);
    }
    const command_step<linked_list> inverted =
        interactive::answer_key(interactive::list_reverse_program, list, 'i', numbers, out);
    ASSERT_EQ(inverted.inverted.nodes, nodes);

    std::string shown = "   Content:  ";
    for (auto value = before.rbegin(); value != before.rend(); ++value) {
        shown += std::to_string(*value) + " ";
    }
    shown += "END\n";
    if (nodes == 0) {
        ASSERT_EQ(pictures.album.size(), 1U);
        EXPECT_TRUE(pictures.album[0].caption.ends_with("list reversed: it is empty"));
        EXPECT_EQ(pictures.album[0].printed, shown);
        EXPECT_TRUE(read_list(pictures.album[0]).values.empty());
        return;
    }
    ASSERT_EQ(pictures.album.size(), nodes + inverted.inverted.nodes + 1);
    const bool links_change = nodes >= 2;
    for (std::size_t k = 1; k <= nodes; ++k) {
        const picture& drawn = pictures.album[nodes + k - 1];
        SCOPED_TRACE(drawn.caption);
        EXPECT_NE(drawn.caption.find(numbered("node ", k) + numbered(" of ", nodes)),
                  std::string::npos);
        EXPECT_EQ(drawn.printed, "");
        const turn_picture read = read_turn(drawn, nodes);
        EXPECT_EQ(read.values, before);
        EXPECT_EQ(read.behind, k - 1);
        EXPECT_EQ(read.current, k);
        EXPECT_EQ(read.ahead, k + 1);
        for (std::size_t j = 1; j <= nodes; ++j) {
            EXPECT_EQ(read.next[j - 1], j <= k ? j - 1 : j + 1) << "node " << j;
            EXPECT_EQ(read.marked[j - 1], j == k && links_change) << "node " << j;
        }
        EXPECT_EQ(read.head, 1U);
        EXPECT_FALSE(read.head_marked);
        const std::vector<std::string> was =
            links_change ? std::vector<std::string>{numbered("n", k) + ">" +
                                                    (k == nodes ? "end" : numbered("n", k + 1))}
                         : std::vector<std::string>{};
        EXPECT_EQ(read.was, was);
    }
    const picture& last = pictures.album.back();
    SCOPED_TRACE(last.caption);
    EXPECT_TRUE(last.caption.ends_with("list reversed"));
    EXPECT_EQ(last.printed, shown);
    const turn_picture read = read_turn(last, nodes);
    for (std::size_t j = 1; j <= nodes; ++j) {
        EXPECT_EQ(read.next[j - 1], j - 1) << "node " << j;
        EXPECT_FALSE(read.marked[j - 1]) << "node " << j;
    }
    EXPECT_EQ(read.head, nodes);
    EXPECT_EQ(read.head_marked, links_change);
    EXPECT_EQ(read.behind, nodes);
    EXPECT_EQ(read.current, nodes + 1);
    EXPECT_EQ(read.ahead, no_place);
    EXPECT_EQ(read.was,
              links_change ? std::vector<std::string>{"head>n1"} : std::vector<std::string>{});
    // Read from list_head, the list is the invert's.
    EXPECT_EQ(read_list(last).values, values_of(list));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, InvertPictures, testing::Values(
    invert_case{"empty", {}},
    invert_case{"one_node_changes_no_link", {7}},
    invert_case{"two_nodes", {5, 3}},
    invert_case{"three_nodes", {7, 4, 2}},
    invert_case{"four_nodes_with_equal_values", {6, 1, 6, 4}}),
    case_name{});
// clang-format on

// --- the pictures against the commands' own records --------------------------------

struct replay_case {
    const char* name;
    const interactive::interactive_program<linked_list>* program;
    linked_names names;
    std::string keys;
    std::string lines;
    friend void PrintTo(const replay_case& c, std::ostream* out) { *out << c.name; }
};

class LinkedRecords : public testing::TestWithParam<replay_case> {};

// The program's own steps on the same keys give the records: each add's picture shows
// the list as the step left it, marks the nodes its record says the walk passed, the
// new node and the node after it as where the walk stopped (push_item walks nothing),
// the link it hung the new node on and the new node's next, and dashed where that link
// pointed before. An invert takes as many pictures as its record has nodes, and one.
TEST_P(LinkedRecords, EveryStepIsDrawnAsItsRecordSays) {
    const replay_case& c = GetParam();
    const program_pictures pictures = draw_linked_session(*c.program, c.names, {c.keys, c.lines});
    linked_list list;
    interactive::text_source numbers(c.lines);
    std::string ignored;
    program_entry::report out(ignored);
    std::size_t at = 0;
    for (const char key : c.keys) {
        const std::vector<int> before = values_of(list);
        const command_step<linked_list> step = interactive::answer_key(
            *c.program, list, static_cast<unsigned char>(key), numbers, out);
        if (step.command == command_code::quit) {
            break;
        }
        ASSERT_LT(at, pictures.album.size());
        SCOPED_TRACE(pictures.album[at].caption);
        if (step.command == command_code::invert) {
            at += step.inverted.nodes == 0 ? 1 : step.inverted.nodes + 1;
            continue;
        }
        const list_picture read = read_list(pictures.album[at]);
        EXPECT_EQ(read.values, values_of(list));
        if (step.command == command_code::add && step.outcome == command_outcome::done) {
            const interactive::list_insertion& made = step.stored;
            std::string marks(read.values.size(), '.');
            if (made.walked) {
                std::fill_n(marks.begin(), made.passed, '>');
                if (made.node->next != nullptr) {
                    marks[made.passed + 1] = '|';
                }
            }
            marks[made.passed] = '+';
            EXPECT_EQ(read.marks, marks);
            const std::string hung_on = made.after == nullptr ? "head" : numbered("n", made.passed);
            EXPECT_EQ(read.links,
                      (std::vector<std::string>{hung_on, numbered("n", made.passed + 1)}));
            EXPECT_EQ(read.was, before.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{
                                                     hung_on + ">" +
                                                     (made.node->next == nullptr
                                                          ? std::string("end")
                                                          : numbered("n", made.passed + 2))});
        }
        ++at;
    }
    EXPECT_EQ(at, pictures.album.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LinkedRecords, testing::Values(
    replay_case{"sorted_largest_first", &interactive::list_sorted_program, {"list_head", "list"}, "aaaasrsq",
                "5\n3\n4\n1\n"},
    replay_case{"sorted_equal_values", &interactive::list_sorted_program, {"list_head", "list"}, "aaaaaasr",
                "5\n3\n5\n3\n9\n-2\n"},
    replay_case{"reverse_twice_and_add", &interactive::list_reverse_program, {"list_head", "list"},
                "aaaiaaiaisrq", "5\n3\n4\n1\n9\n2\n"},
    replay_case{"stack_push_and_pop", &interactive::list_stack_program, {"stack_top", "stack"}, "aaasrrarq",
                "5\n3\n8\n2\n"}),
    case_name{});
// clang-format on

// --- the questions --------------------------------------------------------------------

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

// The place an array stack picture marks as pushed (0: none) and its count.
std::size_t pushed_place(const picture& drawn) {
    const stack_places places = read_places(read_dot(drawn.dot));
    for (std::size_t place = 1; place <= places.fills.size(); ++place) {
        if (places.fills[place - 1] == fill_colour(ink::marked)) {
            return place;
        }
    }
    return 0;
}

std::string stack_count_of(const picture& drawn) {
    return read_dot(drawn.dot).texts_of("count").at(0);
}

// What a node id of a picture names in a question: its value, or "none".
std::string value_at(const read_picture& graph, const std::string& id) {
    if (id == "end" || id == "none_back") {
        return "none";
    }
    return graph.cell_at(id, "value").text;
}

// Checks one question against the pictures that come before and after it: its right
// answer must be what the program's next step did.
void expect_answer_is_the_next_step(const program_pictures& pictures, const question& asked) {
    const picture& shown = pictures.album[asked.after - 1];
    const picture& next = pictures.album[asked.after];
    const std::string& text = asked.text;
    const std::string& answer = asked.answer;
    const auto has = [&](std::string_view part) {
        return text.find(part) != std::string::npos;
    };
    const auto answer_has = [&](const std::string& part) {
        return answer.find(part) != std::string::npos;
    };
    if (has("Where does the new node go?")) {
        const list_picture before = read_list(shown);
        const list_picture after = read_list(next);
        ASSERT_EQ(asked.choices.size(), before.values.size() + 1);
        const auto right = std::find(asked.choices.begin(), asked.choices.end(), answer);
        EXPECT_EQ(static_cast<std::size_t>(right - asked.choices.begin()), after.marks.find('+'));
    } else if (has("What does the show print")) {
        EXPECT_TRUE(next.printed.ends_with(answer + "\n")) << next.printed;
    } else if (has("Which number does it remove?")) {
        EXPECT_EQ(next.printed, "   Item " + answer + " removed;\n");
    } else if (has("Where does the next of the new node point?")) {
        const list_picture after = read_list(next);
        ASSERT_EQ(after.marks.substr(0, 1), "+");
        EXPECT_EQ(answer, after.values.size() > 1 ? std::to_string(after.values[1]) : "none");
    } else if (has("Into which place does it go?")) {
        EXPECT_EQ(std::to_string(pushed_place(next)), answer);
    } else if (has("What happens?")) {
        EXPECT_NE(next.printed.find("Stack full!"), std::string::npos);
        EXPECT_TRUE(answer_has("Stack full!"));
        EXPECT_EQ(pushed_place(next), 0U);
    } else if (has("What does the next key, r, answer?")) {
        EXPECT_EQ(next.printed, "   " + answer + "\n");
    } else if (has("Where does its next point after that step?")) {
        const read_picture graph = read_dot(next.dot);
        std::vector<std::string> turned;
        for (const read_edge& edge : graph.edges_of("next")) {
            if (edge.marked) {
                turned.push_back(value_at(graph, edge.to));
            }
        }
        EXPECT_EQ(turned, std::vector<std::string>{answer});
    } else if (has("Where does list_head point now?")) {
        const read_picture graph = read_dot(next.dot);
        EXPECT_EQ(value_at(graph, graph.edges_from("head", "next").at(0).to), answer);
    } else if (has("The next add puts") || has("The walk of the next add")) {
        ASSERT_TRUE(asked.why);
        const list_picture after = read_list(next);
        const std::size_t added_at = after.marks.find('+');
        ASSERT_NE(added_at, std::string::npos);
        const std::string item = std::to_string(after.values[added_at]);
        if (after.marks.find('|') != std::string::npos) {
            EXPECT_TRUE(answer_has("less than or equal to " + item));
            EXPECT_FALSE(answer_has("runs off the end"));
        } else {
            EXPECT_TRUE(answer_has("no node holds a value less than or equal to " + item));
            EXPECT_TRUE(answer_has("runs off the end"));
        }
    } else if (has("the invert takes ahead")) {
        ASSERT_TRUE(asked.why);
        const read_picture graph = read_dot(next.dot);
        const std::string ahead = value_at(graph, graph.edges_from("ahead", "pointer").at(0).to);
        EXPECT_TRUE(answer_has("the only link left to " + ahead));
    } else if (has("The push of")) {
        ASSERT_TRUE(asked.why);
        EXPECT_TRUE(answer_has("on top"));
        EXPECT_EQ(read_list(next).marks.substr(0, 1), "+");
    } else if (has("The next key, r, takes")) {
        ASSERT_TRUE(asked.why);
        const std::size_t from = text.find("takes ") + 6;
        EXPECT_EQ(next.printed,
                  "   Item " + text.substr(from, text.find(',', from) - from) + " removed;\n");
        EXPECT_TRUE(answer_has("pushed last"));
    } else if (has("After the next r, place")) {
        ASSERT_TRUE(asked.why);
        const std::string count = stack_count_of(next);
        EXPECT_TRUE(
            answer.ends_with("lowers stack_count to " + count.substr(count.find("= ") + 2)));
    } else {
        ADD_FAILURE() << "a question this test does not know: " << text;
    }
}

struct questions_case {
    const char* name;
    std::function<program_pictures()> draw;
    friend void PrintTo(const questions_case& c, std::ostream* out) { *out << c.name; }
};

class SessionQuestions : public testing::TestWithParam<questions_case> {};

// Every question is asked after a picture and answered by the next one of the same run;
// a question of choices has the right one among them, a question of a number a whole
// number; each right answer is what the program's next step did, read from the
// picture that answers it; and each run asks at least one question of why.
TEST_P(SessionQuestions, AreAnsweredByTheNextStep) {
    const program_pictures pictures = GetParam().draw();
    ASSERT_FALSE(pictures.questions.empty());
    std::vector<std::size_t> run_starts{0};
    for (const example_run& example : pictures.examples) {
        run_starts.push_back(example.first);
    }
    const auto run_of = [&](std::size_t index) {
        return std::upper_bound(run_starts.begin(), run_starts.end(), index) - run_starts.begin();
    };
    std::vector<int> whys(run_starts.size(), 0);
    std::set<std::size_t> asked_after;
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        ASSERT_GE(asked.after, 1U);
        ASSERT_LT(asked.after, pictures.album.size());
        EXPECT_EQ(run_of(asked.after - 1), run_of(asked.after)) << "answered in another run";
        EXPECT_TRUE(asked_after.insert(asked.after).second) << "two questions at one picture";
        EXPECT_FALSE(asked.explanation.empty());
        for (const std::string& field : {asked.text, asked.answer, asked.explanation}) {
            EXPECT_EQ(field.find_first_of("\t\n"), std::string::npos);
        }
        if (asked.choices.empty()) {
            EXPECT_FALSE(asked.answer.empty());
            EXPECT_EQ(asked.answer.find_first_not_of("-0123456789"), std::string::npos);
        } else {
            EXPECT_GE(asked.choices.size(), 2U);
            EXPECT_EQ(std::count(asked.choices.begin(), asked.choices.end(), asked.answer), 1);
            const std::set<std::string> distinct(asked.choices.begin(), asked.choices.end());
            EXPECT_EQ(distinct.size(), asked.choices.size());
        }
        if (asked.why) {
            ++whys[static_cast<std::size_t>(run_of(asked.after) - 1)];
        }
        expect_answer_is_the_next_step(pictures, asked);
    }
    for (std::size_t run = 0; run < whys.size(); ++run) {
        EXPECT_GE(whys[run], 1) << "run " << run;
    }
}

constexpr example_session equal_values[] = {{"equal values", "aaaasr", "5\n3\n5\n3\n"}};
constexpr example_session three_turned[] = {{"three nodes", "aaaiaas", "7\n4\n2\n5\n1\n"}};
constexpr example_session popped_to_empty[] = {{"to empty", "aaasrrrr", "1\n2\n3\n"}};
constexpr example_session filled[] = {{"full", "aaaaaaaaras", "1\n2\n3\n4\n5\n6\n7\n8\n9\n"}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SessionQuestions, testing::Values(
    questions_case{"list_sorted", [] {
        return draw_linked_session(interactive::list_sorted_program, {"list_head", "list"},
                                   {"aaaasrsq", "5\n3\n4\n1\n"}, equal_values); }},
    questions_case{"list_reverse", [] {
        return draw_linked_session(interactive::list_reverse_program, {"list_head", "list"},
                                   {"aaiaasrsq", "5\n3\n4\n1\n"}, three_turned); }},
    questions_case{"list_reverse_long", [] {
        return draw_linked_session(interactive::list_reverse_program, {"list_head", "list"},
                                   {"aaaai", "1\n2\n3\n4\n"}); }},
    questions_case{"list_stack", [] {
        return draw_linked_session(interactive::list_stack_program, {"stack_top", "stack"},
                                   {"aasrsq", "5\n3\n"}, popped_to_empty); }},
    questions_case{"array_stack", [] {
        return draw_array_stack_session({"aasrrrq", "10\n20\n"}, filled); }}),
    case_name{});
// clang-format on

// --- the examples ---------------------------------------------------------------------

// What the program prints for `keys` and `lines`: each step's lines, and the good-bye
// of a quit or of the end of the keys.
template <class Structure>
std::string printed_by(const interactive::interactive_program<Structure>& program,
                       const std::string& keys, const std::string& lines) {
    Structure structure;
    interactive::text_source numbers(lines);
    std::string text;
    program_entry::report out(text);
    for (const char key : keys) {
        const command_step<Structure> step = interactive::answer_key(
            program, structure, static_cast<unsigned char>(key), numbers, out);
        interactive::print_step(out, program, structure, step);
        if (step.command == command_code::quit) {
            return text;
        }
    }
    const command_step<Structure> step =
        interactive::answer_key(program, structure, interactive::no_key, numbers, out);
    interactive::print_step(out, program, structure, step);
    return text;
}

// The report of the pictures [first, last) and then `after`.
std::string report_of(const picture_album& album, std::size_t first, std::size_t last,
                      const std::string& after) {
    std::string report;
    for (std::size_t k = first; k < last; ++k) {
        report += album[k].printed;
    }
    return report + after;
}

// Each example is a run of its own after the session, on a structure of its own: its
// pictures are numbered from step 1 again, and its report, its pictures' lines and
// then what it printed at its end, is what the program prints for its keys. A reader's
// own data get no example.
TEST(SessionExamples, EachIsARunOfItsOwnWithItsOwnReport) {
    static constexpr example_session examples[] = {{"equal values", "aaas", "5\n3\n5\n"},
                                                   {"emptied", "arrq", "1\n"}};
    const session_input session{"aas", "2\n1\n"};
    const program_pictures pictures = draw_linked_session(interactive::list_sorted_program,
                                                          {"list_head", "list"}, session, examples);
    ASSERT_EQ(pictures.examples.size(), 2U);
    EXPECT_EQ(pictures.examples[0].title, "equal values");
    EXPECT_EQ(pictures.examples[1].title, "emptied");
    ASSERT_EQ(pictures.examples[0].first, 3U);
    ASSERT_EQ(pictures.examples[1].first, 7U);
    ASSERT_EQ(pictures.album.size(), 10U);
    const picture_album& album = pictures.album;
    EXPECT_EQ(report_of(album, 0, 3, pictures.printed_after),
              printed_by(interactive::list_sorted_program, session.keys, session.typed_lines));
    EXPECT_EQ(
        report_of(album, 3, 7, pictures.examples[0].printed_after),
        printed_by(interactive::list_sorted_program, examples[0].keys, examples[0].typed_lines));
    EXPECT_EQ(
        report_of(album, 7, 10, pictures.examples[1].printed_after),
        printed_by(interactive::list_sorted_program, examples[1].keys, examples[1].typed_lines));
    EXPECT_TRUE(album[3].caption.starts_with("step 1 (a)"));
    EXPECT_TRUE(album[7].caption.starts_with("step 1 (a)"));
    EXPECT_EQ(read_list(album[5]).values, (std::vector<int>{5, 5, 3}));  // a run of its own

    session_input own = session;
    own.own_data = true;
    const program_pictures own_pictures =
        draw_linked_session(interactive::list_sorted_program, {"list_head", "list"}, own, examples);
    EXPECT_TRUE(own_pictures.examples.empty());
    EXPECT_EQ(own_pictures.album.size(), 3U);

    const program_pictures stack = draw_array_stack_session({"a", "1\n"}, filled);
    ASSERT_EQ(stack.examples.size(), 1U);
    EXPECT_EQ(report_of(stack.album, 1, stack.album.size(), stack.examples[0].printed_after),
              printed_by(interactive::array_stack_program, filled[0].keys, filled[0].typed_lines));
}

// --- array_stack ----------------------------------------------------------------------

// The array stack: a push fills the place above the old count and moves the count,
// both marked, and top is drawn dashed where it pointed before; a push on seven items
// stores nothing and marks nothing; a pop moves the count, and the place it left keeps
// its item, faded.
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
        int top_before;  // 0: not drawn
        std::string printed;
    };
    const expected_step steps[] = {
        {"added 1: place 1, stack_count 1", 1, 1, true, 0, "   New item:     Item  1 added \n"},
        {"added 2: place 2, stack_count 2", 2, 2, true, 1, "   New item:     Item  2 added \n"},
        {"added 3: place 3, stack_count 3", 3, 3, true, 2, "   New item:     Item  3 added \n"},
        {"added 4: place 4, stack_count 4", 4, 4, true, 3, "   New item:     Item  4 added \n"},
        {"added 5: place 5, stack_count 5", 5, 5, true, 4, "   New item:     Item  5 added \n"},
        {"added 6: place 6, stack_count 6", 6, 6, true, 5, "   New item:     Item  6 added \n"},
        {"added 7: place 7, stack_count 7", 7, 7, true, 6, "   New item:     Item  7 added \n"},
        {"nothing added: stack full, 8 dropped", 7, 0, false, 0, "   New item:     Stack full!\n"},
        {"shown: 7 6 5 4 3 2 1", 7, 0, false, 0, "   7 6 5 4 3 2 1 END\n"},
        {"removed 7: stack_count 6, place 7 keeps 7", 6, 0, true, 7, "   Item 7 removed;\n"},
        {"removed 6: stack_count 5, place 6 keeps 6", 5, 0, true, 6, "   Item 6 removed;\n"},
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
        const std::vector<read_edge> before = graph.edges_from("count", "top_before");
        ASSERT_EQ(before.size(), expected.top_before == 0 ? 0U : 1U);
        if (expected.top_before != 0) {
            EXPECT_EQ(before[0].to_port, numbered("p", expected.top_before));
            EXPECT_EQ(before[0].label, "top before");
            EXPECT_TRUE(before[0].dashed);
            EXPECT_EQ(before[0].colour, line_colour(ink::faded));
        }
    }
    const stack_places last = read_places(read_dot(album[10].dot));
    ASSERT_EQ(last.items.size(), 7U);
    EXPECT_EQ(last.items[6], "7");  // no longer on the stack, still in its place
    EXPECT_EQ(last.items[0], "1");
}

// A stack the session leaves empty is drawn with no top, only where top pointed
// before, and a refused key too is a step of its own.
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
    const std::vector<read_edge> before =
        read_dot(pictures.album[1].dot).edges_from("count", "top_before");
    ASSERT_EQ(before.size(), 1U);
    EXPECT_EQ(before[0].to_port, "p1");
    EXPECT_TRUE(read_dot(pictures.album[2].dot).edges_from("count", "top_before").empty());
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
