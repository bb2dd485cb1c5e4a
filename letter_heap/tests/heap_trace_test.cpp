#include "letter_heap/heap_trace.hpp"
#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct sift_case {
    const char* title;
    std::string before;  // position 0 first, then positions 1 to last
    std::size_t first;
    std::size_t last;
    std::string after;
    friend void PrintTo(const sift_case& c, std::ostream* out) { *out << c.title; }
};

class SiftDown : public testing::TestWithParam<sift_case> {};

TEST_P(SiftDown, MovesToTheSmallerChildWhileStrictlyLess) {
    const sift_case& c = GetParam();
    // Exactly last + 1 positions, so a look past `last` is a fault the sanitizers see.
    std::vector<char> heap(c.before.begin(), c.before.end());
    ASSERT_EQ(heap.size(), c.last + 1);
    sift_down(heap, c.first, c.last);
    EXPECT_EQ(std::string(heap.begin(), heap.end()), c.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SiftDown, testing::Values(
    sift_case{"empty heap", ".", 1, 0, "."},
    sift_case{"single letter", ".z", 1, 1, ".z"},
    sift_case{"equal children: the left one is taken", ".baa", 1, 3, ".aba"},
    sift_case{"right child smaller", ".cba", 1, 3, ".abc"},
    sift_case{"only a left child", ".ba", 1, 2, ".ab"},
    // Below the stop the letters are out of order on purpose: a sift that went on past
    // an equal child would move the a up.
    sift_case{"equal to the smaller child: stays", ".bbca", 1, 4, ".bbca"},
    sift_case{"already in order", ".abc", 1, 3, ".abc"},
    sift_case{"down two levels", ".zabcdef", 1, 7, ".acbzdef"},
    sift_case{"from a position below the root", ".azyxw", 2, 5, ".awyxz"},
    sift_case{"capital is less than small letter", ".aZb", 1, 3, ".Zab"},
    sift_case{"capital in the right child", ".bcA", 1, 3, ".Acb"}));
// clang-format on

TEST(SiftDown, IgnoresPositionsPastTheLast) {
    std::vector<char> heap = {'.', 'c', 'b', 'a'};
    sift_down(heap, 1, 2);  // position 3 is not in the heap
    EXPECT_EQ(std::string(heap.begin(), heap.end()), ".bca");
    heap = {'.', 'z', 'a', 'b'};
    sift_down(heap, 1, 1);
    EXPECT_EQ(std::string(heap.begin(), heap.end()), ".zab");
}

std::string trace_of(const std::string& contents) {
    const std::vector<unsigned char> bytes(contents.begin(), contents.end());
    data_file file("CHARACTS.DAT", bytes);
    return printed_text([&](std::FILE* out) { build_and_empty_heap(file, out); });
}

TEST(BuildAndEmptyHeap, StartsFromAnEmptyHeapOnEveryRun) {
    const std::string banana =
        "\nb:   1   b"
        "\na:   2   a b"
        "\nn:   3   a b n"
        "\na:   4   a a n b"
        "\nn:   5   a a n b n"
        "\na:   6   a a a b n n"
        "\n\n"
        "a:   5   a b a n n\n"
        "a:   4   a b n n\n"
        "a:   3   b n n\n"
        "b:   2   n n\n"
        "n:   1   n\n"
        "n:   0  \n";
    // A longer run first leaves a larger heap behind; the next run must not see it.
    trace_of("The quick brown fox jumps over the lazy dog.\n");
    EXPECT_EQ(trace_of("banana"), banana);
    EXPECT_EQ(trace_of("banana"), banana);
}

}  // namespace
