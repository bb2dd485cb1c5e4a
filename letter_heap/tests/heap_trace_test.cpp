#include "letter_heap/heap_trace.hpp"
#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

struct sift_case {
    const char* title;
    std::string before;  // position 0 first, then positions 1 to last
    std::size_t first;
    std::size_t last;
    std::string after;
    heap_path passed;  // the positions the sinking letter passed
    friend void PrintTo(const sift_case& c, std::ostream* out) { *out << c.title; }
};

class SiftDown : public testing::TestWithParam<sift_case> {};

TEST_P(SiftDown, MovesToTheSmallerChildWhileStrictlyLess) {
    const sift_case& c = GetParam();
    // Exactly last + 1 positions, so a look past `last` is a fault the sanitizers see.
    std::vector<char> heap(c.before.begin(), c.before.end());
    ASSERT_EQ(heap.size(), c.last + 1);
    EXPECT_EQ(sift_down(heap, c.first, c.last), c.passed);
    EXPECT_EQ(std::string(heap.begin(), heap.end()), c.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SiftDown, testing::Values(
    sift_case{"empty heap", ".", 1, 0, ".", {}},
    sift_case{"single letter", ".z", 1, 1, ".z", {1}},
    sift_case{"equal children: the left one is taken", ".baa", 1, 3, ".aba", {1, 2}},
    sift_case{"right child smaller", ".cba", 1, 3, ".abc", {1, 3}},
    sift_case{"only a left child", ".ba", 1, 2, ".ab", {1, 2}},
    // Below the stop the letters are out of order on purpose: a sift that went on past
    // an equal child would move the a up.
    sift_case{"equal to the smaller child: stays", ".bbca", 1, 4, ".bbca", {1}},
    sift_case{"already in order", ".abc", 1, 3, ".abc", {1}},
    sift_case{"down two levels", ".zabcdef", 1, 7, ".acbzdef", {1, 2, 4}},
    sift_case{"from a position below the root", ".azyxw", 2, 5, ".awyxz", {2, 5}},
    sift_case{"capital is less than small letter", ".aZb", 1, 3, ".Zab", {1, 2}},
    sift_case{"capital in the right child", ".bcA", 1, 3, ".Acb", {1, 3}}));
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
    field_reader::data_file file("CHARACTS.DAT", bytes);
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

// A run taken a step at a time, as the program takes it: what each insertion and each
// removal gives back, and the line it writes.
struct inserted_step {
    char letter;
    heap_path rise;
    std::string line;
};
struct removed_step {
    char letter;
    std::size_t moved_from;
    heap_path sink;
    std::string line;
};
struct run_case {
    const char* name;
    std::string contents;
    std::vector<inserted_step> insertions;
    std::vector<removed_step> removals;
    friend void PrintTo(const run_case& c, std::ostream* out) { *out << c.name; }
};

class HeapSteps : public testing::TestWithParam<run_case> {};

// Each step gives back the letter and the way it went, writes its own trace line and
// nothing more, and moves no letter off that way; the steps together write the
// program's whole trace.
TEST_P(HeapSteps, GiveTheirLettersWaysAndLines) {
    const run_case& c = GetParam();
    const std::vector<unsigned char> bytes(c.contents.begin(), c.contents.end());
    field_reader::data_file file("CHARACTS.DAT", bytes);
    const temporary_file stream(std::tmpfile());
    ASSERT_NE(stream, nullptr);
    std::FILE* out = stream.get();
    std::string written;
    // What the step just taken wrote, and every position off `path` kept its letter.
    const auto check_step = [&](const std::string& before, const heap_path& path,
                                const std::string& line) {
        const std::string text = contents_of(out);
        EXPECT_EQ(text.substr(written.size()), line);
        written = text;
        const std::span<const char> after = heap_positions();
        for (std::size_t k = 1; k < after.size() && k < before.size(); ++k) {
            if (std::find(path.begin(), path.end(), k) == path.end()) {
                EXPECT_EQ(after[k], before[k]) << "position " << k << " is off the way";
            }
        }
    };
    start_heap();
    for (const inserted_step& expected : c.insertions) {
        SCOPED_TRACE(std::string("inserting ") + expected.letter);
        const std::span<const char> now = heap_positions();
        const std::string before(now.begin(), now.end());
        const std::optional<heap_insertion> got = insert_next_letter(file, out);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->letter, expected.letter);
        EXPECT_EQ(got->rise, expected.rise);
        EXPECT_EQ(heap_positions()[got->rise.back()], expected.letter);
        check_step(before, got->rise, expected.line);
    }
    EXPECT_FALSE(insert_next_letter(file, out).has_value());
    check_step({}, {}, "\n\n");
    for (const removed_step& expected : c.removals) {
        SCOPED_TRACE(std::string("removing ") + expected.letter);
        const std::span<const char> now = heap_positions();
        const std::string before(now.begin(), now.end());
        const heap_removal got = remove_smallest(out);
        EXPECT_EQ(got.letter, expected.letter);
        EXPECT_EQ(got.moved_from, expected.moved_from);
        EXPECT_EQ(got.sink, expected.sink);
        if (!got.sink.empty()) {
            EXPECT_EQ(heap_positions()[got.sink.back()], before.at(got.moved_from));
        }
        check_step(before, got.sink, expected.line);
    }
    EXPECT_EQ(heap_positions().size(), 1U);
    EXPECT_EQ(written, trace_of(c.contents));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HeapSteps, testing::Values(
    // The example of the manual: c rises above d, the second c stays below the first, a
    // rises past d and then c; when a is taken out, d sinks below the left one of the
    // two equal c.
    run_case{"dcca", "dcca\n",
             {{'d', {1}, "\nd:   1   d"},
              {'c', {2, 1}, "\nc:   2   c d"},
              {'c', {3}, "\nc:   3   c d c"},
              {'a', {4, 2, 1}, "\na:   4   a c c d"}},
             {{'a', 4, {1, 2}, "a:   3   c d c\n"},
              {'c', 3, {1}, "c:   2   c d\n"},
              {'c', 2, {1}, "c:   1   d\n"},
              {'d', 0, {}, "d:   0  \n"}}},
    // The first removal meets two equal children and takes the left one, then goes on.
    run_case{"banana", "banana",
             {{'b', {1}, "\nb:   1   b"},
              {'a', {2, 1}, "\na:   2   a b"},
              {'n', {3}, "\nn:   3   a b n"},
              {'a', {4, 2}, "\na:   4   a a n b"},
              {'n', {5}, "\nn:   5   a a n b n"},
              {'a', {6, 3}, "\na:   6   a a a b n n"}},
             {{'a', 6, {1, 2, 4}, "a:   5   a b a n n\n"},
              {'a', 5, {1, 3}, "a:   4   a b n n\n"},
              {'a', 4, {1, 2}, "a:   3   b n n\n"},
              {'b', 3, {1}, "b:   2   n n\n"},
              {'n', 2, {1}, "n:   1   n\n"},
              {'n', 0, {}, "n:   0  \n"}}},
    // Every byte that is not a letter is read past, within one step.
    run_case{"letters among other bytes", "1 b\xff\n-A.",
             {{'b', {1}, "\nb:   1   b"},
              {'A', {2, 1}, "\nA:   2   A b"}},
             {{'A', 2, {1}, "A:   1   b\n"},
              {'b', 0, {}, "b:   0  \n"}}},
    run_case{"no letters", "12 \n", {}, {}}));
// clang-format on

}  // namespace
