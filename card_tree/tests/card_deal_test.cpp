#include "card_tree/card_deal.hpp"

#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(NextRandom, FirstThirteenValuesFromTheStartingState) {
    restart_random();
    const std::vector<int> expected = {346,  130,   10982, 1090, 11656, 7117, 17595,
                                       6415, 22948, 31126, 9004, 14558, 3571};
    std::vector<int> values;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        values.push_back(next_random());
    }
    EXPECT_EQ(values, expected);
}

TEST(ShuffleDeck, DealsTheFixedPermutation) {
    restart_random();
    shuffle_deck();
    const std::vector<int> expected = {1,  2,  19, 4,  22, 14, 31, 12, 39, 50, 17, 27, 8,
                                       40, 33, 5,  11, 45, 38, 43, 46, 51, 15, 25, 49, 42,
                                       48, 37, 23, 29, 32, 28, 24, 35, 7,  18, 6,  36, 21,
                                       26, 30, 13, 47, 10, 9,  20, 44, 3,  41, 34, 52, 16};
    std::vector<int> order;
    std::vector<int> times_drawn(53, 0);
    for (int draw = 1; draw <= 52; ++draw) {
        const int card = dealt_card(draw);
        order.push_back(card);
        ASSERT_GE(card, 1);
        ASSERT_LE(card, 52);
        ++times_drawn[static_cast<std::size_t>(card)];
    }
    EXPECT_EQ(order, expected);
    for (int card = 1; card <= 52; ++card) {
        EXPECT_EQ(times_drawn[static_cast<std::size_t>(card)], 1) << "card " << card;
    }
}

struct card_line_case {
    std::int16_t card;
    const char* line;
    friend void PrintTo(const card_line_case& c, std::ostream* out) { *out << c.card; }
};

class PrintCard : public testing::TestWithParam<card_line_case> {};

TEST_P(PrintCard, NamesRankAndSuit) {
    EXPECT_EQ(printed_text([](std::FILE* out) { print_card(out, GetParam().card); }),
              GetParam().line);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PrintCard, testing::Values(
    card_line_case{1, " 1:       2 of clubs\n"},     // lowest card
    card_line_case{9, " 9:      10 of clubs\n"},     // last pip, two digits
    card_line_case{10, "10:    Jack of clubs\n"},    // first face
    card_line_case{11, "11:   Queen of clubs\n"},
    card_line_case{12, "12:    King of clubs\n"},
    card_line_case{13, "13:     Ace of clubs\n"},    // last of a suit
    card_line_case{14, "14:       2 of diamonds\n"}, // first of the next suit
    card_line_case{26, "26:     Ace of diamonds\n"},
    card_line_case{27, "27:       2 of hearts\n"},
    card_line_case{40, "40:       2 of spades\n"},
    card_line_case{52, "52:     Ace of spades\n"})); // highest card
// clang-format on

std::string lines_of(const std::vector<std::int16_t>& cards) {
    return printed_text([&](std::FILE* out) {
        for (const std::int16_t card : cards) {
            print_card(out, card);
        }
    });
}

struct deal_case {
    const char* name;
    std::vector<std::int16_t> cards;  // the first becomes the root
    int cheating_messages;            // printed while inserting
    std::vector<std::int16_t> hand;   // the walk, highest first
    friend void PrintTo(const deal_case& c, std::ostream* out) { *out << c.name; }
};

class InsertAndWalk : public testing::TestWithParam<deal_case> {};

TEST_P(InsertAndWalk, KeepsEveryCardAndWalksHighestFirst) {
    const deal_case& c = GetParam();
    std::deque<card_node> nodes;
    for (const std::int16_t card : c.cards) {
        nodes.push_back(card_node{card, nullptr, nullptr});
    }
    const std::string messages = printed_text([&](std::FILE* out) {
        for (std::size_t k = 1; k < nodes.size(); ++k) {
            insert_card(out, &nodes[0], &nodes[k]);
        }
    });
    std::string expected_messages;
    for (int k = 0; k < c.cheating_messages; ++k) {
        expected_messages += "Somebody is cheating!\n";
    }
    EXPECT_EQ(messages, expected_messages);
    EXPECT_EQ(printed_text([&](std::FILE* out) { print_hand(out, &nodes[0]); }), lines_of(c.hand));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, InsertAndWalk, testing::Values(
    deal_case{"root_alone", {7}, 0, {7}},
    deal_case{"mixed_cards", {20, 30, 10, 25, 5, 52, 1}, 0, {52, 30, 25, 20, 10, 5, 1}},
    // ascending cards make a chain of higher links
    deal_case{"ascending_chain", {1, 2, 3, 4}, 0, {4, 3, 2, 1}},
    deal_case{"equal_to_the_root", {5, 5}, 1, {5, 5}},
    // The third 5 meets two equal nodes on its way down: one message each.
    deal_case{"equal_to_two_on_the_way", {5, 5, 5}, 3, {5, 5, 5}},
    deal_case{"equal_deeper_in_the_tree", {20, 10, 30, 10}, 1, {30, 20, 10, 10}}));
