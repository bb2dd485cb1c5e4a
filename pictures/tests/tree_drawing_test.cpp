#include "pictures/tree_drawing.hpp"

#include <gtest/gtest.h>

#include "card_tree/card_deal.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace pictures;
using namespace card_tree;

namespace {

// What `print` writes into a report.
template <class Print>
std::string printed(Print&& print) {
    std::string text;
    program_entry::report out(text);
    print(out);
    return text;
}

// The cards dealt by a deal of its own, a step a card, and its hand printed.
struct reference_deal {
    card_deal deal;
    std::vector<deal_step> dealt;
    std::string hand;
};

void run_reference(reference_deal& reference) {
    while (const std::optional<step> taken = reference.deal.next_step()) {
        if (const deal_step* dealt = std::get_if<deal_step>(&*taken)) {
            reference.dealt.push_back(*dealt);
        }
    }
    reference.hand =
        printed([&](program_entry::report& out) { print_hand(out, reference.deal.hand()); });
}

// The card's number, from its box: "9 of clubs", then "number 8".
int card_of(const read_picture& graph, const std::string& id) {
    const std::string text = graph.texts_of(id).at(0);
    const std::size_t at = text.find("\nnumber ");
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + 8));
}

// The words of an edge's class: its side ("lower" or "higher"), then "followed" for a
// link the new card went along, "new" for the link just made to it.
std::vector<std::string> classes_of(const read_edge& edge) {
    std::vector<std::string> words;
    std::string word;
    for (const char character : edge.kind + " ") {
        if (character == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += character;
        }
    }
    return words;
}

std::string side_of(const read_edge& edge) {
    const std::vector<std::string> words = classes_of(edge);
    return words.empty() ? std::string() : words.front();
}

std::string mark_of(const read_edge& edge) {
    const std::vector<std::string> words = classes_of(edge);
    return words.size() < 2 ? std::string() : words[1];
}

// The cards of the subtree at `id`, highest first, checking on the way that every card
// below a lower link is at most the node's and every card below a higher link above it.
std::vector<int> walk_checked(const read_picture& graph, const std::string& id, int low, int high) {
    const int card = card_of(graph, id);
    EXPECT_GE(card, low) << id;
    EXPECT_LE(card, high) << id;
    std::vector<int> cards;
    for (const read_edge& edge : graph.edges) {
        if (edge.from == id && side_of(edge) == "higher") {
            cards = walk_checked(graph, edge.to, card + 1, high);
        }
    }
    cards.push_back(card);
    for (const read_edge& edge : graph.edges) {
        if (edge.from == id && side_of(edge) == "lower") {
            const std::vector<int> below = walk_checked(graph, edge.to, low, card);
            cards.insert(cards.end(), below.begin(), below.end());
        }
    }
    return cards;
}

// The way down that the picture marks: from `root` along the marked link that leaves
// each node, the cards met, the root first; and the marks of the links taken.
struct marked_way {
    std::vector<int> cards;
    std::vector<std::string> marks;
    std::vector<std::string> labels;
};

marked_way way_marked(const read_picture& graph, const std::string& root) {
    marked_way way;
    std::string at = root;
    for (std::size_t step = 0; step <= graph.nodes.size(); ++step) {
        way.cards.push_back(card_of(graph, at));
        const read_edge* taken = nullptr;
        for (const read_edge& edge : graph.edges) {
            if (edge.from == at && !mark_of(edge).empty()) {
                EXPECT_EQ(taken, nullptr) << "two marked links leave " << at;
                taken = &edge;
            }
        }
        if (taken == nullptr) {
            break;
        }
        way.marks.push_back(mark_of(*taken));
        way.labels.push_back(taken->label);
        at = taken->to;
    }
    return way;
}

// The fill of box `id` as written; empty when there is no such box.
std::string fill_of(const read_picture& graph, const std::string& id) {
    const auto node = graph.nodes.find(id);
    if (node == graph.nodes.end() || !node->second.box) {
        return "";
    }
    return node->second.rows.at(0).at(0).fill;
}

