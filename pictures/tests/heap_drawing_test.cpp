#include "pictures/heap_drawing.hpp"

#include <gtest/gtest.h>

#include "letter_heap/heap_trace.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace pictures;

namespace {

heap_run drawn_from(std::string_view contents, std::string_view data = {}) {
    field_reader::data_file file("CHARACTS.DAT", bytes_of(contents));
    return draw_heap_run(file, "test", data);
}

// One picture read back: the tree's letters by position, the fill of every box and of
// every cell of the array and of the row taken out.
struct heap_picture {
    read_picture graph;
    std::string letters;                                     // position 1 first
    std::vector<std::string> box_fills;                      // position 1 first
    std::vector<std::pair<std::string, std::string>> array;  // the letter row: text, fill
    std::vector<std::pair<std::string, std::string>> taken;  // text, fill; header left out
    bool has_taken = false;
};

// The text and fill of every cell of row `row` of the table `id`, in order.
std::vector<std::pair<std::string, std::string>> cells_of(const read_picture& graph,
                                                          const std::string& id, std::size_t row) {
    std::vector<std::pair<std::string, std::string>> cells;
    const auto node = graph.nodes.find(id);
    if (node == graph.nodes.end() || node->second.box || row >= node->second.rows.size()) {
        return cells;
    }
    for (const read_cell& cell : node->second.rows[row]) {
        cells.emplace_back(cell.text, cell.fill);
    }
    return cells;
}

// The fill of box `id`; empty when there is no such box.
std::string fill_of_box(const read_picture& graph, const std::string& id) {
    const auto node = graph.nodes.find(id);
    if (node == graph.nodes.end() || !node->second.box) {
        return "";
    }
    return node->second.rows.at(0).at(0).fill;
}

heap_picture read_heap(const picture& shown) {
    heap_picture read;
    read.graph = read_dot(shown.dot);
    for (std::size_t k = 1; read.graph.nodes.contains(numbered("p", k)); ++k) {
        const std::string text = read.graph.texts_of(numbered("p", k)).at(0);
        EXPECT_EQ(text.substr(1), numbered("\n", k)) << "the box of position " << k;
        read.letters += text.at(0);
        read.box_fills.push_back(fill_of_box(read.graph, numbered("p", k)));
    }
    // Two rows of equal width: "position" and the numbers, "letter" and the letters.
    const auto numbers = cells_of(read.graph, "array", 0);
    const auto array = cells_of(read.graph, "array", 1);
    EXPECT_EQ(numbers.size(), array.size());
    EXPECT_EQ(array.at(0).first, "letter");
    read.array.assign(array.begin() + 1, array.end());
    read.has_taken = read.graph.nodes.contains("taken");
    if (read.has_taken) {
        const auto taken = cells_of(read.graph, "taken", 0);
        EXPECT_EQ(taken.at(0).first, "taken out");
        read.taken.assign(taken.begin() + 1, taken.end());
    }
    return read;
}

// The positions the placed letter went through, in order, read from its arrows: the
// first is where no arrow ends; a letter that did not move has the one marked box.
std::vector<std::size_t> way_of(const heap_picture& read, const std::string& kind) {
    std::set<std::string> starts;
    std::set<std::string> ends;
    for (const read_edge& edge : read.graph.edges) {
        if (edge.kind == kind) {
            starts.insert(edge.from);
            ends.insert(edge.to);
        }
    }
    std::vector<std::string> ids;
    for (const std::string& start : starts) {
        if (!ends.contains(start)) {
            ids.push_back(start);
            const std::vector<std::string> walked = read.graph.walk(start, kind);
            ids.insert(ids.end(), walked.begin(), walked.end());
        }
    }
    if (ids.empty()) {
        for (std::size_t k = 0; k < read.box_fills.size(); ++k) {
            if (read.box_fills[k] == fill_colour(ink::marked)) {
                ids.push_back(numbered("p", k + 1));
            }
        }
    }
    std::vector<std::size_t> way;
    way.reserve(ids.size());
    for (const std::string& id : ids) {
        way.push_back(std::stoul(id.substr(1)));
    }
    return way;
}

const std::string less_or_equal = "\xE2\x89\xA4";
const std::string greater_or_equal = "\xE2\x89\xA5";

// The pieces one after the other.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

// A link of the tree, plain or labelled with the comparison that stopped a letter.
bool is_link(const read_edge& edge) {
    return edge.kind == "child" || edge.kind == "child stop";
}

// The position of a box of the tree, "p12" -> 12.
std::size_t position_of(const std::string& id) {
    return std::stoul(id.substr(1));
}

// What a sink's comparison at a parent says of its children, `smaller` being the
// position of the child it picked: "c = c, the left child", "b < c, the smaller
// child" or "c, the only child", from the letters the picture shows (children keep
// their letters, but for the one the sinking letter changed places with, whose letter
// `letter` then stands a level up).
std::string children_said(const heap_picture& read, std::size_t smaller, char letter) {
    const std::size_t other = smaller ^ 1U;
    std::string said(1, letter);
    if (other > read.letters.size()) {
        return said + ", the only child";
    }
    const char other_letter = read.letters.at(other - 1);
    if (other_letter == letter) {
        EXPECT_EQ(smaller % 2, 0U) << "of two equal children the left one is taken";
        return said + " = " + std::string(1, other_letter) + ", the left child";
    }
    return said + " < " + std::string(1, other_letter) + ", the smaller child";
}

struct heap_case {
    const char* name;
    std::string contents;
    std::string letters;  // the letters of the file, in file order
    bool distinct;        // no letter twice
};

class HeapPictures : public testing::TestWithParam<heap_case> {};

// One picture for every insertion and every removal; each tree holds the step's letters
// in heap order, no child less than its parent; the removals come smallest first.
TEST_P(HeapPictures, KeepHeapOrderOnePictureAStep) {
    const heap_case& c = GetParam();
    const picture_album album = drawn_from(c.contents).album;
    const std::size_t letters = c.letters.size();
    ASSERT_EQ(album.size(), 2 * letters);
    std::string removed;
    for (std::size_t step = 0; step < album.size(); ++step) {
        SCOPED_TRACE(album[step].caption);
        const heap_picture read = read_heap(album[step]);
        const std::size_t size = step < letters ? step + 1 : 2 * letters - step - 1;
        EXPECT_EQ(read.letters.size(), size);
        for (const read_edge& edge : read.graph.edges) {
            if (is_link(edge)) {
                EXPECT_LE(read.graph.texts_of(edge.from).at(0).at(0),
                          read.graph.texts_of(edge.to).at(0).at(0))
                    << edge.from << " -> " << edge.to;
            }
        }
        if (step >= letters) {
            const std::string& caption = album[step].caption;
            const std::size_t at = caption.find("removed ");
            ASSERT_NE(at, std::string::npos);
            removed += caption.at(at + 8);
        } else {
            EXPECT_NE(album[step].caption.find(std::string("inserted ") + c.letters[step]),
                      std::string::npos);
        }
    }
    std::string sorted = c.letters;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(removed, sorted);
}

// The letter marked, in the tree and in the array, is the one the step placed: the
// letter inserted, or the letter that stood last before the removal. It is the only
// one marked, and a heap left empty marks none.
TEST_P(HeapPictures, MarkTheLetterPlaced) {
    const heap_case& c = GetParam();
    const picture_album album = drawn_from(c.contents).album;
    std::string before;  // the letters of the picture before
    for (std::size_t step = 0; step < album.size(); ++step) {
        SCOPED_TRACE(album[step].caption);
        const heap_picture read = read_heap(album[step]);
        const bool insertion = step < c.letters.size();
        std::string marked_boxes;
        std::string marked_cells;
        for (std::size_t k = 0; k < read.letters.size(); ++k) {
            if (read.box_fills[k] == fill_colour(ink::marked)) {
                marked_boxes += read.letters[k];
            }
            if (read.array.at(k).second == fill_colour(ink::marked)) {
                marked_cells += read.array[k].first;
            }
        }
        std::string placed;
        if (insertion) {
            placed = c.letters[step];
        } else if (!read.letters.empty()) {
            placed = before.back();
        }
        EXPECT_EQ(marked_boxes, placed);
        EXPECT_EQ(marked_cells, placed);
        const std::vector<std::size_t> way = way_of(read, insertion ? "rise" : "sink");
        if (!placed.empty()) {
            ASSERT_FALSE(way.empty());
            EXPECT_EQ(read.letters.at(way.back() - 1), placed.at(0));
        }
        before = read.letters;
    }
}

// The way drawn is the placed letter's: a rise goes from the new last position up, a
// parent at a time, a sink from the top down, a child at a time; no letter off it
// changed, and the box and cell of every letter on it are filled. When the letters are
// distinct, the way is exactly the positions whose letter changed.
TEST_P(HeapPictures, DrawTheWayThroughThePositionsThatChanged) {
    const heap_case& c = GetParam();
    const picture_album album = drawn_from(c.contents).album;
    std::string before;
    for (std::size_t step = 0; step < album.size(); ++step) {
        SCOPED_TRACE(album[step].caption);
        const heap_picture read = read_heap(album[step]);
        const bool insertion = step < c.letters.size();
        const std::vector<std::size_t> way = way_of(read, insertion ? "rise" : "sink");
        if (read.letters.empty()) {
            EXPECT_TRUE(way.empty());
        } else {
            ASSERT_FALSE(way.empty());
            EXPECT_EQ(way.front(), insertion ? read.letters.size() : 1U);
        }
        for (std::size_t k = 1; k < way.size(); ++k) {
            EXPECT_EQ(insertion ? way[k - 1] / 2 : way[k - 1], insertion ? way[k] : way[k] / 2)
                << "one level a step, at exchange " << k;
        }
        // A link the letter went along is drawn once, by its arrow.
        for (const read_edge& edge : read.graph.edges) {
            if (is_link(edge) && edge.shown) {
                const std::size_t child = std::stoul(edge.to.substr(1));
                const auto at = std::find(way.begin(), way.end(), child);
                const bool exchanged =
                    at != way.end() && ((at != way.begin() && *(at - 1) == child / 2) ||
                                        (at + 1 != way.end() && *(at + 1) == child / 2));
                EXPECT_FALSE(exchanged) << "the link to position " << child << " drawn twice";
            }
        }
        std::set<std::size_t> changed;
        for (std::size_t k = 1; k <= read.letters.size(); ++k) {
            if (k > before.size() || before[k - 1] != read.letters[k - 1]) {
                changed.insert(k);
            }
        }
        const std::set<std::size_t> on_way(way.begin(), way.end());
        EXPECT_EQ(on_way.size(), way.size()) << "no position twice";
        EXPECT_TRUE(std::includes(on_way.begin(), on_way.end(), changed.begin(), changed.end()));
        if (c.distinct) {
            EXPECT_EQ(on_way, changed);
        }
        for (std::size_t k = 1; k <= read.letters.size(); ++k) {
            const bool filled = read.box_fills[k - 1] != fill_colour(ink::plain);
            EXPECT_EQ(filled, on_way.contains(k)) << "the box of position " << k;
            EXPECT_EQ(read.array.at(k - 1).second, read.box_fills[k - 1])
                << "the cell of position " << k;
        }
        before = read.letters;
    }
}

// Every comparison of the step is labelled, numbered in order, with the letters it
// compared and what came of it, as the letters the picture shows say it must be: each
// exchange on its arrow ("2: a < c: a up"; while sinking, first the children's
// comparison, then "d > c: d down"), and the comparison that stopped the letter on the
// link where it stopped ("3: c ≥ c: c stays"), there exactly when the letter
// stopped below the top (a rise) or above a child (a sink). Every other link shown
// carries the heap order it keeps.
TEST_P(HeapPictures, LabelEachComparisonWithItsLetters) {
    const heap_case& c = GetParam();
    const picture_album album = drawn_from(c.contents).album;
    for (std::size_t step = 0; step < album.size(); ++step) {
        SCOPED_TRACE(album[step].caption);
        const heap_picture read = read_heap(album[step]);
        const bool rising = step < c.letters.size();
        const std::size_t size = read.letters.size();
        const auto letter_at = [&](std::size_t k) {
            return std::string(1, read.letters.at(k - 1));
        };
        std::vector<read_edge> arrows;
        std::vector<read_edge> stops;
        for (const read_edge& edge : read.graph.edges) {
            if (edge.kind == "rise" || edge.kind == "sink") {
                EXPECT_EQ(edge.kind, rising ? "rise" : "sink");
                arrows.push_back(edge);
            } else if (edge.kind == "child stop") {
                stops.push_back(edge);
            } else if (edge.kind == "child" && edge.shown) {
                EXPECT_EQ(edge.label, less_or_equal) << edge.from << " -> " << edge.to;
            }
        }
        const std::vector<std::size_t> way = way_of(read, rising ? "rise" : "sink");
        if (way.empty()) {
            EXPECT_TRUE(arrows.empty());
            EXPECT_TRUE(stops.empty());
            continue;
        }
        const std::string placed = letter_at(way.back());
        ASSERT_EQ(arrows.size(), way.size() - 1);
        for (std::size_t k = 0; k < arrows.size(); ++k) {
            EXPECT_EQ(position_of(arrows[k].from), way[k]);
            EXPECT_EQ(position_of(arrows[k].to), way[k + 1]);
            // The letter it changed places with stands where the placed letter stood.
            const std::string other = letter_at(way[k]);
            std::string expected = numbered("", k + 1) + ": ";
            if (rising) {
                expected += joined({placed, " < ", other, ": ", placed, " up"});
            } else {
                expected += joined({children_said(read, way[k + 1], other.at(0)), "\n", placed,
                                    " > ", other, ": ", placed, " down"});
            }
            EXPECT_EQ(arrows[k].label, expected);
        }
        const std::size_t rest = way.back();
        const bool stopped = rising ? rest > 1 : 2 * rest <= size;
        ASSERT_EQ(stops.size(), stopped ? 1U : 0U);
        if (!stopped) {
            continue;
        }
        const std::string number = numbered("", way.size()) + ": ";
        EXPECT_EQ(stops[0].colour, line_colour(ink::second_list));
        if (rising) {
            EXPECT_EQ(stops[0].from, numbered("p", rest / 2));
            EXPECT_EQ(stops[0].to, numbered("p", rest));
            EXPECT_EQ(stops[0].label, joined({number, placed, " ", greater_or_equal, " ",
                                              letter_at(rest / 2), ": ", placed, " stays"}));
        } else {
            const std::size_t left = 2 * rest;
            const std::size_t right = left + 1 <= size ? left + 1 : left;
            const std::size_t smaller = letter_at(left) > letter_at(right) ? right : left;
            EXPECT_EQ(stops[0].from, numbered("p", rest));
            EXPECT_EQ(stops[0].to, numbered("p", smaller));
            EXPECT_EQ(stops[0].label,
                      joined({number, children_said(read, smaller, letter_at(smaller).at(0)), "\n",
                              placed, " ", less_or_equal, " ", letter_at(smaller), ": ", placed,
                              " stays"}));
        }
    }
}

// Beside the top stands the rule the heap keeps; after a removal, why the letter taken
// out was the smallest left, and which letter comes out next: the one at the top, the
// one the next removal takes out, pointed at by the note.
TEST_P(HeapPictures, NoteTheRuleAndWhyTheTopComesOutNext) {
    const heap_case& c = GetParam();
    const picture_album album = drawn_from(c.contents).album;
    for (std::size_t step = 0; step < album.size(); ++step) {
        SCOPED_TRACE(album[step].caption);
        const heap_picture read = read_heap(album[step]);
        ASSERT_EQ(read.graph.nodes.count("note"), 1U);
        const std::string note = read.graph.texts_of("note").at(0);
        const std::vector<read_edge> pointers = read.graph.edges_of("next_out");
        if (step < c.letters.size()) {
            EXPECT_EQ(note.rfind("heap order: each parent " + less_or_equal + " its children", 0),
                      0U)
                << note;
            EXPECT_TRUE(pointers.empty());
            continue;
        }
        ASSERT_TRUE(read.has_taken);
        const std::string out = read.taken.back().first;
        if (read.letters.empty()) {
            EXPECT_EQ(note, out + " was the last letter left;\nthe heap is empty");
            EXPECT_TRUE(pointers.empty());
            continue;
        }
        EXPECT_EQ(note.rfind(joined({out,
                                     " was the smallest left: it stood at the top,\nand each "
                                     "parent ",
                                     less_or_equal, " its children"}),
                             0),
                  0U)
            << note;
        for (const char left : read.letters) {
            EXPECT_LE(out.at(0), left);
        }
        const std::size_t at = note.find("Next out: ");
        ASSERT_NE(at, std::string::npos) << note;
        const char next_out = note.at(at + 10);
        EXPECT_EQ(next_out, read.letters.front());
        ASSERT_EQ(pointers.size(), 1U);
        EXPECT_EQ(pointers[0].from, "note");
        EXPECT_EQ(pointers[0].to, "p1");
        if (step + 1 < album.size()) {
            EXPECT_EQ(read_heap(album[step + 1]).taken.back().first, std::string(1, next_out));
        }
    }
}

// What is wrong with the answer of `asked`, a question of the run drawn in
// album[first, end), found from the pictures alone: empty when the answer is what the
// step of the picture after it does. A number is the position where the next step's
// placed letter comes to rest; a letter to pick, the one the next step takes out, or
// the one at the top after it; a why is checked by what it asks about.
std::string answer_fault(const picture_album& album, std::size_t first, std::size_t end,
                         const question& asked) {
    if (asked.after < first + 1 || asked.after >= end) {
        return "asked after no picture of its run that has a next";
    }
    for (const std::string* text : {&asked.text, &asked.answer, &asked.explanation}) {
        if (text->empty() || text->find_first_of("\t\n") != std::string::npos) {
            return "a text that is empty or more than one line";
        }
    }
    const heap_picture now = read_heap(album[asked.after - 1]);
    const heap_picture next = read_heap(album[asked.after]);
    const std::set<std::string> choices(asked.choices.begin(), asked.choices.end());
    if (choices.size() != asked.choices.size()) {
        return "a choice given twice";
    }
    if (!asked.choices.empty() && !choices.contains(asked.answer)) {
        return "the answer is none of the choices";
    }
    const auto number_after = [&](const std::string& words) -> std::string {
        const std::size_t at = asked.text.find(words);
        if (at == std::string::npos) {
            return {};
        }
        const std::size_t start = at + words.size();
        return asked.text.substr(start, asked.text.find_first_not_of("0123456789", start) - start);
    };
    if (asked.why) {
        if (asked.choices.size() < 2) {
            return "a why with fewer than two choices";
        }
        const std::string smallest = ", at the top, the smallest letter left?";
        if (const std::size_t at = asked.text.find(smallest); at != std::string::npos) {
            const std::string named = asked.text.substr(7, at - 7);  // after "Why is "
            if (now.letters.substr(0, 1) != named) {
                return "the letter asked about is not at the top";
            }
            if (!next.has_taken || next.taken.back().first != named) {
                return "the letter asked about is not the next one out";
            }
            // The reason is the order every link of the heap keeps.
            if (asked.answer.find("parent " + less_or_equal + " its children") ==
                std::string::npos) {
                return "the answer is not the heap order";
            }
            return {};
        }
        const std::string above = "Why does it not rise above the ";
        if (const std::size_t at = asked.text.find(above); at != std::string::npos) {
            const std::string letter = asked.text.substr(at + above.size(), 1);
            const std::string position = number_after(letter + " at position ");
            std::vector<read_edge> stops;
            for (const read_edge& edge : next.graph.edges) {
                if (edge.kind == "child stop") {
                    stops.push_back(edge);
                }
            }
            if (next.has_taken || stops.size() != 1 || stops[0].from != "p" + position ||
                stops[0].label.find(letter + " " + greater_or_equal + " " + letter) ==
                    std::string::npos) {
                return "the next letter does not stop below an equal one at " + position;
            }
            // The reason is the comparison that stopped it: not less, so no rise.
            if (asked.answer.find(letter + " is not less than " + letter) == std::string::npos) {
                return "the answer is not the comparison that stops the letter";
            }
            return {};
        }
        return "a why of a kind this test does not know";
    }
    if (asked.choices.empty()) {
        const std::vector<std::size_t> way = way_of(next, next.has_taken ? "sink" : "rise");
        if (way.empty()) {
            return "the next step places no letter";
        }
        if (std::to_string(way.back()) != asked.answer) {
            return "the next step's letter comes to rest at " + std::to_string(way.back());
        }
        const std::string start = next.has_taken ? number_after("moves from position ")
                                                 : number_after("goes in at position ");
        const std::string started = next.has_taken ? next.graph.texts_of("left").at(0).substr(6)
                                                   : std::to_string(way.front());
        if (start != started) {
            return "the letter starts at " + started + ", not at " + start;
        }
        return {};
    }
    const std::string top_after = ". Which letter stands at the top after it?";
    if (const std::size_t at = asked.text.find(top_after); at != std::string::npos) {
        // "The next removal takes out X. Which letter ...": X out, then the new top.
        const std::string named = asked.text.substr(at - 1, 1);
        if (!next.has_taken || next.taken.back().first != named) {
            return "the next step takes out another letter than " + named;
        }
        if (next.letters.substr(0, 1) != asked.answer) {
            return "after the next step " + next.letters.substr(0, 1) + " stands at the top";
        }
    } else if (!next.has_taken || next.taken.back().first != asked.answer) {
        return "the next step takes out another letter";
    }
    for (const std::string& choice : asked.choices) {
        if (choice.size() != 1 || now.letters.find(choice) == std::string::npos) {
            return "the choice " + choice + " is not in the heap";
        }
    }
    return {};
}

// The questions of a run: each answered right by the picture after it, which belongs
// to the same run; one a picture at most; a why in every run with a letter, and for
// two letters or more a position to type and a letter to pick.
TEST_P(HeapPictures, AskQuestionsThatTheNextPictureAnswers) {
    const heap_case& c = GetParam();
    const heap_run run = drawn_from(c.contents);
    std::set<std::size_t> asked_after;
    std::size_t whys = 0;
    std::size_t numbers = 0;
    std::size_t picks = 0;
    for (const question& asked : run.questions) {
        SCOPED_TRACE(asked.text);
        EXPECT_EQ(answer_fault(run.album, 0, run.album.size(), asked), "");
        EXPECT_TRUE(asked_after.insert(asked.after).second)
            << "two questions after " << asked.after;
        whys += asked.why ? 1U : 0U;
        numbers += !asked.why && asked.choices.empty() ? 1U : 0U;
        picks += !asked.why && !asked.choices.empty() ? 1U : 0U;
    }
    EXPECT_EQ(whys >= 1, !c.letters.empty());
    if (c.letters.size() >= 2) {
        EXPECT_GE(numbers, 1U);
        EXPECT_GE(picks, 1U);
    }
}

// Every edge joins boxes that the picture draws: on an empty heap the array leads to
// no position, and the position a removal left hangs below its parent.
TEST_P(HeapPictures, EdgesJoinDrawnNodes) {
    const heap_case& c = GetParam();
    const picture_album album = drawn_from(c.contents).album;
    for (std::size_t step = 0; step < album.size(); ++step) {
        SCOPED_TRACE(album[step].caption);
        const heap_picture read = read_heap(album[step]);
        for (const read_edge& edge : read.graph.edges) {
            EXPECT_EQ(read.graph.nodes.count(edge.from), 1U) << edge.from << " -> " << edge.to;
            EXPECT_EQ(read.graph.nodes.count(edge.to), 1U) << edge.from << " -> " << edge.to;
        }
        const bool removal = step >= c.letters.size();
        const std::vector<read_edge> left = [&] {
            std::vector<read_edge> found;
            for (const read_edge& edge : read.graph.edges) {
                if (edge.kind == "left") {
                    found.push_back(edge);
                }
            }
            return found;
        }();
        if (removal && !read.letters.empty()) {
            ASSERT_EQ(left.size(), 1U);
            const std::size_t gone = read.letters.size() + 1;
            EXPECT_EQ(left[0].from, numbered("p", gone / 2));
            EXPECT_EQ(read.graph.texts_of("left").at(0),
                      std::string(1, read.letters.at(way_of(read, "sink").back() - 1)) + "\nwas " +
                          std::to_string(gone));
        } else {
            EXPECT_TRUE(left.empty());
        }
    }
}

// The removals' pictures show the letters taken out so far: a row that grows by the
// letter each removal takes, its newest marked, in order from the smallest; the
// insertions' pictures have none.
TEST_P(HeapPictures, ShowTheTakenOutRowSortedAndGrowing) {
    const heap_case& c = GetParam();
    const picture_album album = drawn_from(c.contents).album;
    std::string taken_before;
    for (std::size_t step = 0; step < album.size(); ++step) {
        SCOPED_TRACE(album[step].caption);
        const heap_picture read = read_heap(album[step]);
        if (step < c.letters.size()) {
            EXPECT_FALSE(read.has_taken);
            continue;
        }
        ASSERT_TRUE(read.has_taken);
        std::string taken;
        for (std::size_t k = 0; k < read.taken.size(); ++k) {
            taken += read.taken[k].first;
            EXPECT_EQ(read.taken[k].second, k + 1 == read.taken.size() ? fill_colour(ink::marked)
                                                                       : fill_colour(ink::plain));
        }
        ASSERT_EQ(taken.size(), taken_before.size() + 1);
        EXPECT_EQ(taken.substr(0, taken_before.size()), taken_before);
        EXPECT_TRUE(std::is_sorted(taken.begin(), taken.end())) << taken;
        // Nothing taken out is less than a letter left in the heap.
        for (const char left : read.letters) {
            EXPECT_LE(taken.back(), left);
        }
        taken_before = taken;
    }
    std::string sorted = c.letters;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(taken_before, sorted);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HeapPictures, testing::Values(
    heap_case{"bundled_sample", "Heap 2 sort\n", "Heapsort", true},
    heap_case{"each_letter_rises_to_the_root", "zyxwvu", "zyxwvu", true},
    heap_case{"rises_part_of_the_way", "dcfa\nbe", "dcfabe", true},
    heap_case{"ties_and_capitals", "banana BAN", "bananaBAN", false},
    heap_case{"one_letter", "q", "q", true},
    heap_case{"no_letters", "1234 \xff\n", "", true}), case_name{});
// clang-format on

// The steps' pictures change with the file: a letter changed in the sample shows.
TEST(HeapPictures, FollowTheLettersOfTheFile) {
    const picture_album before = drawn_from("Heap").album;
    const picture_album after = drawn_from("Heat").album;
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(before[2].dot, after[2].dot);
    EXPECT_NE(before[3].dot, after[3].dot);
    EXPECT_NE(after[3].caption.find("inserted t"), std::string::npos);
}

// The whole trace of a run over `contents`, as the program prints it.
std::string trace_of(std::string_view contents) {
    field_reader::data_file file("CHARACTS.DAT", bytes_of(contents));
    letter_heap::min_heap heap(file);
    std::string report;
    program_entry::report out(report);
    while (const std::optional<letter_heap::step> taken = heap.next_step()) {
        letter_heap::print_step(out, heap, *taken);
    }
    return report;
}

program_pictures page_of(std::string_view sample, std::string_view example) {
    field_reader::data_file file("CHARACTS.DAT", bytes_of(sample));
    return draw_letter_heap(file, "sample", example);
}

// The page: the sample's run, whose pictures carry the program's report in order,
// then the example's run, which shows its data in every picture, has letters that
// rise, and carries its own report, each picture the trace line it shows.
TEST(LetterHeapPage, SampleRunThenTheExampleWithItsOwnReport) {
    const program_pictures page = page_of("Heap 2 sort\n", "dcca");
    EXPECT_TRUE(page.steps);
    ASSERT_EQ(page.album.size(), 16U + 8U);
    std::string printed;
    for (std::size_t k = 0; k < 16; ++k) {
        const std::string number = k < 8 ? numbered("letter ", k + 1) : numbered("removal ", k - 7);
        EXPECT_EQ(page.album[k].caption.rfind("sample, " + number + ":", 0), 0U)
            << page.album[k].caption;
        EXPECT_EQ(read_dot(page.album[k].dot).nodes.count("data"), 0U);
        printed += page.album[k].printed;
    }
    EXPECT_EQ(printed + page.printed_after, trace_of("Heap 2 sort\n"));
    ASSERT_EQ(page.examples.size(), 1U);
    const example_run& example = page.examples[0];
    EXPECT_EQ(example.title, "the letters d, c, c and a");
    EXPECT_EQ(example.first, 16U);
    // The example's trace, a line a step, as the manual gives it.
    const std::vector<std::string> example_lines = {
        "d:   1   d",     "c:   2   c d", "c:   3   c d c", "a:   4   a c c d",
        "a:   3   c d c", "c:   2   c d", "c:   1   d",     "d:   0  "};
    std::size_t rises = 0;
    std::string example_printed;
    for (std::size_t k = 16; k < page.album.size(); ++k) {
        const picture& shown = page.album[k];
        SCOPED_TRACE(shown.caption);
        const std::string number =
            k < 20 ? numbered("letter ", k - 15) : numbered("removal ", k - 19);
        EXPECT_EQ(shown.caption.rfind("dcca, " + number + ":", 0), 0U);
        const read_picture graph = read_dot(shown.dot);
        ASSERT_EQ(graph.nodes.count("data"), 1U);
        EXPECT_EQ(graph.texts_of("data").at(0), "CHARACTS.DAT holds: dcca");
        ASSERT_EQ(graph.nodes.count("line"), 1U);
        EXPECT_EQ(graph.texts_of("line").at(0), "the step prints: " + example_lines.at(k - 16));
        // The step's own lines, which the page marks beside the picture: the trace line
        // it shows, with the line ends the trace puts around it.
        std::string line = shown.printed;
        std::erase(line, '\n');
        EXPECT_EQ(line, example_lines.at(k - 16));
        example_printed += shown.printed;
        for (const read_edge& edge : graph.edges) {
            rises += edge.kind == "rise" ? 1U : 0U;
        }
    }
    EXPECT_EQ(example_printed + example.printed_after, trace_of("dcca"));
    // c rises above d, then a past d and c.
    EXPECT_EQ(rises, 3U);
}

// A reader's own data: the page draws that run alone, with no example.
TEST(LetterHeapPage, NoExampleWithoutOne) {
    const program_pictures page = page_of("dcca", "");
    EXPECT_EQ(page.album.size(), 8U);
    EXPECT_TRUE(page.examples.empty());
    EXPECT_FALSE(page.questions.empty());
}

// Where the runs of a page end: the program's own up to the first example, each
// example up to the next.
std::vector<std::pair<std::size_t, std::size_t>> runs_of(const program_pictures& page) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t first = 0;
    for (const example_run& example : page.examples) {
        runs.emplace_back(first, example.first);
        first = example.first;
    }
    runs.emplace_back(first, page.album.size());
    return runs;
}

