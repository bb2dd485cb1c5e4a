#include "card_tree/card_deal.hpp"

#include <array>
#include <cassert>
#include <cstddef>

namespace {

constexpr int deck_size = 52;
constexpr std::uint32_t random_start = 1u;
constexpr std::uint32_t random_multiplier = 22695477u;
constexpr double random_range = 32768.0;  // one more than the largest value

std::uint32_t random_state = random_start;  // carried from one draw to the next
// The last shuffle's order, indexed from 1: shuffle_deck writes it, the deal reads it.
std::array<std::int16_t, deck_size + 1> dealt{};
card_node* root = nullptr;  // the deal's tree: deal_next_card builds it, the walk reads it
int deal_count = 0;         // the cards of this deal dealt so far

void release_tree(card_node* at) {
    if (at != nullptr) {
        release_tree(at->lower);
        release_tree(at->higher);
        delete at;
    }
}

void insert_below(std::FILE* out, card_node* at, card_node* node,
                  std::vector<card_comparison>& path) {
    // An equal card is reported but not dropped: it falls through to `lower`.
    if (node->card == at->card) {
        std::fprintf(out, "Somebody is cheating!\n");
    }
    const bool went_higher = node->card > at->card;
    path.push_back({at, went_higher});
    card_node*& below = went_higher ? at->higher : at->lower;
    if (below == nullptr) {
        below = node;
    } else {
        insert_below(out, below, node, path);
    }
}

}  // namespace

void restart_random() {
    random_state = random_start;
}

std::int16_t next_random() {
    // Unsigned 32-bit arithmetic, so the product wraps modulo 2^32 by definition.
    random_state = random_state * random_multiplier + 1u;
    return static_cast<std::int16_t>((random_state >> 16) & 0x7FFFu);
}

void shuffle_deck() {
    // Before draw i the deck's entries 1 to 53 - i are the cards not yet drawn, in
    // order; each draw takes one of them and closes the gap behind it.
    std::array<std::int16_t, deck_size + 1> deck{};
    for (int k = 1; k <= deck_size; ++k) {
        // cppcheck-suppress containerOutOfBounds ; the deck has deck_size + 1 entries
        deck[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
    }
    for (int i = 1; i <= deck_size; ++i) {
        const int left = deck_size + 1 - i;
        const double x = next_random() / random_range;
        // Exact in double: pick = 1 + (left * r) div 32768, always in 1 to left.
        const int pick = static_cast<int>(static_cast<double>(left) * x + 1.0);
        dealt[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(pick)];
        for (int j = pick; j <= left - 1; ++j) {
            deck[static_cast<std::size_t>(j)] = deck[static_cast<std::size_t>(j) + 1];
        }
    }
}

std::int16_t dealt_card(int draw) {
    assert(1 <= draw && draw <= deck_size);
    return dealt[static_cast<std::size_t>(draw)];
}

card_node* make_card_node(int draw) {
    assert(1 <= draw && draw <= deck_size);
    return new card_node{dealt[static_cast<std::size_t>(draw)], nullptr, nullptr};
}

std::vector<card_comparison> insert_card(std::FILE* out, card_node* at, card_node* node) {
    assert(out != nullptr && at != nullptr && node != nullptr);
    assert(node->higher == nullptr && node->lower == nullptr);
    std::vector<card_comparison> path;
    insert_below(out, at, node, path);
    return path;
}

const char* card_rank(std::int16_t card) {
    assert(1 <= card && card <= deck_size);
    static constexpr const char* rank_names[] = {"2", "3",  "4",    "5",     "6",    "7",  "8",
                                                 "9", "10", "Jack", "Queen", "King", "Ace"};
    return rank_names[(card - 1) % 13];
}

const char* card_suit(std::int16_t card) {
    assert(1 <= card && card <= deck_size);
    static constexpr const char* suit_names[] = {"clubs", "diamonds", "hearts", "spades"};
    return suit_names[(card - 1) / 13];
}

void print_card(std::FILE* out, std::int16_t card) {
    assert(out != nullptr && 1 <= card && card <= deck_size);
    std::fprintf(out, "%2d:   %5s of %s\n", card, card_rank(card), card_suit(card));
}

void print_hand(std::FILE* out, const card_node* at) {
    assert(out != nullptr);
    if (at == nullptr) {
        return;
    }
    // Higher subtree, the node, lower subtree: descending order of card.
    if (at->higher != nullptr) {
        print_hand(out, at->higher);
    }
    print_card(out, at->card);
    if (at->lower != nullptr) {
        print_hand(out, at->lower);
    }
}

void start_deal() {
    release_tree(root);
    restart_random();
    shuffle_deck();
    root = nullptr;
    deal_count = 0;
}

dealt_step deal_next_card(std::FILE* out) {
    assert(out != nullptr);
    assert(deal_count < deck_size);
    ++deal_count;
    card_node* node = make_card_node(deal_count);
    dealt_step step{deal_count, node, {}};
    if (root == nullptr) {
        root = node;
    } else {
        step.path = insert_card(out, root, node);
    }
    return step;
}

const card_node* dealt_hand() {
    return root;
}
