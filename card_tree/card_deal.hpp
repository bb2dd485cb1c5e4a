// Shuffling a deck with a fixed pseudo-random sequence and dealing a hand into a binary
// search tree keyed by card number.
//
// A card is an Integer from 1 to 52: (card - 1) mod 13 is its rank (0 to 8 the pips 2
// to 10, then Jack, Queen, King, Ace) and (card - 1) div 13 its suit (clubs, diamonds,
// hearts, spades). So 1 is the 2 of clubs and 52 the Ace of spades.
//
// Tree order: a node's `higher` subtree holds only cards greater than its card, its
// `lower` subtree only cards less than or equal to it; an equal card goes below, into
// `lower`. Nodes are taken from the heap one at a time and never released: the program
// ends right after printing the hand.
//
// The generator state, the shuffled order `dealt`, `root`, `newest_node` and
// `deal_count` are program-wide. The generator starts at state 1 and is never seeded,
// so every run deals the same hand.
#pragma once

#include <cstdint>

struct card_node {
    std::int16_t card = 0;
    card_node* higher = nullptr;  // cards greater than `card`
    card_node* lower = nullptr;   // cards less than or equal to `card`
};

// Puts the generator back in its starting state (state 1). Only a second deal in the
// same process needs this; deal_hand does it first.
void restart_random();

// The next value of the generator, 0 to 32767: the state becomes
// (state * 22695477 + 1) mod 2^32 and the value is bits 16 to 30 of the new state.
std::int16_t next_random();

// Fills the shuffled order dealt[1] to dealt[52] with 52 draws of the generator, each
// taking one of the cards still in the deck and closing the gap behind it. Every card
// 1 to 52 is drawn exactly once.
void shuffle_deck();

// The card taken by draw `draw` of the last shuffle. Requires 1 <= draw <= 52.
std::int16_t dealt_card(int draw);

// Makes a node for dealt[k], both links none, and makes it `newest_node`.
// Requires 1 <= k <= 52.
void make_card_node(int k);

// Places `node` into the tree below `at` (not none), following the tree order; on the
// way down it prints "Somebody is cheating!" once for every node whose card equals
// `node`'s, and still links `node` below it, into `lower`. The deal passes
// `newest_node`.
void insert_card(card_node* at, card_node* node);

// Prints the line of card `k` ("%2d:   ", the rank in five columns, " of ", the
// suit). Requires 1 <= k <= 52.
void print_card(std::int16_t k);

// Prints every card of the subtree at `at`, highest first; none prints nothing.
void print_hand(const card_node* at);

// The whole run: restarts the generator, shuffles, deals dealt[1] into `root` and
// dealt[2] to dealt[13] into the tree below it, and prints the hand.
void deal_hand();
