// The one reader of the session scripts, as the harness and the drawings use it: the
// actions and set-up lines it reads, the escapes it undoes, and the line it names for
// a script that makes no sense.
#include "interactive/session_script.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace interactive;

namespace {

// Two made-up signals, so that the reader is seen to take its numbers from the caller.
int test_signal(const std::string& name) {
    return name == "ONE" ? 1 : name == "TWO" ? 2 : 0;
}

struct read_case {
    const char* name;
    std::string script;
    std::vector<action_kind> kinds;
    std::vector<std::string> texts;  // each action's text
    std::vector<int> lines;          // each action's script line
    friend void PrintTo(const read_case& c, std::ostream* out) { *out << c.name; }
};

class ReadScript : public testing::TestWithParam<read_case> {};

TEST_P(ReadScript, ReadsEachActionWithItsTextAndLine) {
    const read_case& c = GetParam();
    const session_script script = read_script(c.script, test_signal);
    std::vector<action_kind> kinds;
    std::vector<std::string> texts;
    std::vector<int> lines;
    for (const action& next : script.actions) {
        kinds.push_back(next.kind);
        texts.push_back(next.text);
        lines.push_back(next.script_line);
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(lines, c.lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ReadScript, testing::Values(
    read_case{"keys_and_lines", "key a\nline 5\nkey q\n",
              {action_kind::key, action_kind::line, action_kind::key}, {"a", "5", "q"}, {1, 2, 3}},
    read_case{"blank_and_comment_lines_skipped", "# a session\n\nkey s\n",
              {action_kind::key}, {"s"}, {3}},
    read_case{"escapes", "key \\e\nline \\s7\\t\\\\\nkey \\x41\nkeys \\r\\n",
              {action_kind::key, action_kind::line, action_kind::key, action_kind::keys},
              {"\x1b", " 7\t\\", "A", "\r\n"}, {1, 2, 3, 4}},
    read_case{"no_last_line_end", "key q", {action_kind::key}, {"q"}, {1}},
    // CR LF line ends: the CR is not a byte of the key or line; an escaped \r still is.
    read_case{"crlf_line_ends", "# made on Windows\r\nkey a\r\nline 5\r\n\r\nkeys \\r\r\n",
              {action_kind::key, action_kind::line, action_kind::keys}, {"a", "5", "\r"},
              {2, 3, 5}},
    read_case{"stop_stty_continue", "key a\nstop\nstty -echo\ncontinue\neof\n",
              {action_kind::key, action_kind::stop, action_kind::stty, action_kind::resume,
               action_kind::eof},
              {"a", "", "", "", ""}, {1, 2, 3, 4, 5}},
    read_case{"burst_with_a_number_line_and_blink", "burst 2 a<5\\r>s 1\nblink 9 80\n",
              {action_kind::burst, action_kind::blink}, {"a5\rs", ""}, {1, 2}}),
    case_name{});

// A burst's number lines are told apart from its keys, byte by byte.
TEST(ReadScript, BurstKnowsItsNumberLines) {
    const session_script script = read_script("burst 1 ab<12\\r>c 5\n", test_signal);
    ASSERT_EQ(script.actions.size(), 1U);
    const action& burst = script.actions[0];
    EXPECT_EQ(burst.text, "ab12\rc");
    EXPECT_EQ(burst.in_line, (std::vector<bool>{false, false, true, true, true, false}));
    EXPECT_EQ(burst.rounds, 1);
    EXPECT_EQ(burst.most_pause_us, 5);
}
// clang-format on

TEST(ReadScript, SetUpLinesAndSignalsByTheCallersNames) {
    const session_script script = read_script(
        "stdin repeat 7\\n 3\nignore TWO\nmemory limit 64\nkey a\nsignal ONE TWO\n", test_signal);
    EXPECT_EQ(script.input, stream_setup::repeated);
    EXPECT_EQ(script.repeated_text, "7\n");
    EXPECT_EQ(script.repeat_count, 3);
    EXPECT_EQ(script.memory_limit_mb, 64);
    EXPECT_EQ(script.ignored_signals, std::vector<int>{2});
    ASSERT_EQ(script.set_up.size(), 3U);
    EXPECT_EQ(script.set_up[1].number, 2);
    EXPECT_EQ(script.set_up[1].written, "ignore TWO");
    ASSERT_EQ(script.actions.size(), 2U);
    EXPECT_EQ(script.actions[1].signal_numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(script.actions[1].written, "signal ONE TWO");
}

struct broken_case {
    const char* name;
    std::string script;
    int line;
    std::string why;
    friend void PrintTo(const broken_case& c, std::ostream* out) { *out << c.name; }
};

class BrokenScript : public testing::TestWithParam<broken_case> {};

// The first line that makes no sense is named, with what is wrong with it.
TEST_P(BrokenScript, NamesTheLine) {
    const broken_case& c = GetParam();
    try {
        read_script(c.script, test_signal);
        ADD_FAILURE() << "no error";
    } catch (const script_error& error) {
        EXPECT_EQ(error.line(), c.line);
        EXPECT_EQ(error.why(), c.why);
        EXPECT_EQ(std::string(error.what()),
                  "script line " + std::to_string(c.line) + ": " + c.why);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BrokenScript, testing::Values(
    broken_case{"unknown_action", "key a\njump\n", 2, "unknown action jump"},
    broken_case{"over_a_megabyte", std::string(most_script_bytes + 1, '#'), 0,
                "a script holds at most 1048576 bytes (1 MB); this one holds more"},
    // A CR that does not end a line is a byte of it: a key of two bytes.
    broken_case{"cr_inside_a_line", "key a\rb\n", 1, "key takes exactly one byte"},
    broken_case{"key_of_two_bytes", "\nkey ab\n", 2, "key takes exactly one byte"},
    broken_case{"lone_backslash", "line 5\\\n", 1, "lone backslash"},
    broken_case{"bad_hex_escape", "key \\xg1\n", 1, "bad \\x escape"},
    broken_case{"unknown_escape", "key \\q\n", 1, "unknown escape \\q"},
    broken_case{"unknown_signal", "signal ONE THREE\n", 1, "unknown signal THREE"},
    broken_case{"send_of_an_unknown_signal", "send THREE\n", 1, "unknown action send"},
    broken_case{"set_up_after_an_action", "key a\nstdin closed\n", 2,
                "set-up lines come before the actions"},
    broken_case{"after_an_ending_signal", "signal ONE\nkey a\n", 2,
                "nothing can follow a signal that ends the program"},
    broken_case{"stty_while_running", "key a\nstty sane\n", 2,
                "stty and bg come between a stop and its continue"},
    broken_case{"count_not_a_number", "memory limit lots\n", 1,
                "expected a count, found \"lots\""},
    broken_case{"number_line_without_its_end", "burst 1 a<5\\r 1\n", 1, "a number line without its >"},
    broken_case{"negative_pause", "burst 1 ab -1\n", 1,
                "expected a pause of 0 to 1000000 microseconds, found \"-1\""},
    broken_case{"number_line_without_its_enter", "burst 1 a<5> 1\n", 1,
                "a number line ends with its Enter, \\r"},
    broken_case{"end_without_its_start", "burst 1 a5> 1\n", 1, "a > without its <"}),
    case_name{});
// clang-format on

}  // namespace
