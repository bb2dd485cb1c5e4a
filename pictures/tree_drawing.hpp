// The pictures of card_tree: the binary search tree after each card dealt, drawn from
// the nodes deal_hand links. A node's lower link (cards less than or equal to its own)
// leaves it on the left, its higher link on the right; the card just dealt is marked.
#pragma once

#include "pictures/dot_writer.hpp"

#include <cstdio>

// Deals the hand (deal_hand), its messages going to `out`, and draws the tree after
// each of the thirteen cards.
// REQUIRES: `out` is open for writing.
picture_album draw_card_tree(std::FILE* out);
