// The command loop fed with the codes a console delivers, one code a key_read. A
// cursor or function key gives two codes (0 or 224, then its own code) and each is
// answered in turn; Ctrl-C is the plain code 3. This file stands in for the console,
// so the loop runs exactly as in a program, with recording actions; the add command
// reads its number from standard input, which holds numbers for it.
#include "interactive/command_loop.hpp"
#include "interactive/console.hpp"
#include "interactive/command_tables.hpp"
#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<int> pending_codes;  // what key_read delivers next, then no_key
std::string performed;           // one letter an action: a r s i, x for the release
int items = 0;                   // what the recording structure holds
std::string console_calls;       // k for a key_read, l for a console_line_mode

}  // namespace

void console_open() {}

int key_read() {
    console_calls += 'k';
    if (pending_codes.empty()) {
        return no_key;
    }
    const int code = pending_codes.front();
    pending_codes.erase(pending_codes.begin());
    return code;
}

character_source* console_line_mode(const std::FILE* /*in*/) {
    console_calls += 'l';
    return nullptr;
}

namespace {

command_actions recording_actions(const command_table& keys, bool with_invert) {
    return command_actions{
        .keys = &keys,
        .structure_empty = [] { return items == 0; },
        .store = [](std::int16_t) { performed += 'a'; ++items; return true; },
        .added_format = "",
        .full_message = "",
        .remove = [](std::FILE*) { performed += 'r'; --items; return std::int16_t{0}; },
        .show = [](std::FILE*) { performed += 's'; },
        .invert = with_invert ? +[](std::FILE*) { performed += 'i'; } : nullptr,
        .good_bye = "Good-bye!",
        .release = [] { performed += 'x'; },
    };
}

struct dispatch_case {
    const char* name;
    bool list_reverse;  // list_reverse's keys (with i), else list_sorted's
    std::vector<int> codes;
    std::string performed;
    std::string printed;
    std::size_t codes_left;  // codes still unread after q
    friend void PrintTo(const dispatch_case& c, std::ostream* out) { *out << c.name; }
};

const std::string prompt = "Command:  \n";
const std::string item_prompt = "   New item:  ";
const std::string sorted_refusal_end = ") is not a q r or s!\n";
const std::string reverse_refusal_end = ") is not a q r i or s!\n";

// Standard input is a file of numbers while a case runs, whatever ctest gave it.
class NumbersOnStandardInput : public testing::Test {
protected:
    void SetUp() override {
        numbers_ = std::tmpfile();
        ASSERT_NE(numbers_, nullptr);
        std::fputs("1\n2\n3\n4\n", numbers_);
        std::rewind(numbers_);
        saved_input_ = dup(0);
        ASSERT_EQ(dup2(fileno(numbers_), 0), 0);
        std::clearerr(stdin);
    }
    void TearDown() override {
        if (saved_input_ >= 0) {
            dup2(saved_input_, 0);
            close(saved_input_);
        }
        std::clearerr(stdin);
        if (numbers_ != nullptr) {
            std::fclose(numbers_);
        }
    }

private:
    std::FILE* numbers_ = nullptr;
    int saved_input_ = -1;
};

class KeyDispatch : public NumbersOnStandardInput,
                    public testing::WithParamInterface<dispatch_case> {};

TEST_P(KeyDispatch, EachCodeIsAnsweredInTurn) {
    const dispatch_case& c = GetParam();
    pending_codes = c.codes;
    performed.clear();
    items = 0;
    const command_table& keys = c.list_reverse ? list_reverse_commands : list_commands;
    const std::string printed = printed_on_standard_output(
        [&] { run_command_loop(recording_actions(keys, c.list_reverse)); });
    EXPECT_EQ(performed, c.performed);
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(pending_codes.size(), c.codes_left);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, KeyDispatch, testing::Values(
    dispatch_case{"no_key_at_the_first_prompt", false, {},
        "x", prompt + "Good-bye!", 0},
    dispatch_case{"cursor_up_is_two_refused_codes", false, {224, 'H'},
        "x",
        prompt + "   Chr(\xe0" + sorted_refusal_end + prompt + "   Chr(H" + sorted_refusal_end +
            prompt + "Good-bye!",
        0},
    dispatch_case{"zero_code_is_refused_as_a_byte", false, {0, 59},
        "x",
        prompt + "   Chr(" + std::string(1, '\0') + sorted_refusal_end + prompt + "   Chr(;" +
            sorted_refusal_end + prompt + "Good-bye!",
        0},
    dispatch_case{"ctrl_c_is_refused_and_q_still_quits", false, {3, 'q', 'a'},
        "x",
        prompt + "   Chr(\x03" + sorted_refusal_end + prompt + "Good-bye!", 1},
    dispatch_case{"ctrl_f4_second_code_adds", false, {0, 'a', 's'},
        "asx",
        prompt + "   Chr(" + std::string(1, '\0') + sorted_refusal_end + prompt + item_prompt +
            prompt + prompt + "Good-bye!",
        0},
    dispatch_case{"ctrl_left_second_code_shows", false, {224, 's'},
        "sx",
        prompt + "   Chr(\xe0" + sorted_refusal_end + prompt + prompt + "Good-bye!", 0},
    dispatch_case{"alt_f10_second_code_quits", false, {0, 'q', 's'},
        "x",
        prompt + "   Chr(" + std::string(1, '\0') + sorted_refusal_end + prompt + "Good-bye!",
        1},
    dispatch_case{"alt_f2_second_code_inverts_only_where_i_is_a_key", true, {0, 'i'},
        "ix",
        prompt + "   Chr(" + std::string(1, '\0') + reverse_refusal_end + prompt + prompt +
            "Good-bye!",
        0},
    dispatch_case{"alt_f2_second_code_is_refused_without_invert", false, {0, 'i'},
        "x",
        prompt + "   Chr(" + std::string(1, '\0') + sorted_refusal_end + prompt + "   Chr(i" +
            sorted_refusal_end + prompt + "Good-bye!",
        0},
    dispatch_case{"remove_waits_for_an_item", false, {'r', 'a', 'r', 'r'},
        "arx",
        prompt + "   List empty!\n" + prompt + item_prompt + prompt + prompt + "   List empty!\n" +
            prompt + "Good-bye!",
        0}),
    [](const testing::TestParamInfo<dispatch_case>& param_info) {
        return std::string(param_info.param.name);
    });
// clang-format on

// The console gets its line mode for each number the add reads, and at no other time:
// the keys before and after an add, a refused one included, stay in single-key mode.
using LineMode = NumbersOnStandardInput;

TEST_F(LineMode, ComesBeforeEachNumberAndAtNoOtherTime) {
    pending_codes = {'s', 'a', 'r', 'x', 'a', 'q'};
    performed.clear();
    items = 0;
    console_calls.clear();
    printed_on_standard_output([] { run_command_loop(recording_actions(list_commands, false)); });
    EXPECT_EQ(console_calls, "kklkkklk");
    EXPECT_EQ(performed, "sarax");
}

// An action that throws ends the loop: what the structure holds is released, the
// exception comes through, and printed_on_standard_output puts standard output back
// on the way, so descriptor 1 is the test runner's file again.
TEST(ThrowingAction, ReleasesAndStandardOutputComesBack) {
    struct stat before {};
    ASSERT_EQ(fstat(STDOUT_FILENO, &before), 0);
    pending_codes = {'s', 'q'};
    performed.clear();
    items = 0;
    command_actions actions = recording_actions(list_commands, false);
    actions.show = [](std::FILE* out) {
        performed += 's';
        std::fprintf(out, "   Content:  ");
        throw std::runtime_error("the show failed half-way");
    };
    EXPECT_THROW(printed_on_standard_output([&] { run_command_loop(actions); }),
                 std::runtime_error);
    struct stat after {};
    ASSERT_EQ(fstat(STDOUT_FILENO, &after), 0);
    EXPECT_EQ(after.st_dev, before.st_dev);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(performed, "sx");
    EXPECT_EQ(pending_codes.size(), 1U);
}

}  // namespace
