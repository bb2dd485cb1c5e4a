#include "pictures/tree_drawing.hpp"

#include <gtest/gtest.h>

#include "card_tree/card_deal.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace pictures;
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

// The cards dealt by a deal of its own, a step a card, and its hand printed.
struct reference_deal {
    card_deal deal;
    std::vector<deal_step> dealt;
    std::string hand;
};

void run_reference(reference_deal& reference) {
    while (const std::optional<step> taken = reference.deal.next_step()) {
        if (const deal_step* dealt = std::get_if<deal_step>(&*taken)) {
            reference.dealt.push_back(*dealt);
        }
    }
    reference.hand =
        printed([&](program_entry::report& out) { print_hand(out, reference.deal.hand()); });
}

// The card's number, from its box: "9 of clubs", then "number 8".
int card_of(const read_picture& graph, const std::string& id) {
    const std::string text = graph.texts_of(id).at(0);
    const std::size_t at = text.find("\nnumber ");
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + 8));
}

// The words of an edge's class: its side ("lower" or "higher"), then "followed" for a
// link the new card went along, "new" for the link just made to it.
std::vector<std::string> classes_of(const read_edge& edge) {
    std::vector<std::string> words;
    std::string word;
    for (const char character : edge.kind + " ") {
        if (character == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += character;
        }
    }
    return words;
}

std::string side_of(const read_edge& edge) {
    const std::vector<std::string> words = classes_of(edge);
    return words.empty() ? std::string() : words.front();
}

std::string mark_of(const read_edge& edge) {
    const std::vector<std::string> words = classes_of(edge);
    return words.size() < 2 ? std::string() : words[1];
}

// The cards of the subtree at `id`, highest first, checking on the way that every card
// below a lower link is at most the node's and every card below a higher link above it.
std::vector<int> walk_checked(const read_picture& graph, const std::string& id, int low, int high) {
    const int card = card_of(graph, id);
    EXPECT_GE(card, low) << id;
    EXPECT_LE(card, high) << id;
    std::vector<int> cards;
    for (const read_edge& edge : graph.edges) {
        if (edge.from == id && side_of(edge) == "higher") {
            cards = walk_checked(graph, edge.to, card + 1, high);
        }
    }
    cards.push_back(card);
    for (const read_edge& edge : graph.edges) {
        if (edge.from == id && side_of(edge) == "lower") {
            const std::vector<int> below = walk_checked(graph, edge.to, low, card);
            cards.insert(cards.end(), below.begin(), below.end());
        }
    }
    return cards;
}

// The way down that the picture marks: from `root` along the marked link that leaves
// each node, the cards met, the root first; and the marks of the links taken.
struct marked_way {
    std::vector<int> cards;
    std::vector<std::string> marks;
    std::vector<std::string> labels;
};

marked_way way_marked(const read_picture& graph, const std::string& root) {
    marked_way way;
    std::string at = root;
    for (std::size_t step = 0; step <= graph.nodes.size(); ++step) {
        way.cards.push_back(card_of(graph, at));
        const read_edge* taken = nullptr;
        for (const read_edge& edge : graph.edges) {
            if (edge.from == at && !mark_of(edge).empty()) {
                EXPECT_EQ(taken, nullptr) << "two marked links leave " << at;
                taken = &edge;
            }
        }
        if (taken == nullptr) {
            break;
        }
        way.marks.push_back(mark_of(*taken));
        way.labels.push_back(taken->label);
        at = taken->to;
    }
    return way;
}

// The fill of box `id` as written; empty when there is no such box.
std::string fill_of(const read_picture& graph, const std::string& id) {
    const auto node = graph.nodes.find(id);
    if (node == graph.nodes.end() || !node->second.box) {
        return "";
    }
    return node->second.rows.at(0).at(0).fill;
}

// Thirteen pictures, one a card dealt: picture k holds the first k cards of the deal,
// each link agreeing with the tree order, and the last one reads, highest first, as the
// hand that card_tree prints; the report is the program's.
TEST(CardTreePictures, LinksAgreeWithTheTreeOrder) {
    const program_pictures pictures = draw_card_tree();
    const picture_album& album = pictures.album;
    ASSERT_EQ(album.size(), 13U);
    EXPECT_TRUE(pictures.steps);
    reference_deal reference;
    run_reference(reference);
    ASSERT_EQ(reference.dealt.size(), album.size());
    const std::string root = numbered("c", reference.deal.dealt_card(1));
    std::string report;
    for (std::size_t k = 0; k < album.size(); ++k) {
        SCOPED_TRACE(album[k].caption);
        report += album[k].printed;
        const read_picture graph = read_dot(album[k].dot);
        std::size_t links = 0;
        for (const read_edge& edge : graph.edges) {
            if (side_of(edge) == "lower" || side_of(edge) == "higher") {
                ++links;
            }
        }
        EXPECT_EQ(links, k);
        const std::vector<int> cards = walk_checked(graph, root, 1, 52);
        ASSERT_EQ(cards.size(), k + 1);
        if (k + 1 == album.size()) {
            const std::string hand_lines = printed([&](program_entry::report& out) {
                for (const int card : cards) {
                    print_card(out, static_cast<std::int16_t>(card));
                }
            });
            EXPECT_EQ(hand_lines, reference.hand);
        }
        // The picture marks the way its card went, as the deal's step gives it: the
        // nodes compared, root first, then the card itself.
        const card_insertion& placed = reference.dealt[k].insertion;
        std::vector<int> expected;
        for (const card_comparison& met : placed.path) {
            expected.push_back(met.node->card);
        }
        expected.push_back(placed.node->card);
        EXPECT_EQ(way_marked(graph, root).cards, expected);
    }
    EXPECT_EQ(report + pictures.printed_after, reference.hand);
}

