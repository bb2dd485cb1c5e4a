#include "pictures/tree_drawing.hpp"

#include <gtest/gtest.h>

#include "card_tree/card_deal.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "tests/printed_text.hpp"

#include <string>
#include <vector>

namespace {

int card_of(const read_graph& graph, const std::string& id) {
    return std::stoi(graph.nodes.at(id).at(0));
}

// The cards of the subtree at `id`, highest first, checking on the way that every card
// below a lower link is at most the node's and every card below a higher link above it.
std::vector<int> walk_checked(const read_graph& graph, const std::string& id, int low, int high) {
    const int card = card_of(graph, id);
    EXPECT_GE(card, low) << id;
    EXPECT_LE(card, high) << id;
    std::vector<int> cards;
    for (const read_edge& edge : graph.edges_from(id, "higher")) {
        cards = walk_checked(graph, edge.to, card + 1, high);
    }
    cards.push_back(card);
    for (const read_edge& edge : graph.edges_from(id, "lower")) {
        const std::vector<int> below = walk_checked(graph, edge.to, low, card);
        cards.insert(cards.end(), below.begin(), below.end());
    }
    return cards;
}

// Thirteen pictures, one a card dealt: picture k holds the first k cards of the deal,
// each link agreeing with the tree order, and the last one reads, highest first, as the
// hand that card_tree prints.
TEST(CardTreePictures, LinksAgreeWithTheTreeOrder) {
    picture_album album;
    printed_text([&](std::FILE* out) { album = draw_card_tree(out); });
    ASSERT_EQ(album.size(), 13U);
    for (std::size_t k = 0; k < album.size(); ++k) {
        SCOPED_TRACE(album[k].caption);
        const read_graph graph = read_dot(album[k].dot);
        std::size_t links = 0;
        for (const read_edge& edge : graph.edges) {
            if (edge.kind == "lower" || edge.kind == "higher") {
                ++links;
            }
        }
        EXPECT_EQ(links, k);
        const std::string root = numbered("c", dealt_card(1));
        const std::vector<int> cards = walk_checked(graph, root, 1, 52);
        ASSERT_EQ(cards.size(), k + 1);
        EXPECT_NE(album[k].caption.find(std::to_string(dealt_card(static_cast<int>(k) + 1))),
                  std::string::npos);
        if (k + 1 == album.size()) {
            std::string hand;
            for (const int card : cards) {
                hand += printed_text(
                    [&](std::FILE* out) { print_card(out, static_cast<std::int16_t>(card)); });
            }
            EXPECT_EQ(hand, printed_text([](std::FILE* out) { print_hand(out, dealt_hand()); }));
        }
    }
}

}  // namespace
