#include "pictures/tree_drawing.hpp"

#include "program_entry/report.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace pictures {

using card_tree::card_comparison;
using card_tree::card_node;
using card_tree::deal_step;

namespace {

std::string card_id(std::int16_t card) {
    return numbered("c", card);
}

std::string card_name(std::int16_t card) {
    return std::string(card_tree::card_rank(card)) + " of " + card_tree::card_suit(card);
}

std::string card_named(std::int16_t card) {
    return "the " + card_name(card) + " (" + std::to_string(card) + ")";
}

// The comparison that sent `card` on from `at`: "8 > 4: higher".
std::string comparison(std::int16_t card, const card_comparison& at) {
    return std::to_string(card) + (at.went_higher ? " > " : " \xE2\x89\xA4 ") +
           std::to_string(at.node->card) + (at.went_higher ? ": higher" : ": lower");
}

// Draws the subtree at `at` and returns its cards in words, highest first as the hand
// is printed.
std::string draw_subtree(dot_graph& graph, const card_node& at, const deal_step& step) {
    const std::string id = card_id(at.card);
    const card_tree::card_insertion& placed = step.insertion;
    const card_comparison* compared = nullptr;
    for (const card_comparison& met : placed.path) {
        if (met.node == &at) {
            compared = &met;
        }
    }
    const ink fill = &at == placed.node    ? ink::marked
                     : compared != nullptr ? ink::second_list
                                           : ink::plain;
    graph.box(id, card_name(at.card) + numbered("\nnumber ", at.card), fill);
    std::string higher_words;
    std::string lower_words;
    for (const bool lower : {true, false}) {
        const card_node* child = lower ? at.lower : at.higher;
        const std::string side = lower ? "lower" : "higher";
        if (child == nullptr) {
            // Only a node with one child needs its other side held open.
            if ((lower ? at.higher : at.lower) != nullptr) {
                std::string gap = id;
                gap += '_';
                gap += side;
                graph.gap(gap);
                graph.edge({id}, {gap}, {.shown = false});
            }
            continue;
        }
        (lower ? lower_words : higher_words) = draw_subtree(graph, *child, step);
        edge_look look{.kind = side, .label = side};
        if (compared != nullptr && compared->went_higher == !lower) {
            const bool made = child == placed.node;
            look.kind += made ? " new" : " followed";
            look.colour = made ? ink::marked : ink::second_list;
            look.label = comparison(placed.node->card, *compared);
        }
        graph.edge({id}, {card_id(child->card)}, look);
    }
    return higher_words + std::to_string(at.card) + ": " + card_name(at.card) + "; " + lower_words;
}

}  // namespace

picture draw_dealt_card(const card_node& root, const deal_step& step) {
    const card_tree::card_insertion& placed = step.insertion;
    const std::int16_t card = placed.node->card;
    std::string caption = numbered("card ", step.draw) + numbered(" of ", card_tree::hand_size);
    caption += " dealt: the ";
    caption += card_name(card) + numbered(", number ", card);
    std::string way;
    if (placed.path.empty()) {
        caption += ", the root";
        way = "It is the root.";
    } else {
        way = "From the root down, it was compared with";
        for (const card_comparison& met : placed.path) {
            way += ' ';
            way += card_named(met.node->card) + ", " + comparison(card, met) + ";";
        }
        const card_comparison& parent = placed.path.back();
        way += " so it was linked as the " + std::string(parent.went_higher ? "higher" : "lower") +
               " child of " + card_named(parent.node->card) + ".";
    }
    dot_graph graph(layout::down, caption);
    std::string words = draw_subtree(graph, root, step);
    words.resize(words.size() - 2);
    return graph.finish("The card tree after " + caption + ". " + way +
                        " Its cards, highest first: " + words + ".");
}

program_pictures draw_card_tree() {
    program_pictures pictures;
    pictures.steps = true;
    card_tree::card_deal deal;
    // What the steps printed since the last picture: a picture carries it, and what
    // follows the last picture (the hand) is printed after it.
    std::string printed;
    while (const std::optional<card_tree::step> taken = deal.next_step()) {
        program_entry::report out(printed);
        card_tree::print_step(out, *taken);
        if (const deal_step* dealt = std::get_if<deal_step>(&*taken)) {
            pictures.album.push_back(draw_dealt_card(*deal.hand(), *dealt));
            pictures.album.back().printed = std::exchange(printed, {});
        }
    }
    pictures.printed_after = std::move(printed);
    pictures.legend = {
        {ink::marked, false, "the card just dealt"},
        {ink::marked, true, "the link just made, to the card just dealt"},
        {ink::second_list, false, "a card it was compared with on its way down from the root"},
        {ink::second_list, true, "a link it followed, labelled with the comparison"},
    };
    return pictures;
}

}  // namespace pictures
