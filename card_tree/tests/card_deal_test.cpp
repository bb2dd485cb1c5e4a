#include "card_tree/card_deal.hpp"

#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

using namespace card_tree;

namespace {

// What `print` writes into a report.
template <class Print>
std::string printed(Print&& print) {
    std::string text;
    program_entry::report out(text);
    print(out);
    return text;
}

const std::vector<int> first_values = {346,  130,   10982, 1090, 11656, 7117, 17595,
                                       6415, 22948, 31126, 9004, 14558, 3571};

// Every deal starts its generator at state 1: a second deal, made while the first one
// is part-way through its values, gives the same values from the start.
TEST(NextRandom, FirstThirteenValuesFromTheStartingStateOfEveryDeal) {
    card_deal first;
    std::vector<int> values;
    std::vector<int> second_values;
    for (std::size_t k = 0; k < first_values.size(); ++k) {
        values.push_back(first.next_random());
    }
    card_deal second;
    for (std::size_t k = 0; k < first_values.size(); ++k) {
        second_values.push_back(second.next_random());
    }
    EXPECT_EQ(values, first_values);
    EXPECT_EQ(second_values, first_values);
}

// The run's first step is the shuffle: the fixed permutation of the 52 cards, which the
// deal then deals from.
TEST(ShuffleDeck, IsTheFirstStepAndDealsTheFixedPermutation) {
    card_deal deal;
    EXPECT_EQ(deal.dealt_card(1), 0);
    const std::optional<step> first = deal.next_step();
    ASSERT_TRUE(first.has_value());
    const shuffle_step* shuffled = std::get_if<shuffle_step>(&*first);
    ASSERT_NE(shuffled, nullptr);
    const std::vector<int> expected = {1,  2,  19, 4,  22, 14, 31, 12, 39, 50, 17, 27, 8,
                                       40, 33, 5,  11, 45, 38, 43, 46, 51, 15, 25, 49, 42,
                                       48, 37, 23, 29, 32, 28, 24, 35, 7,  18, 6,  36, 21,
                                       26, 30, 13, 47, 10, 9,  20, 44, 3,  41, 34, 52, 16};
    std::vector<int> order;
    std::vector<int> times_drawn(53, 0);
    for (int draw = 1; draw <= 52; ++draw) {
        const int card = shuffled->order.at(static_cast<std::size_t>(draw - 1));
        EXPECT_EQ(deal.dealt_card(draw), card) << "draw " << draw;
        order.push_back(card);
        ASSERT_GE(card, 1);
        ASSERT_LE(card, 52);
        ++times_drawn[static_cast<std::size_t>(card)];
    }
    EXPECT_EQ(order, expected);
    for (int card = 1; card <= 52; ++card) {
        EXPECT_EQ(times_drawn[static_cast<std::size_t>(card)], 1) << "card " << card;
    }
    EXPECT_EQ(printed([&](program_entry::report& out) { print_step(out, *first); }), "");
}

struct card_line_case {
    const char* name;
    std::int16_t card;
    const char* line;
};

class PrintCard : public testing::TestWithParam<card_line_case> {};

TEST_P(PrintCard, NamesRankAndSuit) {
    EXPECT_EQ(printed([](program_entry::report& out) { print_card(out, GetParam().card); }),
              GetParam().line);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PrintCard, testing::Values(
    card_line_case{"lowest_card", 1, " 1:       2 of clubs\n"},
    card_line_case{"last_pip_two_digits", 9, " 9:      10 of clubs\n"},
    card_line_case{"first_face", 10, "10:    Jack of clubs\n"},
    card_line_case{"queen", 11, "11:   Queen of clubs\n"},
    card_line_case{"king", 12, "12:    King of clubs\n"},
    card_line_case{"last_of_a_suit", 13, "13:     Ace of clubs\n"},
    card_line_case{"first_of_the_next_suit", 14, "14:       2 of diamonds\n"},
    card_line_case{"ace_of_diamonds", 26, "26:     Ace of diamonds\n"},
    card_line_case{"first_heart", 27, "27:       2 of hearts\n"},
    card_line_case{"first_spade", 40, "40:       2 of spades\n"},
    card_line_case{"highest_card", 52, "52:     Ace of spades\n"}), case_name{});
// clang-format on

std::string lines_of(const std::vector<std::int16_t>& cards) {
    return printed([&](program_entry::report& out) {
        for (const std::int16_t card : cards) {
            print_card(out, card);
        }
    });
}

struct deal_case {
    const char* name;
    std::vector<std::int16_t> cards;  // the first becomes the root
    int cheating_messages;            // printed from the insertions
    std::vector<std::int16_t> hand;   // the walk, highest first
};

class InsertAndWalk : public testing::TestWithParam<deal_case> {};

// The insertions print nothing themselves: their records, printed, give one message
// for every equal card met on the way down.
TEST_P(InsertAndWalk, KeepsEveryCardAndWalksHighestFirst) {
    const deal_case& c = GetParam();
    std::deque<card_node> nodes;
    for (const std::int16_t card : c.cards) {
        nodes.push_back(card_node{card, nullptr, nullptr});
    }
    std::vector<card_insertion> insertions;
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        insertions.push_back(insert_card(nodes[0], nodes[k]));
    }
    const std::string messages = printed([&](program_entry::report& out) {
        for (const card_insertion& inserted : insertions) {
            print_insertion(out, inserted);
        }
    });
    std::string expected_messages;
    for (int k = 0; k < c.cheating_messages; ++k) {
        expected_messages += "Somebody is cheating!\n";
    }
    EXPECT_EQ(messages, expected_messages);
    EXPECT_EQ(printed([&](program_entry::report& out) { print_hand(out, &nodes[0]); }),
              lines_of(c.hand));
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
    deal_case{"equal_deeper_in_the_tree", {20, 10, 30, 10}, 1, {30, 20, 10, 10}}), case_name{});
