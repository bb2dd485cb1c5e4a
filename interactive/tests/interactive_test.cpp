#include "interactive/array_stack_store.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/command_tables.hpp"
#include "interactive/linked_list.hpp"
#include "interactive/number_scan.hpp"
#include "program_entry/report.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace interactive;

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

using insert_operation = std::optional<list_insertion> (linked_list::*)(std::int16_t);

std::vector<int> values_of(const linked_list& list) {
    std::vector<int> values;
    for (const list_node* node = list.first(); node != nullptr; node = node->next) {
        values.push_back(node->value);
    }
    return values;
}

std::vector<const list_node*> nodes_of(const linked_list& list) {
    std::vector<const list_node*> nodes;
    for (const list_node* node = list.first(); node != nullptr; node = node->next) {
        nodes.push_back(node);
    }
    return nodes;
}

// What `print` writes into a text report.
template <class Print>
std::string printed(Print&& print) {
    std::string text;
    program_entry::report out(text);
    std::forward<Print>(print)(out);
    return text;
}

// --- placement ------------------------------------------------------------------

constexpr int invert = 100000;  // a step that reverses the list instead of adding

struct placement_case {
    const char* name;
    std::vector<int> steps;
    std::vector<int> expected;
    friend void PrintTo(const placement_case& c, std::ostream* out) { *out << c.name; }
};

void build(linked_list& list, const std::vector<int>& steps,
           insert_operation insert = &linked_list::insert_item) {
    for (const int step : steps) {
        if (step == invert) {
            list.invert_list();
        } else {
            ASSERT_TRUE((list.*insert)(static_cast<std::int16_t>(step)));
        }
    }
}

class Placement : public testing::TestWithParam<placement_case> {};

TEST_P(Placement, BuildsTheList) {
    const placement_case& c = GetParam();
    linked_list list;
    build(list, c.steps);
    EXPECT_EQ(values_of(list), c.expected);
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
    case_name{});
// clang-format on

TEST(Placement, EqualValueGoesInFrontOfTheStoredOnes) {
    linked_list list;
    build(list, {5, 3});
    const list_node* stored_five = list.first();
    ASSERT_TRUE(list.insert_item(5));
    EXPECT_NE(list.first(), stored_five);
    EXPECT_EQ(list.first()->next, stored_five);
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
    linked_list list;
    build(list, c.steps);
    const std::optional<list_insertion> made = list.insert_item(static_cast<std::int16_t>(c.value));
    ASSERT_TRUE(made);
    ASSERT_NE(made->node, nullptr);
    EXPECT_EQ(made->node->value, c.value);
    EXPECT_TRUE(made->walked);
    EXPECT_EQ(made->passed, c.passed);
    const std::vector<const list_node*> nodes = nodes_of(list);
    ASSERT_LT(made->passed, nodes.size());
    EXPECT_EQ(nodes[made->passed], made->node);  // the passed nodes are those in front of it
    if (c.after) {
        ASSERT_NE(made->after, nullptr);
        EXPECT_EQ(made->after->value, *c.after);
        EXPECT_EQ(made->after->next, made->node);
    } else {
        EXPECT_EQ(made->after, nullptr);
        EXPECT_EQ(list.first(), made->node);
    }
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
    case_name{});
// clang-format on

TEST(InsertionWalk, PushPassesNoNodeAndChangesTheHead) {
    linked_list top;
    build(top, {5, 3}, &linked_list::push_item);
    const list_node* old_top = top.first();
    const std::optional<list_insertion> made = top.push_item(1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->node, top.first());
    EXPECT_FALSE(made->walked);
    EXPECT_EQ(made->passed, 0U);
    EXPECT_EQ(made->after, nullptr);
    EXPECT_EQ(top.first()->next, old_top);
}

// --- invert, push and remove ----------------------------------------------------

// The same nodes, linked the other way round; the record counts the nodes walked.
TEST(InvertList, ReversesTheLinksOfTheSameNodes) {
    for (const std::vector<int>& pushed :
         std::vector<std::vector<int>>{{}, {1}, {1, 2}, {1, 2, 3, 4}}) {
        linked_list list;
        build(list, pushed, &linked_list::push_item);
        const std::vector<const list_node*> nodes = nodes_of(list);
        const list_inversion inverted = list.invert_list();
        EXPECT_EQ(inverted.nodes, pushed.size());
        EXPECT_EQ(nodes_of(list), std::vector<const list_node*>(nodes.rbegin(), nodes.rend()))
            << pushed.size() << " nodes";
    }
}

