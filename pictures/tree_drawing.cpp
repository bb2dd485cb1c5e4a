#include "pictures/tree_drawing.hpp"

#include "card_tree/card_deal.hpp"

#include <string>

namespace {

std::string card_id(std::int16_t card) {
    return numbered("c", card);
}

std::string card_name(std::int16_t card) {
    return std::to_string(card) + ": " + card_rank(card) + " of " + card_suit(card);
}

// Draws the subtree at `at` and returns it in words, highest card first as the hand
// is printed.
std::string draw_subtree(dot_graph& graph, const card_node& at, std::int16_t dealt) {
    const std::string id = card_id(at.card);
    graph.box(id, std::to_string(at.card) + "\n" + card_rank(at.card) + " of " + card_suit(at.card),
              at.card == dealt ? ink::marked : ink::plain);
    std::string higher_words;
    std::string lower_words;
    for (const bool lower : {true, false}) {
        const card_node* child = lower ? at.lower : at.higher;
        const std::string kind = lower ? "lower" : "higher";
        if (child == nullptr) {
            // Only a node with one child needs its other side held open.
            if ((lower ? at.higher : at.lower) != nullptr) {
                std::string gap = id;
                gap += '_';
                gap += kind;
                graph.gap(gap);
                graph.edge({id}, {gap}, {.shown = false});
            }
            continue;
        }
        (lower ? lower_words : higher_words) = draw_subtree(graph, *child, dealt);
        graph.edge({id}, {card_id(child->card)},
                   {.kind = kind,
                    .colour = lower ? ink::first_list : ink::second_list,
                    .dashed = !lower,
                    .label = kind});
    }
    return higher_words + card_name(at.card) + "; " + lower_words;
}

}  // namespace

picture_album draw_card_tree(std::FILE* out) {
    picture_album album;
    deal_hand(out, [&](int draw) {
        const std::int16_t card = dealt_card(draw);
        const std::string caption = numbered("after card ", draw) + ": " + card_name(card);
        dot_graph graph(layout::down, caption);
        std::string words = draw_subtree(graph, *dealt_hand(), card);
        words.resize(words.size() - 2);
        album.push_back(graph.finish("The card tree " + caption +
                                     ". Its cards, highest first: " + words + "."));
    });
    return album;
}