// clang-format on

struct path_case {
    const char* name;
    std::vector<std::int16_t> tree;      // inserted first, the first becomes the root
    std::int16_t card;                   // then inserted and followed
    std::vector<std::int16_t> compared;  // the cards its insertion compared it with
    std::vector<bool> went_higher;       // and which way it went at each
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
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        insert_card(nodes[0], nodes[k]);
    }
    card_node added{c.card, nullptr, nullptr};
    const card_insertion inserted = insert_card(nodes[0], added);
    EXPECT_EQ(inserted.node, &added);
    std::vector<std::int16_t> compared;
    std::vector<bool> went_higher;
    for (const card_comparison& met : inserted.path) {
        compared.push_back(met.node->card);
        went_higher.push_back(met.went_higher);
    }
    EXPECT_EQ(compared, c.compared);
    EXPECT_EQ(went_higher, c.went_higher);
    ASSERT_FALSE(inserted.path.empty());
    EXPECT_EQ(inserted.path.front().node, &nodes[0]);
    const card_node& parent = *inserted.path.back().node;
    EXPECT_EQ(inserted.path.back().went_higher ? parent.higher : parent.lower, &added);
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
    case_name{});
// clang-format on

// A run is the shuffle, thirteen cards dealt and the hand: the first card becomes the
// root with no comparison, every later one is compared from the root down to the node
// it is linked below; the steps printed one after the other are card_tree's report.
TEST(DealRun, ShufflesDealsThirteenCardsFromTheRootThenGivesTheHand) {
    card_deal deal;
    std::vector<step> steps;
    std::string report;
    while (std::optional<step> taken = deal.next_step()) {
        ASSERT_LT(steps.size(), 15U) << "the run does not end";
        report += printed([&](program_entry::report& out) { print_step(out, *taken); });
        steps.push_back(std::move(*taken));
    }
    EXPECT_FALSE(deal.next_step().has_value()) << "a run ended stays ended";
    ASSERT_EQ(steps.size(), 15U);
    EXPECT_TRUE(std::holds_alternative<shuffle_step>(steps.front()));
    ASSERT_TRUE(std::holds_alternative<hand_step>(steps.back()));
    EXPECT_EQ(std::get<hand_step>(steps.back()).root, deal.hand());
    std::vector<deal_step> dealt;
    for (std::size_t k = 1; k + 1 < steps.size(); ++k) {
        ASSERT_TRUE(std::holds_alternative<deal_step>(steps[k])) << "step " << k;
        dealt.push_back(std::get<deal_step>(steps[k]));
    }
    EXPECT_TRUE(dealt[0].insertion.path.empty());
    EXPECT_EQ(dealt[0].insertion.node, deal.hand());
    for (std::size_t k = 0; k < dealt.size(); ++k) {
        EXPECT_EQ(dealt[k].draw, static_cast<int>(k) + 1);
        EXPECT_EQ(dealt[k].insertion.node->card, deal.dealt_card(dealt[k].draw));
        if (k > 0) {
            ASSERT_FALSE(dealt[k].insertion.path.empty());
            EXPECT_EQ(dealt[k].insertion.path.front().node, deal.hand());
        }
    }
    // The 9 of clubs (8): above 1, 2 and 4, at most 19, 14 and 12, below the King of
    // clubs (12).
    std::vector<std::int16_t> compared;
    for (const card_comparison& met : dealt[12].insertion.path) {
        compared.push_back(met.node->card);
    }
    EXPECT_EQ(compared, (std::vector<std::int16_t>{1, 2, 19, 4, 14, 12}));
    EXPECT_EQ(dealt[12].insertion.path.back().node->lower, dealt[12].insertion.node);
    EXPECT_EQ(report, lines_of({50, 39, 31, 27, 22, 19, 17, 14, 12, 8, 4, 2, 1}));
}

