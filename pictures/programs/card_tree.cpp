// card_tree: the tree after each card dealt, with the way the card went down to its
// place.
#include "pictures/program_drawing.hpp"
#include "pictures/tree_drawing.hpp"

namespace pictures {

program_pictures pictures_of_card_tree(const session_input& /*session*/) {
    return draw_card_tree();
}

}  // namespace pictures