TEST(ListStack, PushGoesOnTopAndRemoveTakesTheTop) {
    linked_list top;
    build(top, {1, 2, 3}, &linked_list::push_item);
    EXPECT_EQ(values_of(top), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(top.remove_item(), 3);
    EXPECT_EQ(top.remove_item(), 2);
    EXPECT_EQ(values_of(top), (std::vector<int>{1}));
    EXPECT_EQ(top.remove_item(), 1);
    EXPECT_TRUE(top.empty());
    EXPECT_EQ(top.first(), nullptr);
}

// When no node can be had, an add gives nothing and changes nothing.
TEST(NoNodeToBeHad, TheListStaysIntact) {
    const std::vector<std::pair<const char*, insert_operation>> adds = {
        {"insert_item", &linked_list::insert_item},
        {"push_item", &linked_list::push_item},
    };
    for (const auto& [name, add] : adds) {
        for (const std::int16_t value :
             {std::int16_t{9}, std::int16_t{4}, std::int16_t{1}}) {  // front, middle, end of 5 3
            linked_list list;
            build(list, {5, 3});
            const std::vector<const list_node*> before = nodes_of(list);
            refuse_nodes = true;
            const std::optional<list_insertion> added = (list.*add)(value);
            refuse_nodes = false;
            EXPECT_FALSE(added) << name << " " << value;
            EXPECT_EQ(nodes_of(list), before) << name << " " << value;
            EXPECT_EQ(before.back()->next, nullptr) << name << " " << value;
            EXPECT_EQ(values_of(list), (std::vector<int>{5, 3})) << name << " " << value;
        }
    }
}

// --- the array stack --------------------------------------------------------------

// Seven items fill slots 1 to 7; an eighth is refused and changes nothing; a remove
// takes the top and leaves its slot holding it, and the next push fills that slot.
TEST(ArrayStack, TakesSevenItemsInSlotsOneToSeven) {
    array_stack stack;
    EXPECT_TRUE(stack.empty());
    for (std::int16_t item = 1; item <= 7; ++item) {
        const std::optional<stack_push> pushed =
            stack.push_item(static_cast<std::int16_t>(item * 10));
        ASSERT_TRUE(pushed) << "item " << item;
        EXPECT_EQ(pushed->slot, item);
        EXPECT_EQ(stack.count(), item);
    }
    EXPECT_FALSE(stack.push_item(80));
    EXPECT_EQ(stack.count(), 7);
    EXPECT_EQ(stack.slots()[7], 70);
    EXPECT_EQ(stack.slots()[0], 0);  // never used
    EXPECT_EQ(stack.remove_item(), 70);
    EXPECT_EQ(stack.count(), 6);
    EXPECT_EQ(stack.slots()[7], 70);  // off the stack, still in its slot
    const std::optional<stack_push> again = stack.push_item(-5);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->slot, 7);
    EXPECT_EQ(stack.slots()[7], -5);
}

// --- key tables -----------------------------------------------------------------

struct key_table_case {
    const char* name;
    const command_table* table;
    bool has_invert;
    const char* empty_message;
    const char* refusal_message;
    friend void PrintTo(const key_table_case& c, std::ostream* out) { *out << c.name; }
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
    key_table_case{"array_stack", array_stack_program.keys, false,
                   "   Stack empty!\n", "   Chr(%c) is not a q r or s!\n"}),
    case_name{});
// clang-format on

// --- showing a list and a stack ---------------------------------------------------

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
        linked_list list;
        build(list, c.pushed, &linked_list::push_item);
        EXPECT_EQ(printed([&](program_entry::report& out) { show_list(out, list); }), c.expected);
    }
}

// From the top down, only the slots the stack holds: not a slot above the count.
TEST(ShowStack, WritesTheItemsFromTheTopDown) {
    array_stack stack;
    EXPECT_EQ(printed([&](program_entry::report& out) { show_stack(out, stack); }), "   END\n");
    for (const std::int16_t item : {std::int16_t{1}, std::int16_t{-32768}, std::int16_t{3}}) {
        ASSERT_TRUE(stack.push_item(item));
    }
    stack.remove_item();
    EXPECT_EQ(printed([&](program_entry::report& out) { show_stack(out, stack); }),
              "   -32768 1 END\n");
}

// --- scanning a number ----------------------------------------------------------

