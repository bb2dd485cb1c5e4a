// card_tree: the tree after each card dealt.
#include "card_tree/tree_drawing.hpp"
#include "pictures/program_drawing.hpp"

picture_album pictures_of_card_tree(const session_input& /*session*/) {
    return draw_card_tree(stdout);
}
