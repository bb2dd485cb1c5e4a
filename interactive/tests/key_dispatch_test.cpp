// The command loop fed with the codes a console delivers, one code a key_read. A
// cursor or function key gives two codes (0 or 224, then its own code) and each is
// answered in turn; Ctrl-C is the plain code 3. This file stands in for the console,
// so the loop runs exactly as in a program, over a recording structure, and writes to
// a text report; the add command reads its numbers from the console's source, here a
// text that holds numbers for it.
#include "interactive/command_loop.hpp"
#include "interactive/command_tables.hpp"
#include "interactive/console.hpp"
#include "program_entry/report.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<int> pending_codes;  // what key_read delivers next, then no_key
std::string performed;           // one letter an operation: a r s i, x for the release
std::string console_calls;       // k for a key_read, l for a number's source

}  // namespace

namespace interactive {

// The console of a test: the codes still to deliver, the record of its calls, and the
// numbers the add reads.
struct console::reader {
    std::vector<int>& codes = pending_codes;
    std::string& calls = console_calls;
    text_source numbers{"1\n2\n3\n4\n"};
};

console::console() : reader_(std::make_unique<reader>()) {}

console::~console() = default;

int console::key_read() {
    reader_->calls += 'k';
    if (reader_->codes.empty()) {
        return no_key;
    }
    const int code = reader_->codes.front();
    reader_->codes.erase(reader_->codes.begin());
    return code;
}

character_source& console::source_for_number() {
    reader_->calls += 'l';
    return reader_->numbers;
}

}  // namespace interactive

using namespace interactive;

namespace {

// A structure that records each operation the loop runs on it, and its release.
class recording_structure {
public:
    using store_record = int;

    recording_structure() = default;
    ~recording_structure() { performed += 'x'; }
    recording_structure(const recording_structure&) = delete;
    recording_structure& operator=(const recording_structure&) = delete;

    bool empty() const { return items_ == 0; }
    std::optional<int> store(std::int16_t /*new_item*/) {
        performed += 'a';
        ++items_;
        return 0;
    }
    std::int16_t remove_item() {
        performed += 'r';
        --items_;
        return 0;
    }
    // Gives how many inverts ran so far, this one included.
    int invert_list() {
        performed += 'i';
        return ++inversions_;
    }

private:
    // Not smaller than a pointer: a call through a member function pointer may be a
    // virtual call, and GCC 12 warns (-Warray-bounds) when the object is too small to
    // hold the table pointer that such a call would read.
    std::size_t items_ = 0;
    int inversions_ = 0;
};

void show_recorded(program_entry::report& /*out*/, const recording_structure& /*structure*/) {
    performed += 's';
}

// The loop over a program's keys with recording operations; the added and the
// not-stored lines are empty, so that the dialogue shows the prompts and the answers
// of the loop alone.
constexpr interactive_program<recording_structure> recording_program(const command_table& keys) {
    return {"recording", &keys, &recording_structure::store, "", "", show_recorded, "Good-bye!"};
}

inline constexpr interactive_program<recording_structure> recording_sorted =
    recording_program(list_commands);
inline constexpr interactive_program<recording_structure> recording_reverse =
    recording_program(list_reverse_commands);

// Runs the loop as a program does, on a text report, and gives what it wrote.
std::string run_loop(const interactive_program<recording_structure>& program) {
    std::string text;
    program_entry::report out(text);
    run_command_loop(program, out);
    return text;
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

class KeyDispatch : public testing::TestWithParam<dispatch_case> {};

TEST_P(KeyDispatch, EachCodeIsAnsweredInTurn) {
    const dispatch_case& c = GetParam();
    pending_codes = c.codes;
    performed.clear();
    const std::string printed = run_loop(c.list_reverse ? recording_reverse : recording_sorted);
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
    // The invert is answered by a show of the structure it left.
    dispatch_case{"alt_f2_second_code_inverts_only_where_i_is_a_key", true, {0, 'i'},
        "isx",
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
        prompt + "   List empty!\n" + prompt + item_prompt + prompt + "   Item 0 removed;\n" +
            prompt + "   List empty!\n" + prompt + "Good-bye!",
        0}),
    case_name{});
// clang-format on

// The console is asked for the source of each number the add reads, and at no other
// time: the keys before and after an add, a refused one included, stay in single-key
// mode.
TEST(LineMode, ComesBeforeEachNumberAndAtNoOtherTime) {
    pending_codes = {'s', 'a', 'r', 'x', 'a', 'q'};
    performed.clear();
    console_calls.clear();
    run_loop(recording_sorted);
    EXPECT_EQ(console_calls, "kklkkklk");
    EXPECT_EQ(performed, "sarax");
}

// An operation that throws ends the loop: the structure is released on the way and
// the exception comes through, after what was written before it.
TEST(ThrowingShow, ReleasesTheStructureAndComesThrough) {
    pending_codes = {'s', 'q'};
    performed.clear();
    constexpr interactive_program<recording_structure> throwing{
        "throwing",
        &list_commands,
        &recording_structure::store,
        "",
        "",
        [](program_entry::report& out, const recording_structure& /*structure*/) {
            performed += 's';
            out.print("   Content:  ");
            throw std::runtime_error("the show failed half-way");
        },
        "Good-bye!"};
    std::string text;
    program_entry::report out(text);
    EXPECT_THROW(run_command_loop(throwing, out), std::runtime_error);
    EXPECT_EQ(text, "Command:  \n   Content:  ");
    EXPECT_EQ(performed, "sx");
    EXPECT_EQ(pending_codes.size(), 1U);
}

}  // namespace