// What is left unread in `source`, to its end.
std::string rest_of(character_source& source) {
    std::string rest;
    for (int character = source.next(); character != EOF; character = source.next()) {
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
    text_source in(c.text);
    const std::optional<std::int16_t> scanned = scan_integer(in);
    EXPECT_EQ(scanned.has_value(), c.expected.has_value());
    if (scanned && c.expected) {
        EXPECT_EQ(*scanned, *c.expected);
    }
    EXPECT_EQ(rest_of(in), c.left_unread);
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
    case_name{});
// clang-format on

// --- reading an item ------------------------------------------------------------

TEST(ReadItem, AWordGoesWithTheRestOfItsLine) {
    text_source numbers("abc 5\n7\n");
    std::optional<std::int16_t> first;
    EXPECT_EQ(printed([&](program_entry::report& out) { first = read_item(numbers, out); }),
              "   New item:  ");
    EXPECT_FALSE(first.has_value());
    std::optional<std::int16_t> second;
    EXPECT_EQ(printed([&](program_entry::report& out) { second = read_item(numbers, out); }),
              "   New item:  ");
    EXPECT_EQ(second, std::optional<std::int16_t>{7});
}

// A source that ends after its text, as a stream does, and keeps its end until
// clear_end; it counts the times it was asked for, as a console counts its line modes.
class ending_source final : public character_source, public number_input {
public:
    explicit ending_source(std::string_view text) : text_(text) {}
    int next() override {
        if (ended || read_ == text_.size()) {
            ended = true;
            return EOF;
        }
        return static_cast<unsigned char>(text_[read_++]);
    }
    void put_back(int character) override {
        if (character != EOF) {
            --read_;
        }
    }
    void clear_end() override { ended = false; }
    character_source& source_for_number() override {
        ++asked;
        return *this;
    }

    bool ended = false;
    int asked = 0;

private:
    std::string_view text_;
    std::size_t read_ = 0;
};

// The end of the input is not kept as a state of the source, so that on a terminal
// the next add reads a new line; a file that has ended meets its end again. The source
// is asked for once a number, before the prompt.
TEST(ReadItem, TheEndOfTheInputIsNotKept) {
    for (const char* text : {"", "  \n", "-", "12"}) {
        ending_source numbers(text);
        for (int attempt = 0; attempt < 2; ++attempt) {
            std::string text_printed;
            program_entry::report out(text_printed);
            read_item(numbers, out);
            EXPECT_FALSE(numbers.ended) << '"' << text << "\" attempt " << attempt;
        }
        std::string last;
        program_entry::report out(last);
        EXPECT_FALSE(read_item(numbers, out));
        EXPECT_EQ(last, "   New item:  ");
        EXPECT_EQ(numbers.asked, 3);
    }
}

// --- whole dialogues, a command at a time -------------------------------------------

// What `program` answers to `keys` (the numbers from `lines`): each answer as the main
// loop writes it after its prompt, and "|" after each; q ends the keys.
template <class Structure>
std::string answer_keys(const interactive_program<Structure>& program, std::string_view keys,
                        std::string_view lines) {
    Structure structure;
    text_source numbers(lines);
    std::string text;
    program_entry::report out(text);
    for (const char key : keys) {
        const command_step<Structure> step =
            answer_key(program, structure, static_cast<unsigned char>(key), numbers, out);
        print_step(out, program, structure, step);
        text += '|';
        if (step.command == command_code::quit) {
            break;
        }
    }
    return text;
}

template <const auto& program>
std::string answers_to(std::string_view keys, std::string_view lines) {
    return answer_keys(program, keys, lines);
}

struct dialogue_case {
    const char* name;
    std::string (*answers_to)(std::string_view keys, std::string_view lines);
    std::string keys;
    std::string lines;
    std::string answers;
    friend void PrintTo(const dialogue_case& c, std::ostream* out) { *out << c.name; }
};

class Dialogue : public testing::TestWithParam<dialogue_case> {};

// Each program answers with its own lines: its added line, its refusal and empty
// messages, its show and its good-bye; a word typed for a number is answered "Not a
// number!" and stores nothing.
TEST_P(Dialogue, AnswersEachCommandWithTheProgramsLines) {
    const dialogue_case& c = GetParam();
    EXPECT_EQ(c.answers_to(c.keys, c.lines), c.answers);
}

const std::string new_item = "   New item:  ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Programs, Dialogue, testing::Values(
    dialogue_case{"list_reverse_invert_then_add", answers_to<list_reverse_program>,
        "aaiaasrsq", "5\n3\n4\n1\n",
        new_item + "   Item 5 added; \n|" + new_item + "   Item 3 added; \n|"
        "   Content:  3 5 END\n|" + new_item + "   Item 4 added; \n|" + new_item +
        "   Item 1 added; \n|   Content:  4 3 5 1 END\n|   Item 4 removed;\n|"
        "   Content:  3 5 1 END\n|Good-bye!|"},
    dialogue_case{"list_sorted_largest_first", answers_to<list_sorted_program>,
        "aaaasrsq", "5\n3\n4\n1\n",
        new_item + "   Item 5 added; \n|" + new_item + "   Item 3 added; \n|" + new_item +
        "   Item 4 added; \n|" + new_item + "   Item 1 added; \n|   Content:  5 4 3 1 END\n|"
        "   Item 5 removed;\n|   Content:  4 3 1 END\n|Good-bye!|"},
    dialogue_case{"list_sorted_refused_keys_and_empty_list", answers_to<list_sorted_program>,
        "rxAisq", "",
        "   List empty!\n|   Chr(x) is not a q r or s!\n|   Chr(A) is not a q r or s!\n|"
        "   Chr(i) is not a q r or s!\n|   Content:  END\n|Good-bye!|"},
    dialogue_case{"list_reverse_refusal_names_i", answers_to<list_reverse_program>,
        "Iiq", "",
        "   Chr(I) is not a q r i or s!\n|   Content:  END\n|Good-bye!|"},
    dialogue_case{"list_sorted_not_a_number", answers_to<list_sorted_program>,
        "aasq", "abc 7\n8\n",
        new_item + "   Not a number!\n|" + new_item + "   Item 8 added; \n|"
        "   Content:  8 END\n|Good-bye!|"},
    dialogue_case{"list_stack_push_and_pop", answers_to<list_stack_program>,
        "aasrsq", "5\n3\n",
        new_item + "   Item 5 added;\n|" + new_item + "   Item 3 added;\n|"
        "   Content:  3 5 END\n|   Item 3 removed;\n|   Content:  5 END\n|Good-bye!|"},
    dialogue_case{"list_stack_empty", answers_to<list_stack_program>,
        "r%q", "",
        "   List empty!\n|   Chr(%) is not a q r or s!\n|Good-bye!|"},
    dialogue_case{"array_stack_push_and_pop", answers_to<array_stack_program>,
        "aasrrrq", "10\n20\n",
        new_item + "   Item  10 added \n|" + new_item + "   Item  20 added \n|"
        "   20 10 END\n|   Item 20 removed;\n|   Item 10 removed;\n|   Stack empty!\n|"
        "Good-bye!\n|"},
    dialogue_case{"array_stack_full", answers_to<array_stack_program>,
        "aaaaaaaasras", "1\n2\n3\n4\n5\n6\n7\n8\n9\n",
        new_item + "   Item  1 added \n|" + new_item + "   Item  2 added \n|" +
        new_item + "   Item  3 added \n|" + new_item + "   Item  4 added \n|" +
        new_item + "   Item  5 added \n|" + new_item + "   Item  6 added \n|" +
        new_item + "   Item  7 added \n|" + new_item + "   Stack full!\n|"
        "   7 6 5 4 3 2 1 END\n|   Item 7 removed;\n|" + new_item + "   Item  9 added \n|"
        "   9 6 5 4 3 2 1 END\n|"},
    dialogue_case{"array_stack_not_a_number", answers_to<array_stack_program>,
        "aq", "x\n",
        new_item + "   Not a number!\n|Good-bye!\n|"}),
    case_name{});
