#include "card_tree/card_deal.hpp"

#include <array>
#include <cstdio>

namespace {

constexpr int deck_size = 52;
constexpr int hand_size = 13;

std::uint32_t random_state = 1;
std::array<std::int16_t, deck_size + 1> dealt{};  // indexed from 1
card_node* root = nullptr;
card_node* newest_node = nullptr;
std::int16_t deal_count = 0;

}  // namespace

void restart_random() {
    random_state = 1;
}

std::int16_t next_random() {
    // Unsigned 32-bit arithmetic, so the product wraps modulo 2^32 by definition.
    random_state = random_state * 22695477u + 1u;
    return static_cast<std::int16_t>((random_state >> 16) & 0x7FFFu);
}

void shuffle_deck() {
    // The deck belongs to the shuffle alone: before draw i its entries 1 to 53 - i are
    // the cards not yet drawn, in order.
    std::array<std::int16_t, deck_size + 1> deck{};
    for (int k = 1; k <= deck_size; ++k) {
        // cppcheck-suppress containerOutOfBounds ; the deck has deck_size + 1 entries
        deck[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
    }
    for (int i = 1; i <= deck_size; ++i) {
        const int left = deck_size + 1 - i;
        const double x = next_random() / 32768.0;
        // Exact in double: pick = 1 + (left * r) div 32768, always in 1 to left.
        const int pick = static_cast<int>(static_cast<double>(left) * x + 1.0);
        dealt[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(pick)];
        for (int j = pick; j <= left - 1; ++j) {
            deck[static_cast<std::size_t>(j)] = deck[static_cast<std::size_t>(j) + 1];
        }
    }
}

std::int16_t dealt_card(int draw) {
    return dealt[static_cast<std::size_t>(draw)];
}

void make_card_node(int k) {
    newest_node = new card_node;
    newest_node->card = dealt[static_cast<std::size_t>(k)];
}

void insert_card(card_node* at, card_node* node) {
    if (node->card == at->card) {
        std::printf("Somebody is cheating!\n");
    }
    if (node->card > at->card) {
        if (at->higher == nullptr) {
            at->higher = node;
        } else {
            insert_card(at->higher, node);
        }
    } else if (at->lower == nullptr) {
        at->lower = node;
    } else {
        insert_card(at->lower, node);
    }
}

void print_card(std::int16_t k) {
    static constexpr const char* suit_names[] = {"clubs\n", "diamonds\n", "hearts\n",
                                                 "spades\n"};
    const int rank = (k - 1) % 13;
    const int suit = (k - 1) / 13;
    std::printf("%2d:   ", k);
    if (rank <= 8) {
        std::printf("%5d", rank + 2);
    } else {
        static constexpr const char* face_names[] = {" Jack", "Queen", " King", "  Ace"};
        std::printf("%s", face_names[rank - 9]);
    }
    std::printf(" of ");
    std::printf("%s", suit_names[suit]);
}

void print_hand(const card_node* at) {
    if (at == nullptr) {
        return;
    }
    if (at->higher != nullptr) {
        print_hand(at->higher);
    }
    print_card(at->card);
    if (at->lower != nullptr) {
        print_hand(at->lower);
    }
}

void deal_hand() {
    restart_random();
    shuffle_deck();
    make_card_node(1);
    root = newest_node;
    for (deal_count = 2; deal_count <= hand_size; ++deal_count) {
        make_card_node(deal_count);
        insert_card(root, newest_node);
    }
    print_hand(root);
}