// Thirteen pictures, one a card dealt: picture k holds the first k cards of the deal,
// each link agreeing with the tree order, and the last one reads, highest first, as the
// hand that card_tree prints; the report is the program's.
TEST(CardTreePictures, LinksAgreeWithTheTreeOrder) {
    const program_pictures pictures = draw_card_tree();
    const picture_album& album = pictures.album;
    ASSERT_EQ(album.size(), 13U);
    EXPECT_TRUE(pictures.steps);
    reference_deal reference;
    run_reference(reference);
    ASSERT_EQ(reference.dealt.size(), album.size());
    const std::string root = numbered("c", reference.deal.dealt_card(1));
    std::string report;
    for (std::size_t k = 0; k < album.size(); ++k) {
        SCOPED_TRACE(album[k].caption);
        report += album[k].printed;
        const read_picture graph = read_dot(album[k].dot);
        std::size_t links = 0;
        for (const read_edge& edge : graph.edges) {
            if (side_of(edge) == "lower" || side_of(edge) == "higher") {
                ++links;
            }
        }
        EXPECT_EQ(links, k);
        const std::vector<int> cards = walk_checked(graph, root, 1, 52);
        ASSERT_EQ(cards.size(), k + 1);
        if (k + 1 == album.size()) {
            const std::string hand_lines = printed([&](program_entry::report& out) {
                for (const int card : cards) {
                    print_card(out, static_cast<std::int16_t>(card));
                }
            });
            EXPECT_EQ(hand_lines, reference.hand);
        }
        // The picture marks the way its card went, as the deal's step gives it: the
        // nodes compared, root first, then the card itself.
        const card_insertion& placed = reference.dealt[k].insertion;
        std::vector<int> expected;
        for (const card_comparison& met : placed.path) {
            expected.push_back(met.node->card);
        }
        expected.push_back(placed.node->card);
        EXPECT_EQ(way_marked(graph, root).cards, expected);
    }
    EXPECT_EQ(report + pictures.printed_after, reference.hand);
}

// Each caption says which card of the deal it is and names the card dealt, so that
// the count of the deal is never read as the card's number.
TEST(CardTreePictures, CaptionsNameTheCountAndTheCard) {
    const program_pictures pictures = draw_card_tree();
    ASSERT_EQ(pictures.album.size(), 13U);
    // clang-format off
    const std::vector<std::string> expected = {
        "card 1 of 13 dealt: the 2 of clubs, number 1, the root",
        "card 2 of 13 dealt: the 3 of clubs, number 2",
        "card 3 of 13 dealt: the 7 of diamonds, number 19",
        "card 13 of 13 dealt: the 9 of clubs, number 8"};
    // clang-format on
    EXPECT_EQ(pictures.album[0].caption, expected[0]);
    EXPECT_EQ(pictures.album[1].caption, expected[1]);
    EXPECT_EQ(pictures.album[2].caption, expected[2]);
    EXPECT_EQ(pictures.album[12].caption, expected[3]);
}

// The card of box `id` as the questions name it: "the 9 of clubs (8)".
std::string named_in_box(const read_picture& graph, const std::string& id) {
    const std::string text = graph.texts_of(id).at(0);
    const std::size_t at = text.find("\nnumber ");
    return "the " + text.substr(0, at) + " (" + text.substr(at + 8) + ")";
}

// The side a label of the way names: "27 \xE2\x89\xA4 31: lower" -> "lower".
std::string side_in(const std::string& label) {
    const std::size_t at = label.rfind(": ");
    return at == std::string::npos ? std::string() : label.substr(at + 2);
}

