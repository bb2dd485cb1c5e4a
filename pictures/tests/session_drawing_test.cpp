#include "pictures/session_drawing.hpp"

#include <gtest/gtest.h>

#include "interactive/array_stack_store.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "tests/printed_text.hpp"

#include <ostream>
#include <string>
#include <vector>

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

// The values of a list picture from its head along next, up to its "none".
std::vector<int> list_values(const picture& drawn) {
    const read_graph graph = read_dot(drawn.dot);
    std::vector<int> values;
    for (const std::string& id : graph.walk("head", "next")) {
        if (id == "end") {
            break;
        }
        values.push_back(std::stoi(graph.nodes.at(id).at(0)));
    }
    return values;
}

struct session_case {
    const char* name;
    const linked_program* program;
    std::string keys;
    std::string lines;
    std::vector<std::vector<int>> lists;  // after each command before q
    std::vector<std::string> captions;    // what each caption ends with
    friend void PrintTo(const session_case& c, std::ostream* out) { *out << c.name; }
};

class LinkedSessionPictures : public testing::TestWithParam<session_case> {};

// Each command gives one picture of the list as the program's own actions left it, and
// a caption that says what the command did; q ends the session.
TEST_P(LinkedSessionPictures, ShowTheListAfterEachCommand) {
    const session_case& c = GetParam();
    const temporary_file lines = typed(c.lines);
    ASSERT_NE(lines, nullptr);
    picture_album album;
    printed_on_standard_output(
        [&] { album = draw_linked_session(*c.program, c.keys, lines.get()); });
    ASSERT_EQ(album.size(), c.lists.size());
    for (std::size_t k = 0; k < album.size(); ++k) {
        SCOPED_TRACE(album[k].caption);
        EXPECT_EQ(list_values(album[k]), c.lists[k]);
        const std::string& caption = album[k].caption;
        ASSERT_GE(caption.size(), c.captions[k].size());
        EXPECT_EQ(caption.substr(caption.size() - c.captions[k].size()), c.captions[k]);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LinkedSessionPictures, testing::Values(
    session_case{"largest_first", &list_sorted_program, "aaasrqa", "5\n3\n4\n9\n",
                 {{5}, {5, 3}, {5, 4, 3}, {5, 4, 3}, {4, 3}},
                 {"added 5", "added 3", "added 4", "shows 5 4 3", "removed 5"}},
    session_case{"invert_then_add", &list_reverse_program, "aaia", "5\n3\n4\n",
                 {{5}, {5, 3}, {3, 5}, {4, 3, 5}},
                 {"added 5", "added 3", "reversed", "added 4"}},
    session_case{"stack_top_first", &list_stack_program, "aar", "5\n3\n",
                 {{5}, {3, 5}, {5}},
                 {"added 5", "added 3", "removed 3"}},
    session_case{"nothing_changes", &list_sorted_program, "rxia", "abc\n",
                 {{}, {}, {}, {}},
                 {"list empty, nothing removed", "refused", "refused", "nothing added"}}));
// clang-format on

// The array stack: a push on seven items stores nothing, and a slot above the count
// keeps the item it last held, drawn beside the stack's count.
TEST(ArrayStackSessionPictures, KeepLeftOverSlotsAndRefuseAnEighthItem) {
    const temporary_file lines = typed("1\n2\n3\n4\n5\n6\n7\n8\n");
    ASSERT_NE(lines, nullptr);
    picture_album album;
    printed_on_standard_output(
        [&] { album = draw_array_stack_session("aaaaaaaasrr", lines.get()); });
    ASSERT_EQ(album.size(), 11U);
    EXPECT_NE(album[7].caption.find("nothing added"), std::string::npos);
    EXPECT_NE(album[8].caption.find("shows 7 6 5 4 3 2 1"), std::string::npos);
    EXPECT_NE(album[10].caption.find("removed 6"), std::string::npos);
    const read_graph last = read_dot(album[10].dot);
    EXPECT_EQ(last.nodes.at("count"), std::vector<std::string>{"count = 5"});
    const std::vector<std::string>& slots = last.nodes.at("slots");
    ASSERT_EQ(slots.size(), 14U);  // slot 7 down to slot 1, each with its item
    EXPECT_EQ(slots[0], "slot 7");
    EXPECT_EQ(slots[1], "7");  // no longer on the stack, still in the slot
    EXPECT_EQ(slots[13], "1");
    ASSERT_EQ(last.edges_from("count", "top").size(), 1U);
    EXPECT_EQ(last.edges_from("count", "top")[0].to, "slots");
    printed_on_standard_output([] {
        while (!array_stack_actions.structure_empty()) {
            array_stack_actions.remove();
        }
    });
}

}  // namespace
