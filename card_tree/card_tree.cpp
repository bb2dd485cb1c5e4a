// card_tree: shuffles a deck with a fixed pseudo-random sequence, deals thirteen cards
// into a binary search tree and prints the hand, highest card first.
#include "card_tree/card_deal.hpp"
#include "program_entry/program_entry.hpp"

#include <optional>

int main() {
    return program_entry::run_program("card_tree", [](program_entry::report& out) {
        card_tree::card_deal deal;
        while (const std::optional<card_tree::step> taken = deal.next_step()) {
            card_tree::print_step(out, *taken);
        }
    });
}
