#include "interactive/command_loop.hpp"
#include "interactive/command_tables.hpp"
#include "interactive/console.hpp"
#include "interactive/linked_program.hpp"
#include "interactive/number_scan.hpp"
#include "interactive/ordered_list.hpp"
#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Set by a test around one add; the replaced operator new then fails as it does when
// memory is exhausted: the installed new-handler, if any, is called first (the one a
// program runs with ends the program), and then no node comes.
static bool refuse_nodes = false;

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    if (refuse_nodes) {
        if (const std::new_handler handler = std::get_new_handler()) {
            try {
                handler();
            } catch (...) {
            }
        }
        return nullptr;
    }
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

using insert_operation = list_insertion (*)(list_node*&, std::int16_t);

std::vector<int> values_of(const list_node* head) {
    std::vector<int> values;
    for (const list_node* node = head; node != nullptr; node = node->next) {
        values.push_back(node->value);
    }
    return values;
}

// --- placement ------------------------------------------------------------------

constexpr int invert = 100000;  // a step that reverses the list instead of adding

struct placement_case {
    const char* name;
    std::vector<int> steps;
    std::vector<int> expected;
    friend void PrintTo(const placement_case& c, std::ostream* out) { *out << c.name; }
};

void build(list_node*& head, const std::vector<int>& steps, insert_operation insert) {
    for (const int step : steps) {
        if (step == invert) {
            invert_list(head);
        } else {
            ASSERT_NE(insert(head, static_cast<std::int16_t>(step)).node, nullptr);
        }
    }
}

class Placement : public testing::TestWithParam<placement_case> {};