// clang-format on

// A program runs with a new-handler that ends it on exhausted memory; a node that
// cannot be had must still be answered with "Memory full!", never reach that handler,
// and leave the list as it was.
bool program_handler_called = false;
void program_handler() {
    program_handler_called = true;
    throw std::bad_alloc();
}

TEST(LinkedAdd, NoNodeIsAnsweredMemoryFull) {
    const std::new_handler previous = std::set_new_handler(program_handler);
    for (const interactive_program<linked_list>* program :
         {&list_reverse_program, &list_sorted_program, &list_stack_program}) {
        linked_list list;
        text_source numbers("5\n6\n");
        std::string text;
        program_entry::report out(text);
        print_step(out, *program, list, answer_key(*program, list, 'a', numbers, out));
        refuse_nodes = true;
        const command_step<linked_list> refused = answer_key(*program, list, 'a', numbers, out);
        refuse_nodes = false;
        print_step(out, *program, list, refused);
        EXPECT_EQ(refused.outcome, command_outcome::not_stored) << program->name;
        EXPECT_EQ(refused.item, 6) << program->name;
        EXPECT_EQ(text.substr(text.rfind(new_item)), new_item + "   Memory full!\n")
            << program->name;
        EXPECT_EQ(values_of(list), std::vector<int>{5}) << program->name;
    }
    EXPECT_FALSE(program_handler_called);
    std::set_new_handler(previous);
}

