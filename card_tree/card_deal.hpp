// Shuffling a deck with a fixed pseudo-random sequence and dealing a hand into a binary
// search tree keyed by card number.
//
// A card is an Integer from 1 to 52: (card - 1) mod 13 is its rank (0 to 8 the pips 2
// to 10, then Jack, Queen, King, Ace) and (card - 1) div 13 its suit (clubs, diamonds,
// hearts, spades). So 1 is the 2 of clubs and 52 the Ace of spades.
//
// Tree order: a node's `higher` subtree holds only cards greater than its card, its
// `lower` subtree only cards less than or equal to it; an equal card goes below, into
// `lower`. Nodes are taken from the heap one at a time and kept until a new deal starts,
// which releases the tree of the one before: the program deals once and ends right
// after printing the hand.
//
// Program-wide: the generator's state, the shuffled order of the last shuffle, and the
// tree of the deal under way with the number of cards dealt into it. The generator
// starts at state 1 and is never seeded, so every run deals the same hand.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

inline constexpr int hand_size = 13;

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

// Puts the generator back in its starting state (state 1). Only a second deal in the
// same process needs this; start_deal does it first.
void restart_random();

// The next value of the generator, 0 to 32767: the state becomes
// (state * 22695477 + 1) mod 2^32 and the value is bits 16 to 30 of the new state.
// From state 1 the values begin 346, 130, 10982.
std::int16_t next_random();

// Fills the shuffled order with 52 draws of the generator: every card 1 to 52 is
// drawn exactly once, in an order fixed by the generator's state.
void shuffle_deck();

// The card taken by draw `draw` of the last shuffle; 0 before the first shuffle.
// REQUIRES: 1 <= draw <= 52.
std::int16_t dealt_card(int draw);

// A new node for the card of draw `draw` of the last shuffle, both links none.
// REQUIRES: 1 <= draw <= 52.
card_node* make_card_node(int draw);

// Links `node` into the tree below `at`, following the tree order, and returns the
// comparisons made on the way down: `at` first, the node it was linked below last. On
// the way it writes "Somebody is cheating!\n" to `out` once for every node whose card
// equals `node`'s, and still links `node` below it, into `lower`.
// REQUIRES: out is open for writing; `at` and `node` are not none; `node` has no links.
std::vector<card_comparison> insert_card(std::FILE* out, card_node* at, card_node* node);

// The rank of `card` as the hand names it, "2" to "10", "Jack", "Queen", "King" or
// "Ace", and its suit, "clubs", "diamonds", "hearts" or "spades".
// REQUIRES: 1 <= card <= 52.
const char* card_rank(std::int16_t card);
const char* card_suit(std::int16_t card);

// Writes the line of `card` to `out`: "%2d:   ", the rank in five columns, " of ",
// the suit and a line end.
// REQUIRES: out is open for writing; 1 <= card <= 52.
void print_card(std::FILE* out, std::int16_t card);

// Writes the line of every card of the subtree at `at` to `out`, highest first; none
// writes nothing.
// REQUIRES: out is open for writing.
void print_hand(std::FILE* out, const card_node* at);

// What dealing one card did: the draw it was (1 for the root), its node, and the
// comparisons its insertion made, from the root down to the node it was linked below
// (none for the root).
struct dealt_step {
    int draw = 0;
    const card_node* node = nullptr;
    std::vector<card_comparison> path;
};

// Restarts the generator, shuffles, and starts a new deal with an empty tree, releasing
// the nodes of the deal before (the nodes of dealt_hand() and of every dealt_step).
void start_deal();

// Deals the next card of the shuffled order: the first card of a deal becomes the
// root, every later one is inserted from the root (insert_card, its messages going to
// `out`; a shuffle never draws a card twice, so there are none).
// REQUIRES: out is open for writing; start_deal has been called; fewer than 52 cards
// of this deal have been dealt.
dealt_step deal_next_card(std::FILE* out);

// The root of the tree of the deal under way; none before its first card.
const card_node* dealt_hand();