TEST_P(Placement, BuildsTheList) {
    const placement_case& c = GetParam();
    list_node* head = nullptr;
    build(head, c.steps, insert_item);
    EXPECT_EQ(values_of(head), c.expected);
    release_list(head);
    EXPECT_EQ(head, nullptr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Placement, testing::Values(
    placement_case{"one_value", {7}, {7}},
    placement_case{"ascending_adds", {1, 2, 3}, {3, 2, 1}},
    placement_case{"descending_adds", {3, 2, 1}, {3, 2, 1}},
    placement_case{"equal_values", {5, 3, 5}, {5, 5, 3}},
    placement_case{"into_the_middle", {9, 1, 5, 7, 3}, {9, 7, 5, 3, 1}},
    placement_case{"signed_order", {-1, 0, -32768, 32767}, {32767, 0, -1, -32768}},
    // After an invert the list is out of order; the new value goes in front of the
    // first value not greater than it, or last when there is none.
    placement_case{"adds_after_invert", {5, 3, invert, 4, 1}, {4, 3, 5, 1}},
    placement_case{"add_equal_after_invert", {5, 3, invert, 5}, {5, 3, 5}},
    placement_case{"add_largest_after_invert", {5, 3, invert, 9}, {9, 3, 5}}),
    [](const testing::TestParamInfo<placement_case>& param_info) { return param_info.param.name; });
// clang-format on

TEST(Placement, EqualValueGoesInFrontOfTheStoredOnes) {
    list_node* head = nullptr;
    build(head, {5, 3}, insert_item);
    const list_node* stored_five = head;
    ASSERT_NE(insert_item(head, 5).node, nullptr);
    EXPECT_NE(head, stored_five);
    EXPECT_EQ(head->next, stored_five);
    release_list(head);
}

TEST(Placement, GoesBeforeTest) {
    list_node five{5, nullptr};
    const list_node smaller{4, nullptr};
    const list_node equal{5, nullptr};
    const list_node larger{6, nullptr};
    EXPECT_TRUE(goes_before(five, nullptr));
    EXPECT_TRUE(goes_before(five, &smaller));
    EXPECT_TRUE(goes_before(five, &equal));
    EXPECT_FALSE(goes_before(five, &larger));
}

// --- the walk of an insertion ------------------------------------------------------

struct walk_case {
    const char* name;
    std::vector<int> steps;    // build the list first
    int value;                 // then insert this
    std::size_t passed;        // the nodes the walk passes
    std::optional<int> after;  // the value whose next now points at the new node; none: the head
    friend void PrintTo(const walk_case& c, std::ostream* out) { *out << c.name; }
};

class InsertionWalk : public testing::TestWithParam<walk_case> {};

// The walk passes exactly the nodes in front of the new one, and the one link that
// changed is the next of the last of them (the head when it passed none).
TEST_P(InsertionWalk, PassesTheNodesInFrontAndChangesOneLink) {
    const walk_case& c = GetParam();
    list_node* head = nullptr;
    build(head, c.steps, insert_item);
    const list_insertion made = insert_item(head, static_cast<std::int16_t>(c.value));
    ASSERT_NE(made.node, nullptr);
    EXPECT_EQ(made.node->value, c.value);
    EXPECT_EQ(made.passed, c.passed);
    const list_node* in_front = head;
    for (std::size_t k = 0; k < made.passed; ++k) {
        ASSERT_NE(in_front, nullptr);
        in_front = in_front->next;
    }
    EXPECT_EQ(in_front, made.node);  // the passed nodes are those in front of it
    if (c.after) {
        ASSERT_NE(made.after, nullptr);
        EXPECT_EQ(made.after->value, *c.after);
        EXPECT_EQ(made.after->next, made.node);
    } else {
        EXPECT_EQ(made.after, nullptr);
        EXPECT_EQ(head, made.node);
    }
    release_list(head);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, InsertionWalk, testing::Values(
    walk_case{"into_an_empty_list", {}, 4, 0, std::nullopt},
    walk_case{"in_front", {5, 3}, 9, 0, std::nullopt},
    walk_case{"into_the_middle", {5, 3, 1}, 4, 1, 5},
    walk_case{"at_the_end", {5, 3, 1}, 0, 3, 1},
    walk_case{"in_front_of_equal_values", {5, 3, 3}, 3, 1, 5},
    walk_case{"after_invert_stops_at_the_first_not_greater", {5, 3, invert}, 4, 0, std::nullopt},
    walk_case{"after_invert_to_the_end", {5, 3, invert}, 1, 2, 5}),
    [](const testing::TestParamInfo<walk_case>& param_info) { return param_info.param.name; });
// clang-format on

TEST(InsertionWalk, PushPassesNoNodeAndChangesTheHead) {
    list_node* top = nullptr;
    build(top, {5, 3}, push_item);
    const list_node* old_top = top;
    const list_insertion made = push_item(top, 1);
    EXPECT_EQ(made.node, top);
    EXPECT_EQ(made.passed, 0U);
    EXPECT_EQ(made.after, nullptr);
    EXPECT_EQ(top->next, old_top);
    release_list(top);
}

// --- invert, push and remove ----------------------------------------------------

TEST(InvertList, ReversesTheLinksOfTheSameNodes) {
    for (const std::vector<int>& pushed :
         std::vector<std::vector<int>>{{}, {1}, {1, 2}, {1, 2, 3, 4}}) {
        list_node* head = nullptr;
        for (const int value : pushed) {
            ASSERT_NE(push_item(head, static_cast<std::int16_t>(value)).node, nullptr);
        }
        std::vector<const list_node*> nodes;
        for (const list_node* node = head; node != nullptr; node = node->next) {
            nodes.push_back(node);
        }
        invert_list(head);
        std::vector<const list_node*> inverted;
        for (const list_node* node = head; node != nullptr; node = node->next) {
            inverted.push_back(node);
        }
        EXPECT_EQ(inverted, std::vector<const list_node*>(nodes.rbegin(), nodes.rend()))
            << pushed.size() << " nodes";
        release_list(head);
    }
}

TEST(ListStack, PushGoesOnTopAndRemoveTakesTheTop) {
    list_node* top = nullptr;
    for (const std::int16_t value : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}}) {
        ASSERT_NE(push_item(top, value).node, nullptr);
    }
    EXPECT_EQ(values_of(top), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(remove_first(top), 3);
    EXPECT_EQ(remove_first(top), 2);
    EXPECT_EQ(values_of(top), (std::vector<int>{1}));
    EXPECT_EQ(remove_first(top), 1);
    EXPECT_EQ(top, nullptr);
}