// --- one key answered ----------------------------------------------------------------

struct answered_key {
    int key;
    command_code command;
    command_outcome outcome;
    int item;
};

// Each key of a session, answered one at a time as the main loop answers it: the step
// says what ran and how it ended, with the store's own record; r on an empty list runs
// no remove, and no key is quit.
TEST(AnswerKey, SaysWhatEachCommandDid) {
    linked_list list;
    text_source numbers("x\n5\n3\n");
    std::string text;
    program_entry::report out(text);
    // clang-format off
    const answered_key keys[] = {
        {'r',    command_code::remove,     command_outcome::nothing_to_remove, 0},
        {'a',    command_code::add,        command_outcome::not_a_number,      0},
        {'a',    command_code::add,        command_outcome::done,              5},
        {'a',    command_code::add,        command_outcome::done,              3},
        {'i',    command_code::no_command, command_outcome::key_refused,       0},
        {'s',    command_code::show,       command_outcome::done,              0},
        {'r',    command_code::remove,     command_outcome::done,              5},
        {no_key, command_code::quit,       command_outcome::done,              0},
    };
    // clang-format on
    for (const answered_key& k : keys) {
        const command_step<linked_list> step =
            answer_key(list_sorted_program, list, k.key, numbers, out);
        EXPECT_EQ(step.key, k.key);
        EXPECT_EQ(step.command, k.command) << "key " << k.key;
        EXPECT_EQ(step.outcome, k.outcome) << "key " << k.key;
        EXPECT_EQ(step.item, k.item) << "key " << k.key;
        if (k.key == 'a' && k.item == 3) {
            // 3 went behind 5: the walk passed one node and changed 5's next.
            ASSERT_NE(step.stored.node, nullptr);
            EXPECT_EQ(step.stored.node->value, 3);
            EXPECT_EQ(step.stored.passed, 1U);
            ASSERT_NE(step.stored.after, nullptr);
            EXPECT_EQ(step.stored.after->value, 5);
        }
    }
    // A step writes only the prompts of the numbers it reads.
    EXPECT_EQ(text, new_item + new_item + new_item);
    EXPECT_EQ(values_of(list), std::vector<int>{3});
}

// Invert's record says how many nodes it turned; the show after it reads the list as
// it left it.
TEST(AnswerKey, InvertSaysHowManyNodesItTurned) {
    linked_list list;
    build(list, {5, 3, 1});
    text_source numbers("");
    std::string text;
    program_entry::report out(text);
    const command_step<linked_list> step =
        answer_key(list_reverse_program, list, 'i', numbers, out);
    EXPECT_EQ(step.command, command_code::invert);
    EXPECT_EQ(step.inverted.nodes, 3U);
    EXPECT_EQ(text, "");
    print_step(out, list_reverse_program, list, step);
    EXPECT_EQ(text, "   Content:  1 3 5 END\n");
}

// array_stack's push says the slot it filled; one on a full stack keeps the number it
// read, which it did not store.
TEST(AnswerKey, ArrayStackPushSaysItsSlot) {
    array_stack stack;
    text_source numbers("4\n5\n6\n7\n8\n9\n10\n11\n");
    std::string text;
    program_entry::report out(text);
    for (std::int16_t slot = 1; slot <= 7; ++slot) {
        const command_step<array_stack> step =
            answer_key(array_stack_program, stack, 'a', numbers, out);
        EXPECT_EQ(step.outcome, command_outcome::done);
        EXPECT_EQ(step.stored.slot, slot);
    }
    const command_step<array_stack> full =
        answer_key(array_stack_program, stack, 'a', numbers, out);
    EXPECT_EQ(full.outcome, command_outcome::not_stored);
    EXPECT_EQ(full.item, 11);
    EXPECT_EQ(stack.count(), 7);
}

}  // namespace
