#include "card_tree/card_deal.hpp"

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
    const std::vector<int> expected = {
        1,  2,  19, 4,  22, 14, 31, 12, 39, 50, 17, 27, 8,  40, 33, 5,  11, 45,
        38, 43, 46, 51, 15, 25, 49, 42, 48, 37, 23, 29, 32, 28, 24, 35, 7,  18,
        6,  36, 21, 26, 30, 13, 47, 10, 9,  20, 44, 3,  41, 34, 52, 16};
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
    testing::internal::CaptureStdout();
    print_card(GetParam().card);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().line);
}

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

std::string lines_of(const std::vector<std::int16_t>& cards) {
    std::string text;
    for (const std::int16_t card : cards) {
        testing::internal::CaptureStdout();
        print_card(card);
        text += testing::internal::GetCapturedStdout();
    }
    return text;
}

struct deal_case {
    const char* title;
    std::vector<std::int16_t> cards;   // the first becomes the root
    int cheating_messages;             // printed while inserting
    std::vector<std::int16_t> hand;    // the walk, highest first
    friend void PrintTo(const deal_case& c, std::ostream* out) { *out << c.title; }
};

class InsertAndWalk : public testing::TestWithParam<deal_case> {};

TEST_P(InsertAndWalk, KeepsEveryCardAndWalksHighestFirst) {
    const deal_case& c = GetParam();
    const std::string expected_hand = lines_of(c.hand);
    std::deque<card_node> nodes;
    for (const std::int16_t card : c.cards) {
        nodes.push_back(card_node{card, nullptr, nullptr});
    }
    testing::internal::CaptureStdout();
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        insert_card(&nodes[0], &nodes[k]);
    }
    std::string messages;
    for (int k = 0; k < c.cheating_messages; ++k) {
        messages += "Somebody is cheating!\n";
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), messages);

    testing::internal::CaptureStdout();
    print_hand(&nodes[0]);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected_hand);
}

INSTANTIATE_TEST_SUITE_P(Table, InsertAndWalk, testing::Values(
    deal_case{"root alone", {7}, 0, {7}},
    deal_case{"mixed cards", {20, 30, 10, 25, 5, 52, 1}, 0, {52, 30, 25, 20, 10, 5, 1}},
    deal_case{"ascending cards make a chain of higher links", {1, 2, 3, 4}, 0, {4, 3, 2, 1}},
    deal_case{"card equal to the root", {5, 5}, 1, {5, 5}},
    // The third 5 meets two equal nodes on its way down: one message each.
    deal_case{"card equal to two nodes on the way", {5, 5, 5}, 3, {5, 5, 5}},
    deal_case{"equal card deeper in the tree", {20, 10, 30, 10}, 1, {30, 20, 10, 10}}));

TEST(InsertCard, CardEqualToTheRootGoesBelowIt) {
    card_node root{14, nullptr, nullptr};
    card_node equal{14, nullptr, nullptr};
    testing::internal::CaptureStdout();
    insert_card(&root, &equal);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Somebody is cheating!\n");
    EXPECT_EQ(root.lower, &equal);
    EXPECT_EQ(root.higher, nullptr);

    testing::internal::CaptureStdout();
    print_hand(&root);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "14:       2 of diamonds\n14:       2 of diamonds\n");
}

TEST(PrintHand, NoTreePrintsNothing) {
    testing::internal::CaptureStdout();
    print_hand(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