// When no node can be had, an add changes nothing.
TEST(NoNodeToBeHad, TheListStaysIntact) {
    const std::vector<std::pair<const char*, insert_operation>> adds = {
        {"insert_item", insert_item},
        {"push_item", push_item},
    };
    for (const auto& [name, add] : adds) {
        for (const std::int16_t value :
             {std::int16_t{9}, std::int16_t{4}, std::int16_t{1}}) {  // front, middle, end of 5 3
            list_node* head = nullptr;
            build(head, {5, 3}, insert_item);
            const list_node* first = head;
            const list_node* second = head->next;
            refuse_nodes = true;
            const list_insertion added = add(head, value);
            refuse_nodes = false;
            EXPECT_EQ(added.node, nullptr) << name << " " << value;
            EXPECT_EQ(head, first) << name << " " << value;
            EXPECT_EQ(head->next, second) << name << " " << value;
            EXPECT_EQ(second->next, nullptr) << name << " " << value;
            EXPECT_EQ(values_of(head), (std::vector<int>{5, 3})) << name << " " << value;
            release_list(head);
        }
    }
}

// --- key tables -----------------------------------------------------------------

struct key_table_case {
    const char* program;
    const command_table* table;
    bool has_invert;
    const char* empty_message;
    const char* refusal_message;
    friend void PrintTo(const key_table_case& c, std::ostream* out) { *out << c.program; }
};

class KeyTable : public testing::TestWithParam<key_table_case> {};

TEST_P(KeyTable, OnlyTheCommandLettersSelect) {
    const key_table_case& c = GetParam();
    for (int key = 0; key <= 255; ++key) {
        command_code expected = command_code::no_command;
        switch (key) {
        // clang-format off
        case 'a': expected = command_code::add; break;
        case 'r': expected = command_code::remove; break;
        case 'q': expected = command_code::quit; break;
        case 's': expected = command_code::show; break;
        case 'i': expected = c.has_invert ? command_code::invert : command_code::no_command; break;
        default: break;
            // clang-format on
        }
        EXPECT_EQ(command_for_key(*c.table, key), expected) << "key code " << key;
    }
}

