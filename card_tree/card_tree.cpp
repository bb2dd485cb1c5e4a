// card_tree: shuffles a deck with a fixed pseudo-random sequence, deals thirteen cards
// into a binary search tree and prints the hand, highest card first.
#include "card_tree/card_deal.hpp"
#include "program_entry/program_entry.hpp"

#include <cstdio>

int main() {
    return program_entry::run_program("card_tree", [](program_entry::report&) {
        start_deal();
        for (int card = 1; card <= hand_size; ++card) {
            deal_next_card(stdout);
        }
        print_hand(stdout, dealt_hand());
    });
}
