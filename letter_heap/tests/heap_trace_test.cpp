#include "letter_heap/heap_trace.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

using namespace letter_heap;

namespace {

// A comparison in short: "z@1 a@2 (b@3) down", the moving letter and its position,
// the letter it was compared with and its position, the other child in brackets when
// there was one, and "up", "down" or "stays".
std::string in_short(const heap_comparison& compared, bool rising) {
    std::string text;
    text += compared.letter;
    text += "@" + std::to_string(compared.at) + " ";
    text += compared.against_letter;
    text += "@" + std::to_string(compared.against);
    if (compared.other_child != 0) {
        text += " (";
        text += compared.other_letter;
        text += "@" + std::to_string(compared.other_child) + ")";
    }
    text += compared.exchanged ? (rising ? " up" : " down") : " stays";
    return text;
}

std::vector<std::string> in_short(const heap_comparisons& compared, bool rising) {
    std::vector<std::string> texts;
    for (const heap_comparison& each : compared) {
        texts.push_back(in_short(each, rising));
    }
    return texts;
}

struct sift_case {
    const char* name;
    std::string before;  // position 0 first, then positions 1 to last
    std::size_t first;
    std::size_t last;
    std::string after;
    heap_path passed;                   // the positions the sinking letter passed
    std::vector<std::string> compared;  // its comparisons, in_short
};

class SiftDown : public testing::TestWithParam<sift_case> {};

TEST_P(SiftDown, MovesToTheSmallerChildWhileStrictlyLess) {
    const sift_case& c = GetParam();
    // Exactly last + 1 positions, so a look past `last` is a fault the sanitizers see.
    std::vector<char> heap(c.before.begin(), c.before.end());
    ASSERT_EQ(heap.size(), c.last + 1);
    const heap_sift sift = sift_down(heap, c.first, c.last);
    EXPECT_EQ(sift.passed, c.passed);
    EXPECT_EQ(in_short(sift.compared, false), c.compared);
    EXPECT_EQ(std::string(heap.begin(), heap.end()), c.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SiftDown, testing::Values(
    sift_case{"empty_heap", ".", 1, 0, ".", {}, {}},
    // A position without children makes no comparison.
    sift_case{"single_letter", ".z", 1, 1, ".z", {1}, {}},
    sift_case{"equal_children_the_left_one_is_taken", ".baa", 1, 3, ".aba", {1, 2},
              {"b@1 a@2 (a@3) down"}},
    sift_case{"right_child_smaller", ".cba", 1, 3, ".abc", {1, 3}, {"c@1 a@3 (b@2) down"}},
    sift_case{"only_a_left_child", ".ba", 1, 2, ".ab", {1, 2}, {"b@1 a@2 down"}},
    // Below the stop the letters are out of order on purpose: a sift that went on past
    // an equal child would move the a up.
    sift_case{"equal_to_the_smaller_child_stays", ".bbca", 1, 4, ".bbca", {1},
              {"b@1 b@2 (c@3) stays"}},
    sift_case{"already_in_order", ".abc", 1, 3, ".abc", {1}, {"a@1 b@2 (c@3) stays"}},
    sift_case{"down_two_levels", ".zabcdef", 1, 7, ".acbzdef", {1, 2, 4},
              {"z@1 a@2 (b@3) down", "z@2 c@4 (d@5) down"}},
    // Stopped by its only child, one level down.
    sift_case{"stops_at_an_only_child", ".dabe", 1, 4, ".adbe", {1, 2},
              {"d@1 a@2 (b@3) down", "d@2 e@4 stays"}},
    sift_case{"from_a_position_below_the_root", ".azyxw", 2, 5, ".awyxz", {2, 5},
              {"z@2 w@5 (x@4) down"}},
    sift_case{"capital_is_less_than_small_letter", ".aZb", 1, 3, ".Zab", {1, 2},
              {"a@1 Z@2 (b@3) down"}},
    sift_case{"capital_in_the_right_child", ".bcA", 1, 3, ".Acb", {1, 3},
              {"b@1 A@3 (c@2) down"}}),
    case_name{});
// clang-format on

TEST(SiftDown, IgnoresPositionsPastTheLast) {
    std::vector<char> heap = {'.', 'c', 'b', 'a'};
    sift_down(heap, 1, 2);  // position 3 is not in the heap
    EXPECT_EQ(std::string(heap.begin(), heap.end()), ".bca");
    heap = {'.', 'z', 'a', 'b'};
    sift_down(heap, 1, 1);
    EXPECT_EQ(std::string(heap.begin(), heap.end()), ".zab");
}

// The whole trace of a run over `contents`, each step printed as it is taken.
std::string trace_of(const std::string& contents) {
    field_reader::data_file file("CHARACTS.DAT", bytes_of(contents));
    min_heap heap(file);
    std::string trace;
    program_entry::report out(trace);
    while (const std::optional<step> taken = heap.next_step()) {
        print_step(out, heap, *taken);
    }
    return trace;
}

// Every heap is its own: a heap made after a longer run, or while another is half
// built, starts empty and traces its own file alone.
TEST(HeapRun, EveryHeapStartsEmpty) {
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
    field_reader::data_file other_file("CHARACTS.DAT", bytes_of("zyx"));
    min_heap other(other_file);
    other.next_step();
    other.next_step();
    EXPECT_EQ(trace_of("banana"), banana);
    EXPECT_EQ(other.letters_in_heap(), 2U);
}

// A run taken a step at a time, as the program takes it: what each insertion and each
// removal gives back, and the line it prints.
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

// The comparisons of a sift agree with its way and with the heap before and after it:
// one an exchange along the way, each against the letter that stood there before the
// step, then, unless the letter reached the top (a rise) or a position without
// children (a sink), one that stopped it, against the letter that stands there after.
// `before` and `after` are the heap's positions, position 0 first; `size` the letters
// in the heap during the sift.
void expect_comparisons_follow_the_way(const heap_comparisons& compared, const heap_path& way,
                                       char letter, const std::string& before,
                                       const std::string& after, std::size_t size, bool rising) {
    if (way.empty()) {
        EXPECT_TRUE(compared.empty());
        return;
    }
    const std::size_t rest = way.back();
    const bool stopped = rising ? rest > 1 : rest <= size / 2;
    ASSERT_EQ(compared.size(), way.size() - 1 + (stopped ? 1 : 0));
    for (std::size_t k = 0; k < compared.size(); ++k) {
        SCOPED_TRACE(in_short(compared[k], rising));
        const heap_comparison& each = compared[k];
        EXPECT_EQ(each.at, way[k]);
        EXPECT_EQ(each.letter, letter);
        EXPECT_EQ(each.exchanged, k + 1 < way.size());
        const std::size_t against = k + 1 < way.size() ? way[k + 1]
                                    : rising           ? way[k] / 2
                                                       : each.against;
        EXPECT_EQ(each.against, against);
        if (rising) {
            EXPECT_EQ(each.other_child, 0U);
        } else {
            // The smaller of the children, the left one on a tie.
            EXPECT_EQ(each.against / 2, each.at);
            const std::size_t other = each.against ^ 1U;
            EXPECT_EQ(each.other_child, other <= size ? other : 0U);
            if (each.other_child != 0) {
                EXPECT_EQ(each.other_letter, after.at(each.other_child));
                EXPECT_TRUE(each.against % 2 == 0 ? each.against_letter <= each.other_letter
                                                  : each.against_letter < each.other_letter);
            }
        }
        // An exchange moved the letter met one level; the stop left it where it stood.
        EXPECT_EQ(each.against_letter, each.exchanged ? after.at(each.at) : after.at(each.against));
        if (rising && each.exchanged) {
            EXPECT_EQ(each.against_letter, before.at(each.against));
        }
        EXPECT_EQ(each.exchanged,
                  rising ? letter < each.against_letter : each.against_letter < letter);
    }
}
struct run_case {
    const char* name;
    std::string contents;
    std::vector<inserted_step> insertions;
    std::vector<removed_step> removals;
};

class HeapSteps : public testing::TestWithParam<run_case> {};

// The run is every insertion, the building's end, then every removal, and then
// nothing. Each step gives back the letter and the way it went, and moves no letter
// off that way; printed right after it, it gives its own trace line and nothing more;
// the steps printed together are the program's whole trace.
TEST_P(HeapSteps, GiveTheirLettersWaysAndLines) {
    const run_case& c = GetParam();
    field_reader::data_file file("CHARACTS.DAT", bytes_of(c.contents));
    min_heap heap(file);
    std::string written;
    // The heap as it stands, position 0 first.
    const auto positions = [&] {
        const std::span<const char> now = heap.heap_positions();
        return std::string(now.begin(), now.end());
    };
    // What the step just taken prints, and every position off `path` kept its letter.
    const auto check_step = [&](const std::string& before, const heap_path& path, const step& taken,
                                const std::string& line) {
        std::string text;
        program_entry::report out(text);
        print_step(out, heap, taken);
        EXPECT_EQ(text, line);
        written += text;
        const std::string after = positions();
        for (std::size_t k = 1; k < after.size() && k < before.size(); ++k) {
            if (std::find(path.begin(), path.end(), k) == path.end()) {
                EXPECT_EQ(after[k], before[k]) << "position " << k << " is off the way";
            }
        }
    };
    EXPECT_EQ(positions().size(), 1U);
    for (const inserted_step& expected : c.insertions) {
        SCOPED_TRACE(std::string("inserting ") + expected.letter);
        const std::string before = positions();
        const std::optional<step> taken = heap.next_step();
        ASSERT_TRUE(taken.has_value());
        const heap_insertion* got = std::get_if<heap_insertion>(&*taken);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->letter, expected.letter);
        EXPECT_EQ(got->rise, expected.rise);
        EXPECT_EQ(heap.letters_in_heap(), before.size());
        EXPECT_EQ(heap.heap_positions()[got->rise.back()], expected.letter);
        expect_comparisons_follow_the_way(got->compared, got->rise, got->letter, before,
                                          positions(), heap.letters_in_heap(), true);
        check_step(before, got->rise, *taken, expected.line);
    }
    {
        const std::string before = positions();
        const std::optional<step> taken = heap.next_step();
        ASSERT_TRUE(taken.has_value());
        EXPECT_TRUE(std::holds_alternative<heap_built>(*taken));
        check_step(before, {}, *taken, "\n\n");
        EXPECT_EQ(positions(), before);
    }
    for (const removed_step& expected : c.removals) {
        SCOPED_TRACE(std::string("removing ") + expected.letter);
        const std::string before = positions();
        const std::optional<step> taken = heap.next_step();
        ASSERT_TRUE(taken.has_value());
        const heap_removal* got = std::get_if<heap_removal>(&*taken);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->letter, expected.letter);
        EXPECT_EQ(got->moved_from, expected.moved_from);
        EXPECT_EQ(got->sink, expected.sink);
        EXPECT_EQ(heap.letters_in_heap(), before.size() - 2);
        if (!got->sink.empty()) {
            EXPECT_EQ(heap.heap_positions()[got->sink.back()], before.at(got->moved_from));
            expect_comparisons_follow_the_way(got->compared, got->sink, before.at(got->moved_from),
                                              before, positions(), heap.letters_in_heap(), false);
        } else {
            EXPECT_TRUE(got->compared.empty());
        }
        check_step(before, got->sink, *taken, expected.line);
    }
    EXPECT_FALSE(heap.next_step().has_value());
    EXPECT_FALSE(heap.next_step().has_value()) << "a run ended stays ended";
    EXPECT_EQ(heap.heap_positions().size(), 1U);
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
    run_case{"letters_among_other_bytes", "1 b\xff\n-A.",
             {{'b', {1}, "\nb:   1   b"},
              {'A', {2, 1}, "\nA:   2   A b"}},
             {{'A', 2, {1}, "A:   1   b\n"},
              {'b', 0, {}, "b:   0  \n"}}},
    run_case{"no_letters", "12 \n", {}, {}}), case_name{});
// clang-format on

}  // namespace