TEST_P(KeyTable, Messages) {
    const key_table_case& c = GetParam();
    EXPECT_STREQ(c.table->empty_message, c.empty_message);
    EXPECT_STREQ(c.table->refusal_message, c.refusal_message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Programs, KeyTable, testing::Values(
    key_table_case{"list_reverse", list_reverse_program.keys, true,
                   "   List empty!\n", "   Chr(%c) is not a q r i or s!\n"},
    key_table_case{"list_sorted", list_sorted_program.keys, false,
                   "   List empty!\n", "   Chr(%c) is not a q r or s!\n"},
    key_table_case{"list_stack", list_stack_program.keys, false,
                   "   List empty!\n", "   Chr(%c) is not a q r or s!\n"},
    key_table_case{"array_stack", &array_stack_commands, false,
                   "   Stack empty!\n", "   Chr(%c) is not a q r or s!\n"}),
    [](const testing::TestParamInfo<key_table_case>& param_info) { return param_info.param.program; });
// clang-format on

// --- showing a list -------------------------------------------------------------

TEST(ShowList, WritesEachValueFromTheFirstNode) {
    struct show_case {
        std::vector<int> pushed;
        const char* expected;
    };
    const show_case cases[] = {
        {{}, "   Content:  END\n"},
        {{7}, "   Content:  7 END\n"},
        {{-32768, 0, 32767, -1}, "   Content:  -1 32767 0 -32768 END\n"},
    };
    for (const show_case& c : cases) {
        list_node* head = nullptr;
        for (const int value : c.pushed) {
            ASSERT_NE(push_item(head, static_cast<std::int16_t>(value)).node, nullptr);
        }
        EXPECT_EQ(printed_text([&](std::FILE* out) { show_list(out, head); }), c.expected);
        release_list(head);
    }
}

// --- scanning a number ----------------------------------------------------------

// A temporary stream that holds `text`, read from its start.
std::FILE* stream_holding(const std::string& text) {
    std::FILE* stream = std::tmpfile();
    if (stream != nullptr) {
        std::fwrite(text.data(), 1, text.size(), stream);
        std::rewind(stream);
    }
    return stream;
}

// What is left unread in `stream`, to its end.
std::string rest_of(std::FILE* stream) {
    std::string rest;
    for (int character = std::getc(stream); character != EOF; character = std::getc(stream)) {
        rest += static_cast<char>(character);
    }
    return rest;
}

struct number_case {
    const char* name;
    std::string text;
    std::optional<int> expected;
    std::string left_unread;
    friend void PrintTo(const number_case& c, std::ostream* out) { *out << c.name; }
};

class ScanInteger : public testing::TestWithParam<number_case> {};

// Every number is stored as its value modulo 65536 read as a signed 16-bit Integer,
// however long it is; the character that ends it stays for the next scan.
TEST_P(ScanInteger, Wraps) {
    const number_case& c = GetParam();
    std::FILE* in = stream_holding(c.text);
    ASSERT_NE(in, nullptr);
    const std::optional<std::int16_t> scanned = scan_integer(in);
    EXPECT_EQ(scanned.has_value(), c.expected.has_value());
    if (scanned && c.expected) {
        EXPECT_EQ(*scanned, *c.expected);
    }
    EXPECT_EQ(rest_of(in), c.left_unread);
    std::fclose(in);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ScanInteger, testing::Values(
    number_case{"zero", "0\n", 0, "\n"},
    number_case{"leading_space_and_lines", " \t\n\r\n  42 rest", 42, " rest"},
    number_case{"plus_sign", "+5\n", 5, "\n"},
    number_case{"minus_zero", "-0\n", 0, "\n"},
    number_case{"leading_zeros", "000123x", 123, "x"},
    number_case{"hex_is_not_read", "0x10", 0, "x10"},
    number_case{"at_end_of_input", "17", 17, ""},
    number_case{"two_numbers", "8 9\n", 8, " 9\n"},
    number_case{"max_16_bits", "32767\n", 32767, "\n"},
    number_case{"two_to_15", "32768\n", -32768, "\n"},
    number_case{"min_16_bits", "-32768\n", -32768, "\n"},
    number_case{"below_min_16_bits", "-32769\n", 32767, "\n"},
    number_case{"forty_thousand", "40000\n", -25536, "\n"},
    number_case{"two_to_16_less_1", "65535\n", -1, "\n"},
    number_case{"two_to_16", "65536\n", 0, "\n"},
    number_case{"two_to_16_plus_1", "65537\n", 1, "\n"},
    number_case{"minus_two_to_16", "-65536\n", 0, "\n"},
    number_case{"minus_two_to_16_less_1", "-65537\n", -1, "\n"},
    number_case{"two_to_31_less_1", "2147483647\n", -1, "\n"},
    number_case{"two_to_31", "2147483648\n", 0, "\n"},
    number_case{"minus_two_to_31", "-2147483648\n", 0, "\n"},
    number_case{"minus_two_to_31_less_1", "-2147483649\n", -1, "\n"},
    number_case{"two_to_32_less_1", "4294967295\n", -1, "\n"},
    number_case{"two_to_32", "4294967296\n", 0, "\n"},
    number_case{"two_to_32_plus_1", "4294967297\n", 1, "\n"},
    number_case{"two_to_63_less_1", "9223372036854775807\n", -1, "\n"},
    number_case{"two_to_63", "9223372036854775808\n", 0, "\n"},
    number_case{"minus_two_to_63", "-9223372036854775808\n", 0, "\n"},
    number_case{"minus_two_to_63_less_1", "-9223372036854775809\n", -1, "\n"},
    number_case{"two_to_64_less_1", "18446744073709551615\n", -1, "\n"},
    number_case{"two_to_64", "18446744073709551616\n", 0, "\n"},
    number_case{"two_to_64_plus_1", "18446744073709551617\n", 1, "\n"},
    number_case{"minus_two_to_64_less_1", "-18446744073709551617\n", -1, "\n"},
    number_case{"twenty_one_digits", "123456789012345678901\n", 27701, "\n"},
    number_case{"two_to_128_plus_1", "340282366920938463463374607431768211457\n", 1, "\n"},
    number_case{"five_thousand_nines", std::string(5000, '9').append("\n"), -1, "\n"},
    number_case{"minus_five_thousand_nines", std::string("-").append(5000, '9').append("\n"), 1, "\n"},
    number_case{"ten_to_4001_plus_7", std::string("1").append(4000, '0').append("7 x"), 7, " x"},
    number_case{"word", "abc\n", std::nullopt, "abc\n"},
    number_case{"sign_alone", "- 5\n", std::nullopt, " 5\n"},
    number_case{"two_signs", "+-5\n", std::nullopt, "-5\n"},
    number_case{"only_white_space", " \n\n", std::nullopt, ""},
    number_case{"empty_input", "", std::nullopt, ""}),
    [](const testing::TestParamInfo<number_case>& param_info) { return param_info.param.name; });
// clang-format on

// --- reading an item ------------------------------------------------------------

TEST(ReadItem, AWordGoesWithTheRestOfItsLine) {
    std::FILE* in = stream_holding("abc 5\n7\n");
    ASSERT_NE(in, nullptr);
    std::optional<std::int16_t> first;
    EXPECT_EQ(printed_text([&](std::FILE* out) { first = read_item(in, out); }),
              "   New item:     Not a number!\n");
    EXPECT_FALSE(first.has_value());
    std::optional<std::int16_t> second;
    EXPECT_EQ(printed_text([&](std::FILE* out) { second = read_item(in, out); }), "   New item:  ");
    EXPECT_EQ(second, std::optional<std::int16_t>{7});
    std::fclose(in);
}

// The end of the input is not kept as a state of the stream, so that on a terminal
// the next add reads a new line; a file that has ended meets its end again.
TEST(ReadItem, TheEndOfTheInputIsNotKept) {
    for (const char* text : {"", "  \n", "-", "12"}) {
        std::FILE* in = stream_holding(text);
        ASSERT_NE(in, nullptr);
        for (int attempt = 0; attempt < 2; ++attempt) {
            printed_text([&](std::FILE* out) { read_item(in, out); });
            EXPECT_EQ(std::feof(in), 0) << '"' << text << "\" attempt " << attempt;
        }
        EXPECT_EQ(printed_text([&](std::FILE* out) { EXPECT_FALSE(read_item(in, out)); }),
                  "   New item:     Not a number!\n");
        std::fclose(in);
    }
}

// --- the add step of the linked programs -------------------------------------------

struct linked_add_case {
    const linked_program* program;
    std::string printed;  // by the adds of 5, 3 and 7
    std::string shown;    // by the show after them
    friend void PrintTo(const linked_add_case& c, std::ostream* out) { *out << c.program->name; }
};

class LinkedAdd : public testing::TestWithParam<linked_add_case> {};

// Each program's row stores the numbers its own way and reports them with its own line.
TEST_P(LinkedAdd, StoresAndReportsEachNumber) {
    const linked_add_case& c = GetParam();
    const command_actions actions = linked_actions(*c.program);
    std::FILE* in = stream_holding("5\n3\n7\n");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(printed_text([&](std::FILE* out) {
                  for (int add = 0; add < 3; ++add) {
                      add_item(actions, in, out);
                  }
              }),
              c.printed);
    EXPECT_EQ(printed_text([&](std::FILE* out) { actions.show(out); }), c.shown);
    actions.release();
    EXPECT_TRUE(actions.structure_empty());
    std::fclose(in);
}

const std::string in_order_lines =
    "   New item:     Item 5 added; \n   New item:     Item 3 added; \n"
    "   New item:     Item 7 added; \n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Programs, LinkedAdd, testing::Values(
    linked_add_case{&list_reverse_program, in_order_lines, "   Content:  7 5 3 END\n"},
    linked_add_case{&list_sorted_program, in_order_lines, "   Content:  7 5 3 END\n"},
    linked_add_case{&list_stack_program,
                    "   New item:     Item 5 added;\n   New item:     Item 3 added;\n"
                    "   New item:     Item 7 added;\n",
                    "   Content:  7 3 5 END\n"}),
    [](const testing::TestParamInfo<linked_add_case>& param_info) {
        return std::string(param_info.param.program->name);
    });