// What is wrong with the answer of `asked`, found from the pictures alone: empty when
// the answer is what the card of the picture after it does. Two choices, lower and
// higher, ask the side the card takes at the root; other choices, the card it is linked
// below (each a card of the tree with a side still free); none, the number of cards it
// is compared with; a why, the comparison that chose the side of its last link.
std::string answer_fault(const picture_album& album, const std::string& root,
                         const question& asked) {
    if (asked.after < 1 || asked.after >= album.size()) {
        return "asked after no picture that has a next";
    }
    for (const std::string* text : {&asked.text, &asked.answer, &asked.explanation}) {
        if (text->empty() || text->find_first_of("\t\n") != std::string::npos) {
            return "a text that is empty or more than one line";
        }
    }
    const std::vector<std::string>& choices = asked.choices;
    for (std::size_t k = 0; k < choices.size(); ++k) {
        if (std::find(choices.begin() + static_cast<std::ptrdiff_t>(k) + 1, choices.end(),
                      choices[k]) != choices.end()) {
            return "a choice given twice";
        }
    }
    if (!choices.empty() &&
        std::find(choices.begin(), choices.end(), asked.answer) == choices.end()) {
        return "the answer is none of the choices";
    }
    const read_picture now = read_dot(album[asked.after - 1].dot);
    const read_picture next = read_dot(album[asked.after].dot);
    const marked_way way = way_marked(next, root);
    if (way.labels.empty()) {
        return "the next card makes no way down";
    }
    const std::string parent =
        named_in_box(next, numbered("c", way.cards.at(way.cards.size() - 2)));
    if (asked.text.rfind(
            "The next card, " + named_in_box(next, numbered("c", way.cards.back())) + ",", 0) !=
        0) {
        return "the question names another card than the next one dealt";
    }
    if (asked.why) {
        const std::string& last = way.labels.back();
        if (choices.size() < 2) {
            return "a why with fewer than two choices";
        }
        if (asked.text.find("ends below " + parent + ". Why is it linked on that card's " +
                            side_in(last) + " side?") == std::string::npos) {
            return "the why asks of another link than the one the next card makes";
        }
        if (asked.answer.rfind(last.substr(0, last.rfind(": ")) + ", ", 0) != 0) {
            return "the answer is not the comparison that chose the side";
        }
        return {};
    }
    if (choices == std::vector<std::string>{"lower", "higher"}) {
        return asked.answer == side_in(way.labels.front()) ? "" : "the card goes the other way";
    }
    if (choices.empty()) {
        return asked.answer == std::to_string(way.labels.size())
                   ? ""
                   : "the card is compared with " + std::to_string(way.labels.size());
    }
    if (asked.answer != parent) {
        return "the card is linked below " + parent;
    }
    for (const std::string& choice : choices) {
        bool free = false;
        for (const auto& [id, node] : now.nodes) {
            if (node.box && node.texts().at(0).find("\nnumber ") != std::string::npos &&
                named_in_box(now, id) == choice) {
                std::size_t links = 0;
                for (const read_edge& edge : now.edges) {
                    links +=
                        edge.from == id && (side_of(edge) == "lower" || side_of(edge) == "higher")
                            ? 1U
                            : 0U;
                }
                free = links < 2;
            }
        }
        if (!free) {
            return choice + " is no card of the tree with a side free";
        }
    }
    return {};
}

// The deal's questions: one of each kind (the side at the root, the card it ends
// below, how many comparisons, and why it takes its side), one a picture at most, each
// answered right by the picture after it.
TEST(CardTreeQuestions, EachAnsweredByTheNextPicture) {
    const program_pictures pictures = draw_card_tree();
    reference_deal reference;
    run_reference(reference);
    const std::string root = numbered("c", reference.deal.dealt_card(1));
    std::vector<std::size_t> afters;
    std::size_t sides = 0;
    std::size_t parents = 0;
    std::size_t counts = 0;
    std::size_t whys = 0;
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        EXPECT_EQ(answer_fault(pictures.album, root, asked), "");
        EXPECT_EQ(std::find(afters.begin(), afters.end(), asked.after), afters.end());
        afters.push_back(asked.after);
        whys += asked.why ? 1U : 0U;
        if (!asked.why) {
            sides += asked.choices == std::vector<std::string>{"lower", "higher"} ? 1U : 0U;
            counts += asked.choices.empty() ? 1U : 0U;
            parents += asked.choices.size() > 2 ? 1U : 0U;
        }
    }
    EXPECT_EQ(sides, 1U);
    EXPECT_EQ(parents, 1U);
    EXPECT_EQ(counts, 1U);
    EXPECT_EQ(whys, 1U);
    EXPECT_TRUE(pictures.examples.empty());
}