// Each caption says which card of the deal it is and names the card dealt, so that
// the count of the deal is never read as the card's number.
TEST(CardTreePictures, CaptionsNameTheCountAndTheCard) {
    const program_pictures pictures = draw_card_tree();
    ASSERT_EQ(pictures.album.size(), 13U);
    // clang-format off
    const std::vector<std::string> expected = {
        "card 1 of 13 dealt: the 2 of clubs, number 1, the root",
        "card 2 of 13 dealt: the 3 of clubs, number 2",
        "card 3 of 13 dealt: the 7 of diamonds, number 19",
        "card 13 of 13 dealt: the 9 of clubs, number 8"};
    // clang-format on
    EXPECT_EQ(pictures.album[0].caption, expected[0]);
    EXPECT_EQ(pictures.album[1].caption, expected[1]);
    EXPECT_EQ(pictures.album[2].caption, expected[2]);
    EXPECT_EQ(pictures.album[12].caption, expected[3]);
}

struct way_case {
    const char* name;
    std::vector<std::int16_t> cards;  // dealt in this order, the first the root
    std::vector<int> way;             // the nodes compared, root first, then the new card
    std::vector<std::string> labels;  // the comparison on each link taken
};

class CardWay : public testing::TestWithParam<way_case> {};

// The picture of the last card's insertion into a small tree: the links it went along
// are followed ones, each labelled with its comparison, and the last is the new link,
// to the new card; the nodes compared are shaded, the new card marked, no other node
// either.
TEST_P(CardWay, MarksTheNodesComparedDownToTheNewCard) {
    const way_case& c = GetParam();
    std::deque<card_node> nodes;
    for (const std::int16_t card : c.cards) {
        nodes.push_back(card_node{card, nullptr, nullptr});
    }
    deal_step dealt{1, {&nodes.front(), {}}};
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        dealt = {static_cast<std::int16_t>(k + 1), insert_card(nodes[0], nodes[k])};
    }
    const picture shown = draw_dealt_card(nodes.front(), dealt);
    const read_picture graph = read_dot(shown.dot);
    const marked_way way = way_marked(graph, numbered("c", c.cards.front()));
    EXPECT_EQ(way.cards, c.way);
    EXPECT_EQ(way.labels, c.labels);
    std::vector<std::string> marks(c.way.size() - 1, "followed");
    if (!marks.empty()) {
        marks.back() = "new";
    }
    EXPECT_EQ(way.marks, marks);
    for (const std::int16_t card : c.cards) {
        const std::string id = numbered("c", card);
        const bool compared = std::find(c.way.begin(), c.way.end() - 1, card) != c.way.end() - 1;
        const char* expected = card == c.cards.back() ? fill_colour(ink::marked)
                               : compared             ? fill_colour(ink::second_list)
                                                      : fill_colour(ink::plain);
        EXPECT_EQ(fill_of(graph, id), expected) << id;
    }
    EXPECT_NE(shown.caption.find(numbered("number ", c.cards.back())), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CardWay, testing::Values(
    way_case{"root_alone", {7}, {7}, {}},
    way_case{"below_the_root", {20, 10}, {20, 10}, {"10 \xE2\x89\xA4 20: lower"}},
    // down the higher side, then the lower side of 30
    way_case{"higher_then_lower", {20, 10, 30, 25}, {20, 30, 25},
             {"25 > 20: higher", "25 \xE2\x89\xA4 30: lower"}},
    // the cards of the lower side of the root are not on the way
    way_case{"deep_on_one_side", {20, 10, 30, 5, 40, 35, 38}, {20, 30, 40, 35, 38},
             {"38 > 20: higher", "38 > 30: higher", "38 \xE2\x89\xA4 40: lower",
              "38 > 35: higher"}}), case_name{});
// clang-format on

}  // namespace