// Two deals share nothing: taken in turn, a step of one and a step of the other, each
// deals the same hand into a tree of its own. A deal dropped part-way frees the cards
// it dealt (the sanitizer build's leak check sees any left behind).
TEST(DealRun, EachDealIsItsOwn) {
    card_deal first;
    card_deal second;
    {
        card_deal dropped;
        for (int k = 0; k < 5; ++k) {
            dropped.next_step();
        }
    }
    for (int k = 0; k < 15; ++k) {
        const std::optional<step> one = first.next_step();
        const std::optional<step> other = second.next_step();
        ASSERT_TRUE(one.has_value() && other.has_value());
        ASSERT_EQ(one->index(), other->index());
        if (const deal_step* dealt = std::get_if<deal_step>(&*one)) {
            EXPECT_EQ(dealt->insertion.node->card,
                      std::get<deal_step>(*other).insertion.node->card);
            EXPECT_NE(dealt->insertion.node, std::get<deal_step>(*other).insertion.node);
        }
    }
    EXPECT_NE(first.hand(), second.hand());
    EXPECT_EQ(printed([&](program_entry::report& out) { print_hand(out, first.hand()); }),
              printed([&](program_entry::report& out) { print_hand(out, second.hand()); }));
}

TEST(InsertCard, CardEqualToTheRootGoesBelowIt) {
    card_node root{14, nullptr, nullptr};
    card_node equal{14, nullptr, nullptr};
    const card_insertion inserted = insert_card(root, equal);
    EXPECT_EQ(printed([&](program_entry::report& out) { print_insertion(out, inserted); }),
              "Somebody is cheating!\n");
    EXPECT_EQ(root.lower, &equal);
    EXPECT_EQ(root.higher, nullptr);
    EXPECT_EQ(printed([&](program_entry::report& out) { print_hand(out, &root); }),
              "14:       2 of diamonds\n14:       2 of diamonds\n");
}

TEST(PrintHand, NoTreePrintsNothing) {
    EXPECT_EQ(printed([](program_entry::report& out) { print_hand(out, nullptr); }), "");
}

}  // namespace
