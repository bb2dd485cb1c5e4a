// The pictures of card_tree: the binary search tree after each card dealt, drawn from
// the deal's own steps, the nodes each card dealt links and the comparisons it made. A node's lower
// link (cards less than or equal to its own) leaves it on the left, its higher link on the right.
// The card just dealt is marked, with the link just made to it; the cards it was compared with on
// its way down from the root are shaded, and each link it followed is labelled with the comparison
// that chose it.
#pragma once

#include "card_tree/card_deal.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

// Runs card_tree's deal, a picture a card dealt, each with what its step printed; the
// hand is printed after the last picture. Its questions, each asked after a picture and
// answered by the next one's step: which way the next card goes at the root (lower or
// higher), below which card it is linked, with how many cards it is compared, and why
// it is linked on the side it is.
program_pictures draw_card_tree();

// The tree at `root` just after `step` linked its card into it.
// REQUIRES: `step` is the last insertion into the tree at `root`.
picture draw_dealt_card(const card_tree::card_node& root, const card_tree::deal_step& step);

}  // namespace pictures
