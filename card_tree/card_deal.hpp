// Shuffling a deck with a fixed pseudo-random sequence and dealing a hand into a binary
// search tree keyed by card number.
//
// A card is an Integer from 1 to 52: (card - 1) mod 13 is its rank (0 to 8 the pips 2
// to 10, then Jack, Queen, King, Ace) and (card - 1) div 13 its suit (clubs, diamonds,
// hearts, spades). So 1 is the 2 of clubs and 52 the Ace of spades.
//
// Tree order: a node's `higher` subtree holds only cards greater than its card, its
// `lower` subtree only cards less than or equal to it; an equal card goes below, into
// `lower`.
//
// A deal is one object: its generator starts at state 1 and is never seeded, so every
// deal deals the same hand, and a second deal is a second object. Its run is three
// kinds of step, in this order: the shuffle, the 13 cards of the hand dealt one by one
// into the tree, and the hand printed highest first. The steps write nothing; the
// print functions below write each step's lines from what it returned.
#pragma once

#include "program_entry/report.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace card_tree {

inline constexpr std::int16_t deck_size = 52;
inline constexpr std::int16_t hand_size = 13;

struct card_node {
    std::int16_t card = 0;
    card_node* higher = nullptr;  // cards greater than `card`
    card_node* lower = nullptr;   // cards less than or equal to `card`
};

// One comparison on an insertion's way down: the node met, and whether the new card is
// greater than its card and so went on into `higher` (otherwise into `lower`).
struct card_comparison {
    const card_node* node = nullptr;
    bool went_higher = false;
};

// What one insertion did: the node it placed, and the comparisons made on the way
// down, the node inserted at first, the node it was linked below last (none for a node
// that became a root without an insertion).
struct card_insertion {
    const card_node* node = nullptr;
    std::vector<card_comparison> path;
};

// Links `node` into the tree below `at`, following the tree order, and returns the
// comparisons made on the way down. A node whose card equals `node`'s is met, counted
// in the comparisons, and passed into its `lower` side: the equal card is still linked.
// REQUIRES: `node` has no links and is in no tree.
card_insertion insert_card(card_node& at, card_node& node);

// The rank of `card` as the hand names it, "2" to "10", "Jack", "Queen", "King" or
// "Ace", and its suit, "clubs", "diamonds", "hearts" or "spades".
// REQUIRES: 1 <= card <= 52.
const char* card_rank(std::int16_t card);
const char* card_suit(std::int16_t card);

// The steps of a deal's run.
// The shuffle: the whole shuffled order, the card of draw i at index i - 1.
struct shuffle_step {
    std::array<std::int16_t, deck_size> order{};
};
// One card dealt: the draw it was (1 for the root) and its insertion, which for the
// root is its node alone, with no comparison.
struct deal_step {
    std::int16_t draw = 0;
    card_insertion insertion;
};
// The hand printed: the root of the tree of the 13 cards.
struct hand_step {
    const card_node* root = nullptr;
};
using step = std::variant<shuffle_step, deal_step, hand_step>;

class card_deal {
public:
    card_deal() = default;
    // Frees every node of the tree (the nodes of every deal_step and hand_step).
    ~card_deal();
    card_deal(const card_deal&) = delete;
    card_deal& operator=(const card_deal&) = delete;

    // The next step of the run: the shuffle, then the 13 cards one by one, then the
    // hand; none once the hand is given, on every call after.
    std::optional<step> next_step();

    // The next value of the generator, 0 to 32767: the state becomes
    // (state * 22695477 + 1) mod 2^32 and the value is bits 16 to 30 of the new state.
    // From state 1 the values begin 346, 130, 10982. The shuffle draws its 52 values
    // from here: a value drawn before the shuffle changes the deal.
    std::int16_t next_random();

    // The card taken by draw `draw` of the shuffle; 0 before the shuffle.
    // REQUIRES: 1 <= draw <= 52.
    std::int16_t dealt_card(int draw) const;

    // The root of the tree; none before the first card is dealt.
    const card_node* hand() const { return root; }

private:
    enum class stage { shuffle, deal, hand, done };

    shuffle_step shuffle_deck();
    // A new node for the card of draw `k`, both links none; it becomes `newest_node`.
    void make_card_node(std::int16_t k);
    deal_step deal_card();

    std::uint32_t random_state = 1;  // carried from one draw to the next
    // The shuffled order, indexed from 1: shuffle_deck writes it, the deal reads it.
    std::array<std::int16_t, deck_size + 1> dealt{};
    card_node* root = nullptr;         // the tree, owned by the deal
    card_node* newest_node = nullptr;  // the node made last, which the deal places
    std::int16_t deal_count = 0;       // the draw of the card dealt last
    stage next = stage::shuffle;
};

// Writes "Somebody is cheating!\n" once for every node met on the way down whose card
// equals the card placed.
void print_insertion(program_entry::report& out, const card_insertion& insertion);

// Writes the line of `card`: "%2d:   ", the rank in five columns, " of ", the suit and
// a line end.
// REQUIRES: 1 <= card <= 52.
void print_card(program_entry::report& out, std::int16_t card);

// Writes the line of every card of the subtree at `at`, highest first; none writes
// nothing.
void print_hand(program_entry::report& out, const card_node* at);

// The lines of each step: the shuffle writes none, a card dealt its insertion's
// messages (a shuffle never deals a card twice, so there are none), the hand its 13
// lines.
void print_step(program_entry::report& out, const shuffle_step& shuffled);
void print_step(program_entry::report& out, const deal_step& dealt);
void print_step(program_entry::report& out, const hand_step& hand);
void print_step(program_entry::report& out, const step& taken);

}  // namespace card_tree
