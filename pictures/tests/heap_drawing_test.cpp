#include "pictures/heap_drawing.hpp"

#include <gtest/gtest.h>

#include "letter_heap/heap_trace.hpp"
#include "pictures/tests/dot_reading.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <algorithm>
#include <cstddef>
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
            if (edge.kind == "child") {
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
            if (edge.kind == "child" && edge.shown) {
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

// The page: the sample's run, whose pictures carry the program's report in order,
// then the example's, which shows its data in every picture, has letters that rise,
// and prints nothing into the report.
TEST(LetterHeapPage, SampleRunThenTheExampleWithItsData) {
    const std::string sample = "Heap 2 sort\n";
    field_reader::data_file file("CHARACTS.DAT", bytes_of(sample));
    const program_pictures page = draw_letter_heap(file, "sample", "dcca");
    EXPECT_TRUE(page.steps);
    ASSERT_EQ(page.album.size(), 16U + 8U);
    field_reader::data_file again("CHARACTS.DAT", bytes_of(sample));
    letter_heap::min_heap heap(again);
    std::string report;
    program_entry::report out(report);
    while (const std::optional<letter_heap::step> taken = heap.next_step()) {
        letter_heap::print_step(out, heap, *taken);
    }
    std::string printed;
    for (std::size_t k = 0; k < 16; ++k) {
        const std::string number = k < 8 ? numbered("letter ", k + 1) : numbered("removal ", k - 7);
        EXPECT_EQ(page.album[k].caption.rfind("sample, " + number + ":", 0), 0U)
            << page.album[k].caption;
        EXPECT_EQ(read_dot(page.album[k].dot).nodes.count("data"), 0U);
        printed += page.album[k].printed;
    }
    EXPECT_EQ(printed + page.printed_after, report);
    // The example's trace, a line a step, as the manual gives it.
    const std::vector<std::string> example_lines = {
        "d:   1   d",     "c:   2   c d", "c:   3   c d c", "a:   4   a c c d",
        "a:   3   c d c", "c:   2   c d", "c:   1   d",     "d:   0  "};
    std::size_t rises = 0;
    for (std::size_t k = 16; k < page.album.size(); ++k) {
        const picture& shown = page.album[k];
        SCOPED_TRACE(shown.caption);
        const std::string number =
            k < 20 ? numbered("letter ", k - 15) : numbered("removal ", k - 19);
        EXPECT_EQ(shown.caption.rfind("dcca, " + number + ":", 0), 0U);
        EXPECT_EQ(shown.printed, "");
        const read_picture graph = read_dot(shown.dot);
        ASSERT_EQ(graph.nodes.count("data"), 1U);
        EXPECT_EQ(graph.texts_of("data").at(0), "CHARACTS.DAT holds: dcca");
        ASSERT_EQ(graph.nodes.count("line"), 1U);
        EXPECT_EQ(graph.texts_of("line").at(0), "the step prints: " + example_lines.at(k - 16));
        for (const read_edge& edge : graph.edges) {
            rises += edge.kind == "rise" ? 1U : 0U;
        }
    }
    // c rises above d, then a past d and c.
    EXPECT_EQ(rises, 3U);
}

}  // namespace
