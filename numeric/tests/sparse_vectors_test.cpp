#include "numeric/sparse_vectors.hpp"

#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace numeric;

namespace {

struct step_seen {
    std::int16_t position_a;
    std::int16_t position_b;
    merge_move move;
    double inner_product;
};

struct merge_case {
    const char* name;
    std::vector<sparse_entry> a;
    std::vector<sparse_entry> b;
    std::vector<step_seen> steps;  // every step, in order, until the merge ends
    friend void PrintTo(const merge_case& c, std::ostream* out) { *out << c.name; }
};

class MergeStep : public testing::TestWithParam<merge_case> {};

// Each step gives the positions it compared, the cursors it moved and the sum after
// it, and leaves the cursors where the next step starts; the merge ends when either
// cursor passes the end of its array, and stays ended; inner_product is the sum after
// the last step. Every value is exact in binary but the program's, whose sums are
// compared as the product-first sum gives them.
TEST_P(MergeStep, ComparesMovesAndAddsOneStepAtATime) {
    const merge_case& c = GetParam();
    sparse_merge merge(c.a, c.b);
    EXPECT_EQ(merge.cursor_a(), 0);
    EXPECT_EQ(merge.cursor_b(), 0);
    EXPECT_EQ(merge.inner_product(), 0.0);
    std::size_t taken = 0;
    while (const auto done = merge.next_step()) {
        ASSERT_LT(taken, c.steps.size()) << "more steps than expected";
        const step_seen& expected = c.steps[taken];
        SCOPED_TRACE(taken + 1);
        EXPECT_EQ(done->position_a, expected.position_a);
        EXPECT_EQ(done->position_b, expected.position_b);
        EXPECT_EQ(done->move, expected.move);
        EXPECT_EQ(done->inner_product, expected.inner_product);
        EXPECT_EQ(merge.inner_product(), done->inner_product);
        EXPECT_EQ(merge.cursor_a(),
                  done->position_a + (done->move == merge_move::advance_b ? 0 : 1));
        EXPECT_EQ(merge.cursor_b(),
                  done->position_b + (done->move == merge_move::advance_a ? 0 : 1));
        ++taken;
    }
    EXPECT_EQ(taken, c.steps.size());
    EXPECT_FALSE(merge.next_step().has_value());
    const double last_sum = c.steps.empty() ? 0.0 : c.steps.back().inner_product;
    EXPECT_EQ(merge.inner_product(), last_sum);
    EXPECT_EQ(inner_product(c.a, c.b), last_sum);
}

constexpr double after_337 = -4.006 * -0.106 + 0.0;
constexpr double after_852 = 8.622 * 1.03 + after_337;

const sparse_vectors program_vectors;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MergeStep, testing::Values(
    // five steps; a's zero entry is the last compared, b's is never reached
    merge_case{"program_vectors",
               {program_vectors.vector_a.begin(), program_vectors.vector_a.end()},
               {program_vectors.vector_b.begin(), program_vectors.vector_b.end()},
               {{0, 0, merge_move::advance_a, 0.0}, {1, 0, merge_move::advance_b, 0.0},
                {1, 1, merge_move::advance_both, after_337},
                {2, 2, merge_move::advance_both, after_852},
                {3, 3, merge_move::advance_a, after_852}}},
    merge_case{"b_ends_first", {{2.0, 5}, {3.0, 9}, {}}, {{4.0, 5}, {}},
               {{0, 0, merge_move::advance_both, 8.0}, {1, 1, merge_move::advance_b, 8.0}}},
    // two zero entries meet: equal indices, a product of 0 added
    merge_case{"zero_entries_meet", {{-2.0, 3}, {}}, {{1.0, 1}, {0.5, 3}, {}},
               {{0, 0, merge_move::advance_b, 0.0}, {0, 1, merge_move::advance_both, -1.0},
                {1, 2, merge_move::advance_both, -1.0}}},
    merge_case{"an_empty_vector_takes_no_step", {}, {{1.0, 1}, {}}, {}}), case_name{});
// clang-format on

// The report's line, the sum in ten characters with five decimals.
TEST(PrintInnerProduct, WritesTheReportLine) {
    std::string text;
    program_entry::report out(text);
    print_inner_product(out, after_852);
    EXPECT_EQ(text, "Inner product =    9.30530\n");
    text.clear();
    print_inner_product(out, -1.0);
    EXPECT_EQ(text, "Inner product =   -1.00000\n");
}

}  // namespace