// clang-format on

// A program runs with a new-handler that ends it on exhausted memory; a node that
// cannot be had must still be answered with "Memory full!", never reach that handler.
bool program_handler_called = false;
void program_handler() {
    program_handler_called = true;
    throw std::bad_alloc();
}

TEST(LinkedAdd, NoNodeIsAnsweredMemoryFull) {
    const std::new_handler previous = std::set_new_handler(program_handler);
    const command_actions actions = linked_actions(list_sorted_program);
    std::FILE* in = stream_holding("5\n6\n");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(printed_text([&](std::FILE* out) { add_item(actions, in, out); }),
              "   New item:     Item 5 added; \n");
    refuse_nodes = true;
    const std::string refused = printed_text([&](std::FILE* out) { add_item(actions, in, out); });
    refuse_nodes = false;
    EXPECT_EQ(refused, "   New item:     Memory full!\n");
    EXPECT_FALSE(program_handler_called);
    EXPECT_EQ(printed_text([&](std::FILE* out) { actions.show(out); }), "   Content:  5 END\n");
    actions.release();
    EXPECT_TRUE(actions.structure_empty());
    std::fclose(in);
    std::set_new_handler(previous);
}

// --- one key answered ----------------------------------------------------------------

struct answered_key {
    int key;
    command_step step;
    std::string printed;
};

