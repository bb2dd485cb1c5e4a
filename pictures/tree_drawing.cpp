#include "pictures/tree_drawing.hpp"

#include "program_entry/report.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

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

// How `card` compared with the card at `at`: "8 > 4" or "2 ≤ 4".
std::string relation(std::int16_t card, const card_comparison& at) {
    return std::to_string(card) + (at.went_higher ? " > " : " \xE2\x89\xA4 ") +
           std::to_string(at.node->card);
}

// The comparison that sent `card` on from `at`: "8 > 4: higher".
std::string comparison(std::int16_t card, const card_comparison& at) {
    return relation(card, at) + (at.went_higher ? ": higher" : ": lower");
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

// The questions of the deal, one a picture at most, from the steps that answer them:
// `dealt[k]` is the card of picture k + 1. Each is asked after a picture and answered
// by the next one: which way the next card goes at the root, below which card it ends,
// how many cards it is compared with, and why it is linked on the side it is.
std::vector<question> deal_questions(const std::vector<deal_step>& dealt) {
    std::vector<question> asked;
    // The draw of each node: a node is in the tree of picture k when its draw is k or
    // less.
    std::map<const card_node*, std::int16_t> draw_of;
    for (const deal_step& each : dealt) {
        draw_of[each.insertion.node] = each.draw;
    }
    const auto in_tree = [&](const card_node* node, std::size_t k) {
        return node != nullptr && static_cast<std::size_t>(draw_of.at(node)) <= k;
    };
    // The card of picture k + 1, the step that answers a question asked after picture k.
    const auto next_card = [&](std::size_t k) -> const deal_step* {
        return k >= 1 && k < dealt.size() && !dealt[k].insertion.path.empty() ? &dealt[k] : nullptr;
    };
    const auto introduced = [](const deal_step& step) {
        return "The next card, " + card_named(step.insertion.node->card) + ",";
    };
    // Where the questions stand along the deal: a quarter, half and three quarters of
    // the way, and the picture before the last but one card.
    const auto cards = static_cast<std::size_t>(card_tree::hand_size);
    const std::size_t at_root = cards / 4;
    const std::size_t ends_below = cards / 2;
    const std::size_t how_many = 3 * cards / 4;
    const std::size_t why_side = cards - 2;
    const auto way_in_words = [](const deal_step& step) {
        std::string words;
        for (const card_comparison& met : step.insertion.path) {
            words += words.empty() ? "" : "; ";
            words += "at " + card_named(met.node->card) + ", " +
                     comparison(step.insertion.node->card, met);
        }
        return words;
    };

    // Which way at the root.
    if (const deal_step* step = next_card(at_root)) {
        const card_comparison& root = step->insertion.path.front();
        asked.push_back({at_root,
                         false,
                         introduced(*step) + " starts at the root, " + card_named(root.node->card) +
                             ". Which way does it go there?",
                         {"lower", "higher"},
                         root.went_higher ? "higher" : "lower",
                         relation(step->insertion.node->card, root) + ", so it goes " +
                             (root.went_higher ? "higher" : "lower") + ": the " +
                             (root.went_higher ? "higher side holds the cards greater than "
                                               : "lower side holds the cards less than or equal "
                                                 "to ") +
                             std::to_string(root.node->card) + "."});
    }

    // Below which card it ends: the choices are the cards with a side still free.
    if (const deal_step* step = next_card(ends_below)) {
        std::vector<std::string> choices;
        std::vector<const card_node*> free_nodes;
        for (const auto& [node, draw] : draw_of) {
            if (in_tree(node, ends_below) &&
                (!in_tree(node->lower, ends_below) || !in_tree(node->higher, ends_below))) {
                free_nodes.push_back(node);
            }
        }
        std::sort(free_nodes.begin(), free_nodes.end(),
                  [](const card_node* a, const card_node* b) { return a->card > b->card; });
        choices.reserve(free_nodes.size());
        for (const card_node* node : free_nodes) {
            choices.push_back(card_named(node->card));
        }
        const card_comparison& parent = step->insertion.path.back();
        asked.push_back(
            {ends_below, false,
             introduced(*step) + " goes down from the root. Below which card is it linked?",
             choices, card_named(parent.node->card),
             "From the root: " + way_in_words(*step) + "; the " +
                 (parent.went_higher ? "higher" : "lower") + " side of " +
                 card_named(parent.node->card) + " was free, so it is linked there."});
    }

    // How many cards it is compared with.
    if (const deal_step* step = next_card(how_many)) {
        asked.push_back(
            {how_many,
             false,
             introduced(*step) + " goes down from the root. With how many cards is it compared?",
             {},
             std::to_string(step->insertion.path.size()),
             "One comparison a level, down to a free side: " + way_in_words(*step) + "."});
    }

    // Why it is linked on the side it is.
    if (const deal_step* step = next_card(why_side)) {
        const card_comparison& parent = step->insertion.path.back();
        const std::string side = parent.went_higher ? "higher" : "lower";
        const std::string right =
            relation(step->insertion.node->card, parent) +
            (parent.went_higher
                 ? ", and a node's higher side holds the cards greater than its own."
                 : ", and a node's lower side holds the cards less than or equal to its own.");
        asked.push_back({why_side,
                         true,
                         introduced(*step) + " ends below " + card_named(parent.node->card) +
                             ". Why is it linked on that card's " + side + " side?",
                         {"A card goes to the " + side + " side whenever that side is empty.",
                          right, "Every second card dealt goes to the " + side + " side."},
                         right,
                         "The tree order decides every step down: " + way_in_words(*step) +
                             ". An empty side only ends the way; it never chooses it."});
    }
    return asked;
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
    std::vector<deal_step> dealt_steps;
    while (const std::optional<card_tree::step> taken = deal.next_step()) {
        program_entry::report out(printed);
        card_tree::print_step(out, *taken);
        if (const deal_step* dealt = std::get_if<deal_step>(&*taken)) {
            pictures.album.push_back(draw_dealt_card(*deal.hand(), *dealt));
            pictures.album.back().printed = std::exchange(printed, {});
            dealt_steps.push_back(*dealt);
        }
    }
    pictures.printed_after = std::move(printed);
    // The steps' nodes belong to the deal, which is still here.
    pictures.questions = deal_questions(dealt_steps);
    pictures.legend = {
        {ink::marked, false, "the card just dealt"},
        {ink::marked, true, "the link just made, to the card just dealt"},
        {ink::second_list, false, "a card it was compared with on its way down from the root"},
        {ink::second_list, true, "a link it followed, labelled with the comparison"},
    };
    return pictures;
}

}  // namespace pictures