// The run that holds the picture a question is asked after.
std::pair<std::size_t, std::size_t> run_of(const program_pictures& page, const question& asked) {
    for (const auto& run : runs_of(page)) {
        if (asked.after > run.first && asked.after <= run.second) {
            return run;
        }
    }
    return {0, 0};
}

struct asked_case {
    std::size_t after;
    bool why;
    std::string answer;
};

// The page's questions, both runs': each where it stands and what it answers, and
// each answer what the next picture shows; every run has its why.
TEST(LetterHeapPage, QuestionsOfBothRunsAnsweredByTheirNextPictures) {
    const program_pictures page = page_of("Heap 2 sort\n", "dcca");
    const std::string why_top = "Each parent " + less_or_equal +
                                " its children, so every letter is " + greater_or_equal +
                                " the one at the top.";
    // clang-format off
    const std::vector<asked_case> expected = {
        {7, false, "8"},    // t goes in at 8 and does not rise
        {8, false, "H"},    // the first out
        {9, false, "4"},    // r sinks from the top to 4
        {12, true, why_top},
        {13, false, "s"},   // r out, then s at the top
        {18, true, "A letter rises only while it is less than its parent's, and c is not "
                   "less than c."},
        {19, false, "1"},   // a rises to the top
        {20, false, "a"},
        {21, false, "1"},   // c stays at the top
        {22, true, why_top}};
    // clang-format on
    ASSERT_EQ(page.questions.size(), expected.size());
    std::size_t whys_in_example = 0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const question& asked = page.questions[k];
        SCOPED_TRACE(asked.text);
        EXPECT_EQ(asked.after, expected[k].after);
        EXPECT_EQ(asked.why, expected[k].why);
        EXPECT_EQ(asked.answer, expected[k].answer);
        const auto [first, end] = run_of(page, asked);
        EXPECT_EQ(answer_fault(page.album, first, end, asked), "");
        whys_in_example += asked.why && first == 16 ? 1U : 0U;
    }
    EXPECT_GE(whys_in_example, 1U);
}

// The check of the answers fails a wrong one: another choice, or the number one off,
// is caught by what the next picture shows, and so is a question asked one picture
// too early.
TEST(LetterHeapPage, AWrongAnswerIsCaught) {
    const program_pictures page = page_of("Heap 2 sort\n", "dcca");
    ASSERT_FALSE(page.questions.empty());
    for (const question& asked : page.questions) {
        SCOPED_TRACE(asked.text);
        const auto [first, end] = run_of(page, asked);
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
        EXPECT_NE(answer_fault(page.album, first, end, wrong), "");
        question early = asked;
        --early.after;
        if (!asked.why) {
            EXPECT_NE(answer_fault(page.album, first, end, early), "");
        }
    }
}

}  // namespace