// clang-format on

struct path_case {
    const char* name;
    std::vector<std::int16_t> tree;      // inserted first, the first becomes the root
    std::int16_t card;                   // then inserted and followed
    std::vector<std::int16_t> compared;  // the cards its insertion compared it with
    std::vector<bool> went_higher;       // and which way it went at each
    friend void PrintTo(const path_case& c, std::ostream* out) { *out << c.name; }
};

class InsertCardPath : public testing::TestWithParam<path_case> {};

// The comparisons start at the node inserted at and end at the node the card was
// linked below, on the side it went.
TEST_P(InsertCardPath, ReturnsTheNodesComparedRootFirst) {
    const path_case& c = GetParam();
    std::deque<card_node> nodes;
    for (const std::int16_t card : c.tree) {
        nodes.push_back(card_node{card, nullptr, nullptr});
    }
    printed_text([&](std::FILE* out) {
        for (std::size_t k = 1; k < nodes.size(); ++k) {
            insert_card(out, &nodes[0], &nodes[k]);
        }
    });
    card_node added{c.card, nullptr, nullptr};
    std::vector<card_comparison> path;
    printed_text([&](std::FILE* out) { path = insert_card(out, &nodes[0], &added); });
    std::vector<std::int16_t> compared;
    std::vector<bool> went_higher;
    for (const card_comparison& met : path) {
        compared.push_back(met.node->card);
        went_higher.push_back(met.went_higher);
    }
    EXPECT_EQ(compared, c.compared);
    EXPECT_EQ(went_higher, c.went_higher);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front().node, &nodes[0]);
    const card_node& parent = *path.back().node;
    EXPECT_EQ(path.back().went_higher ? parent.higher : parent.lower, &added);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, InsertCardPath, testing::Values(
    path_case{"below_the_root", {20}, 30, {20}, {true}},
    path_case{"lower_then_higher", {20, 10, 30}, 15, {20, 10}, {false, true}},
    path_case{"past_the_other_side", {20, 10, 30, 25, 40}, 27, {20, 30, 25},
              {true, false, true}},
    // an equal card is compared, goes lower and on past it
    path_case{"equal_goes_lower", {20, 10}, 20, {20, 10}, {false, true}},
    path_case{"ascending_chain", {1, 2, 3, 4}, 5, {1, 2, 3, 4}, {true, true, true, true}}),
    [](const testing::TestParamInfo<path_case>& param_info) {
        return std::string(param_info.param.name);
    });
// clang-format on

// A deal is thirteen steps: the first card becomes the root with no comparison, every
// later one is compared from the root down to the node it is linked below; the tree
// then holds the hand that card_tree prints.
TEST(DealNextCard, DealsTheShuffledOrderFromTheRoot) {
    start_deal();
    EXPECT_EQ(dealt_hand(), nullptr);
    std::vector<dealt_step> steps;
    const std::string messages = printed_text([&](std::FILE* out) {
        for (int card = 1; card <= hand_size; ++card) {
            steps.push_back(deal_next_card(out));
        }
    });
    EXPECT_EQ(messages, "");
    ASSERT_EQ(steps.size(), 13U);
    EXPECT_TRUE(steps[0].path.empty());
    EXPECT_EQ(steps[0].node, dealt_hand());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_EQ(steps[k].draw, static_cast<int>(k) + 1);
        EXPECT_EQ(steps[k].node->card, dealt_card(steps[k].draw));
        if (k > 0) {
            ASSERT_FALSE(steps[k].path.empty());
            EXPECT_EQ(steps[k].path.front().node, dealt_hand());
        }
    }
    // The 9 of clubs (8): above 1, 2 and 4, at most 19, 14 and 12, below the King of
    // clubs (12).
    std::vector<std::int16_t> compared;
    for (const card_comparison& met : steps[12].path) {
        compared.push_back(met.node->card);
    }
    EXPECT_EQ(compared, (std::vector<std::int16_t>{1, 2, 19, 4, 14, 12}));
    EXPECT_EQ(steps[12].path.back().node->lower, steps[12].node);
    EXPECT_EQ(printed_text([](std::FILE* out) { print_hand(out, dealt_hand()); }),
              lines_of({50, 39, 31, 27, 22, 19, 17, 14, 12, 8, 4, 2, 1}));
}

TEST(InsertCard, CardEqualToTheRootGoesBelowIt) {
    card_node root{14, nullptr, nullptr};
    card_node equal{14, nullptr, nullptr};
    EXPECT_EQ(printed_text([&](std::FILE* out) { insert_card(out, &root, &equal); }),
              "Somebody is cheating!\n");
    EXPECT_EQ(root.lower, &equal);
    EXPECT_EQ(root.higher, nullptr);
    EXPECT_EQ(printed_text([&](std::FILE* out) { print_hand(out, &root); }),
              "14:       2 of diamonds\n14:       2 of diamonds\n");
}

TEST(PrintHand, NoTreePrintsNothing) {
    EXPECT_EQ(printed_text([](std::FILE* out) { print_hand(out, nullptr); }), "");
}

}  // namespace
