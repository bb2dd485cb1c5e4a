#include "card_tree/card_deal.hpp"

#include <cassert>
#include <cstddef>

namespace card_tree {

namespace {

constexpr std::uint32_t random_multiplier = 22695477u;
constexpr double random_range = 32768.0;  // one more than the largest value

// Arrays of characters, not of pointers, so that the names need no relocation and
// stay in read-only data.
constexpr char rank_names[13][6] = {"2", "3",  "4",    "5",     "6",    "7",  "8",
                                    "9", "10", "Jack", "Queen", "King", "Ace"};
constexpr char suit_names[4][9] = {"clubs", "diamonds", "hearts", "spades"};

void release_tree(card_node* at) {
    if (at != nullptr) {
        release_tree(at->lower);
        release_tree(at->higher);
        delete at;
    }
}

void insert_below(card_node& at, card_node& node, std::vector<card_comparison>& path) {
    // An equal card is not dropped: it falls through to `lower`.
    const bool went_higher = node.card > at.card;
    path.push_back({&at, went_higher});
    card_node*& below = went_higher ? at.higher : at.lower;
    if (below == nullptr) {
        below = &node;
    } else {
        insert_below(*below, node, path);
    }
}

}  // namespace

card_insertion insert_card(card_node& at, card_node& node) {
    assert(node.higher == nullptr && node.lower == nullptr);
    card_insertion inserted{&node, {}};
    insert_below(at, node, inserted.path);
    return inserted;
}

const char* card_rank(std::int16_t card) {
    assert(1 <= card && card <= deck_size);
    return rank_names[(card - 1) % 13];
}

const char* card_suit(std::int16_t card) {
    assert(1 <= card && card <= deck_size);
    return suit_names[(card - 1) / 13];
}

card_deal::~card_deal() {
    release_tree(root);
}

std::int16_t card_deal::next_random() {
    // Unsigned 32-bit arithmetic, so the product wraps modulo 2^32 by definition.
    random_state = random_state * random_multiplier + 1u;
    return static_cast<std::int16_t>((random_state >> 16) & 0x7FFFu);
}

std::int16_t card_deal::dealt_card(int draw) const {
    assert(1 <= draw && draw <= deck_size);
    return dealt[static_cast<std::size_t>(draw)];
}

shuffle_step card_deal::shuffle_deck() {
    // Before draw i the deck's entries 1 to 53 - i are the cards not yet drawn, in
    // order; each draw takes one of them and closes the gap behind it.
    std::array<std::int16_t, deck_size + 1> deck{};
    for (int k = 1; k <= deck_size; ++k) {
        // cppcheck-suppress containerOutOfBounds ; the deck has deck_size + 1 entries
        deck[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
    }
    shuffle_step shuffled;
    for (int i = 1; i <= deck_size; ++i) {
        const int left = deck_size + 1 - i;
        const double x = next_random() / random_range;
        // Exact in double: pick = 1 + (left * r) div 32768, always in 1 to left.
        const int pick = static_cast<int>(static_cast<double>(left) * x + 1.0);
        const auto draw = static_cast<std::size_t>(i);
        dealt[draw] = deck[static_cast<std::size_t>(pick)];
        shuffled.order[draw - 1] = dealt[draw];
        for (int j = pick; j <= left - 1; ++j) {
            deck[static_cast<std::size_t>(j)] = deck[static_cast<std::size_t>(j) + 1];
        }
    }
    return shuffled;
}

void card_deal::make_card_node(std::int16_t k) {
    assert(1 <= k && k <= deck_size);
    newest_node = new card_node{dealt[static_cast<std::size_t>(k)], nullptr, nullptr};
}

deal_step card_deal::deal_card() {
    assert(deal_count < hand_size);
    deal_count = static_cast<std::int16_t>(deal_count + 1);
    make_card_node(deal_count);
    if (root == nullptr) {
        root = newest_node;
        return {deal_count, {newest_node, {}}};
    }
    return {deal_count, insert_card(*root, *newest_node)};
}

std::optional<step> card_deal::next_step() {
    switch (next) {
    case stage::shuffle:
        next = stage::deal;
        return shuffle_deck();
    case stage::deal: {
        deal_step dealt_now = deal_card();
        if (deal_count == hand_size) {
            next = stage::hand;
        }
        return dealt_now;
    }
    case stage::hand:
        next = stage::done;
        return hand_step{root};
    case stage::done:
        break;
    }
    return std::nullopt;
}

void print_insertion(program_entry::report& out, const card_insertion& insertion) {
    assert(insertion.node != nullptr);
    for (const card_comparison& met : insertion.path) {
        if (met.node->card == insertion.node->card) {
            out.print("Somebody is cheating!\n");
        }
    }
}

void print_card(program_entry::report& out, std::int16_t card) {
    assert(1 <= card && card <= deck_size);
    out.print("%2d:   %5s of %s\n", card, card_rank(card), card_suit(card));
}

void print_hand(program_entry::report& out, const card_node* at) {
    if (at == nullptr) {
        return;
    }
    // Higher subtree, the node, lower subtree: descending order of card.
    print_hand(out, at->higher);
    print_card(out, at->card);
    print_hand(out, at->lower);
}

void print_step(program_entry::report& /*out*/, const shuffle_step& /*shuffled*/) {}

void print_step(program_entry::report& out, const deal_step& dealt) {
    print_insertion(out, dealt.insertion);
}

void print_step(program_entry::report& out, const hand_step& hand) {
    print_hand(out, hand.root);
}

void print_step(program_entry::report& out, const step& taken) {
    std::visit([&out](const auto& each) { print_step(out, each); }, taken);
}

}  // namespace card_tree
