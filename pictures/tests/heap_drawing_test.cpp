#include "pictures/heap_drawing.hpp"

#include <gtest/gtest.h>

#include "pictures/tests/dot_reading.hpp"
#include "tests/bytes_of.hpp"
#include "tests/printed_text.hpp"

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace {

picture_album drawn_from(std::string_view contents) {
    data_file file("CHARACTS.DAT", bytes_of(contents));
    picture_album album;
    printed_text([&](std::FILE* out) { album = draw_letter_heap(file, out); });
    return album;
}

struct heap_case {
    const char* name;
    std::string contents;
    std::string letters;  // the letters of the file, in file order
    friend void PrintTo(const heap_case& c, std::ostream* out) { *out << c.name; }
};

class HeapPictures : public testing::TestWithParam<heap_case> {};

// One picture for every insertion and every removal; each tree holds the step's letters
// in heap order, no child less than its parent; the removals come smallest first.
TEST_P(HeapPictures, KeepHeapOrderOnePictureAStep) {
    const heap_case& c = GetParam();
    const picture_album album = drawn_from(c.contents);
    const std::size_t letters = c.letters.size();
    ASSERT_EQ(album.size(), 2 * letters);
    std::string removed;
    for (std::size_t step = 0; step < album.size(); ++step) {
        SCOPED_TRACE(album[step].caption);
        const read_graph graph = read_dot(album[step].dot);
        const std::size_t size = step < letters ? step + 1 : 2 * letters - step - 1;
        std::string held;
        for (const auto& [id, texts] : graph.nodes) {
            if (id != "array") {
                held += texts.at(0).at(0);
            }
        }
        EXPECT_EQ(held.size(), size);
        for (const read_edge& edge : graph.edges) {
            if (edge.kind == "child") {
                EXPECT_LE(graph.nodes.at(edge.from).at(0).at(0),
                          graph.nodes.at(edge.to).at(0).at(0))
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

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HeapPictures, testing::Values(
    heap_case{"bundled_sample", "Heap 2 sort\n", "Heapsort"},
    heap_case{"each_letter_rises_to_the_root", "zyxwvu", "zyxwvu"},
    heap_case{"ties_and_capitals", "banana BAN", "bananaBAN"},
    heap_case{"one_letter", "q", "q"},
    heap_case{"no_letters", "1234 \xff\n", ""}));
// clang-format on

// The steps' pictures change with the file: a letter changed in the sample shows.
TEST(HeapPictures, FollowTheLettersOfTheFile) {
    const picture_album before = drawn_from("Heap");
    const picture_album after = drawn_from("Heat");
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(before[2].dot, after[2].dot);
    EXPECT_NE(before[3].dot, after[3].dot);
    EXPECT_NE(after[3].caption.find("inserted t"), std::string::npos);
}

}  // namespace
