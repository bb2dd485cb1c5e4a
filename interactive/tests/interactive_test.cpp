#include "interactive/command_loop.hpp"
#include "interactive/ordered_list.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <vector>

// While set, every allocation that may fail fails, as when no node can be had.
static bool refuse_nodes = false;

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    if (refuse_nodes) {
        return nullptr;
    }
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

std::vector<int> values_of(const list_node* head) {
    std::vector<int> values;
    for (const list_node* node = head; node != nullptr; node = node->next) {
        values.push_back(node->value);
    }
    return values;
}

// --- placement ------------------------------------------------------------------

constexpr int invert = 100000;   // a step that reverses the list instead of adding

struct placement_case {
    const char* name;
    std::vector<int> steps;
    std::vector<int> expected;
    friend void PrintTo(const placement_case& c, std::ostream* out) { *out << c.name; }
};

using insert_operation = bool (*)(list_node*&, std::int16_t);

void build(list_node*& head, const std::vector<int>& steps, insert_operation insert) {
    for (const int step : steps) {
        if (step == invert) {
            invert_list(head);
        } else {
            ASSERT_TRUE(insert(head, static_cast<std::int16_t>(step)));
        }
    }
}

class Placement : public testing::TestWithParam<placement_case> {};

// Both programs' insert operations must build the same list from the same adds.
TEST_P(Placement, BothInsertVariantsBuildTheExpectedList) {
    const placement_case& c = GetParam();
    for (const insert_operation insert : {insert_item_reverse, insert_item_sorted}) {
        list_node* head = nullptr;
        build(head, c.steps, insert);
        EXPECT_EQ(values_of(head), c.expected)
            << (insert == insert_item_reverse ? "insert_item_reverse" : "insert_item_sorted");
        release_list(head);
        EXPECT_EQ(head, nullptr);
    }
}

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

TEST(Placement, EqualValueGoesInFrontOfTheStoredOnes) {
    for (const insert_operation insert : {insert_item_reverse, insert_item_sorted}) {
        list_node* head = nullptr;
        build(head, {5, 3}, insert);
        const list_node* stored_five = head;
        ASSERT_TRUE(insert(head, 5));
        EXPECT_NE(head, stored_five);
        EXPECT_EQ(head->next, stored_five);
        release_list(head);
    }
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

// --- invert, push and remove ----------------------------------------------------

TEST(InvertList, ReversesTheLinksOfTheSameNodes) {
    for (const std::vector<int>& pushed : std::vector<std::vector<int>>{{}, {1}, {1, 2}, {1, 2, 3, 4}}) {
        list_node* head = nullptr;
        for (const int value : pushed) {
            ASSERT_TRUE(push_item(head, static_cast<std::int16_t>(value)));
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
        ASSERT_TRUE(push_item(top, value));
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
        {"insert_item_reverse", insert_item_reverse},
        {"insert_item_sorted", insert_item_sorted},
        {"push_item", push_item},
    };
    for (const auto& [name, add] : adds) {
        for (const std::int16_t value : {std::int16_t{9}, std::int16_t{4}, std::int16_t{1}}) {   // front, middle, end of 5 3
            list_node* head = nullptr;
            build(head, {5, 3}, insert_item_sorted);
            const list_node* first = head;
            const list_node* second = head->next;
            refuse_nodes = true;
            const bool added = add(head, value);
            refuse_nodes = false;
            EXPECT_FALSE(added) << name << " " << value;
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

TEST_P(KeyTable, OnlyTheLowerCaseCommandLettersSelectACommand) {
    const key_table_case& c = GetParam();
    for (int key = 0; key <= 255; ++key) {
        command_code expected = command_code::no_command;
        switch (key) {
        case 'a': expected = command_code::add; break;
        case 'r': expected = command_code::remove; break;
        case 'q': expected = command_code::quit; break;
        case 's': expected = command_code::show; break;
        case 'i': expected = c.has_invert ? command_code::invert : command_code::no_command; break;
        default: break;
        }
        EXPECT_EQ(command_for_key(*c.table, key), expected) << "key code " << key;
    }
}

TEST_P(KeyTable, Messages) {
    const key_table_case& c = GetParam();
    EXPECT_STREQ(c.table->empty_message, c.empty_message);
    EXPECT_STREQ(c.table->refusal_message, c.refusal_message);
}

INSTANTIATE_TEST_SUITE_P(Programs, KeyTable, testing::Values(
    key_table_case{"list_reverse", &list_reverse_commands, true,
                   "   List empty!\n", "   Chr(%c) is not a q r i or s!\n"},
    key_table_case{"list_sorted", &list_sorted_commands, false,
                   "   List empty!\n", "   Chr(%c) is not a q r or s!\n"},
    key_table_case{"list_stack", &list_stack_commands, false,
                   "   List empty!\n", "   Chr(%c) is not a q r or s!\n"},
    key_table_case{"array_stack", &array_stack_commands, false,
                   "   Stack empty!\n", "   Chr(%c) is not a q r or s!\n"}),
    [](const testing::TestParamInfo<key_table_case>& param_info) { return param_info.param.program; });

}  // namespace