// The check of the answers fails a wrong one: another choice, or a number one off, and
// a question moved one picture earlier, which another card answers.
TEST(CardTreeQuestions, AWrongAnswerIsCaught) {
    const program_pictures pictures = draw_card_tree();
    reference_deal reference;
    run_reference(reference);
    const std::string root = numbered("c", reference.deal.dealt_card(1));
    ASSERT_FALSE(pictures.questions.empty());
    for (const question& asked : pictures.questions) {
        SCOPED_TRACE(asked.text);
        question wrong = asked;
        if (asked.choices.empty()) {
            wrong.answer = std::to_string(std::stoul(asked.answer) + 1);
        } else {
            const auto other =
                std::find_if(asked.choices.begin(), asked.choices.end(),
                             [&](const std::string& c) { return c != asked.answer; });
            ASSERT_NE(other, asked.choices.end());
            wrong.answer = *other;
        }
        EXPECT_NE(answer_fault(pictures.album, root, wrong), "");
        question early = asked;
        --early.after;
        EXPECT_NE(answer_fault(pictures.album, root, early), "");
    }
}

struct way_case {
    const char* name;
    std::vector<std::int16_t> cards;  // dealt in this order, the first the root
    std::vector<int> way;             // the nodes compared, root first, then the new card
    std::vector<std::string> labels;  // the comparison on each link taken
};

class CardWay : public testing::TestWithParam<way_case> {};

// The picture of the last card's insertion into a small tree: the links it went along
// are followed ones, each labelled with its comparison, and the last is the new link,
// to the new card; the nodes compared are shaded, the new card marked, no other node
// either.
TEST_P(CardWay, MarksTheNodesComparedDownToTheNewCard) {
    const way_case& c = GetParam();
    std::deque<card_node> nodes;
    for (const std::int16_t card : c.cards) {
        nodes.push_back(card_node{card, nullptr, nullptr});
    }
    deal_step dealt{1, {&nodes.front(), {}}};
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        dealt = {static_cast<std::int16_t>(k + 1), insert_card(nodes[0], nodes[k])};
    }
    const picture shown = draw_dealt_card(nodes.front(), dealt);
    const read_picture graph = read_dot(shown.dot);
    const marked_way way = way_marked(graph, numbered("c", c.cards.front()));
    EXPECT_EQ(way.cards, c.way);
    EXPECT_EQ(way.labels, c.labels);
    std::vector<std::string> marks(c.way.size() - 1, "followed");
    if (!marks.empty()) {
        marks.back() = "new";
    }
    EXPECT_EQ(way.marks, marks);
    for (const std::int16_t card : c.cards) {
        const std::string id = numbered("c", card);
        const bool compared = std::find(c.way.begin(), c.way.end() - 1, card) != c.way.end() - 1;
        const char* expected = card == c.cards.back() ? fill_colour(ink::marked)
                               : compared             ? fill_colour(ink::second_list)
                                                      : fill_colour(ink::plain);
        EXPECT_EQ(fill_of(graph, id), expected) << id;
    }
    EXPECT_NE(shown.caption.find(numbered("number ", c.cards.back())), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CardWay, testing::Values(
    way_case{"root_alone", {7}, {7}, {}},
    way_case{"below_the_root", {20, 10}, {20, 10}, {"10 \xE2\x89\xA4 20: lower"}},
    // down the higher side, then the lower side of 30
    way_case{"higher_then_lower", {20, 10, 30, 25}, {20, 30, 25},
             {"25 > 20: higher", "25 \xE2\x89\xA4 30: lower"}},
    // the cards of the lower side of the root are not on the way
    way_case{"deep_on_one_side", {20, 10, 30, 5, 40, 35, 38}, {20, 30, 40, 35, 38},
             {"38 > 20: higher", "38 > 30: higher", "38 \xE2\x89\xA4 40: lower",
              "38 > 35: higher"}}), case_name{});
// clang-format on

}  // namespace