// Each key of a session, answered one at a time as the main loop answers it: the step
// says what ran and whether the list changed; r on an empty list runs no remove.
TEST(AnswerKey, SaysWhatEachCommandDid) {
    const command_actions actions = linked_actions(list_sorted_program);
    std::FILE* in = stream_holding("x\n5\n3\n");
    ASSERT_NE(in, nullptr);
    const answered_key keys[] = {
        {'r', {command_code::remove, false, 0}, "   List empty!\n"},
        {'a', {command_code::add, false, 0}, "   New item:     Not a number!\n"},
        {'a', {command_code::add, true, 5}, "   New item:     Item 5 added; \n"},
        {'a', {command_code::add, true, 3}, "   New item:     Item 3 added; \n"},
        {'i', {command_code::no_command, false, 0}, "   Chr(i) is not a q r or s!\n"},
        {'s', {command_code::show, false, 0}, "   Content:  5 3 END\n"},
        {'r', {command_code::remove, true, 5}, "   Item 5 removed;\n"},
        {no_key, {command_code::quit, false, 0}, "Good-bye!"},
    };
    for (const answered_key& k : keys) {
        command_step step;
        EXPECT_EQ(printed_text([&](std::FILE* out) { step = answer_key(actions, k.key, in, out); }),
                  k.printed)
            << "key " << k.key;
        EXPECT_EQ(step.command, k.step.command) << "key " << k.key;
        EXPECT_EQ(step.changed, k.step.changed) << "key " << k.key;
        EXPECT_EQ(step.item, k.step.item) << "key " << k.key;
    }
    EXPECT_EQ(latest_linked_insertion().node->value, 3);
    EXPECT_EQ(latest_linked_insertion().passed, 1U);
    actions.release();
    EXPECT_EQ(latest_linked_insertion().node, nullptr);
    std::fclose(in);
}

}  // namespace
