#include "numeric/nested_polynomial.hpp"

#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

struct nested_case {
    const char* name;
    double x;
    std::int16_t n;
    double expected;
    friend void PrintTo(const nested_case& c, std::ostream* out) { *out << c.name; }
};

class NestedValue : public testing::TestWithParam<nested_case> {};

// Every value here is exact in binary, so the results are compared for equality.
// The depths in between show that each level takes in the coefficient of the next
// lower power (positions 3, 2, 1, 0 in turn): with the coefficients taken in the
// other order the value at 2 would be -8 instead of 97.
TEST_P(NestedValue, TakesInOneCoefficientALevel) {
    const nested_case& c = GetParam();
    EXPECT_EQ(nested_value(c.x, c.n), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NestedValue, testing::Values(
    // depth 0 is the leading coefficient whatever x is
    nested_case{"depth_0_at_0", 0.0, 0, 8.0},
    nested_case{"depth_0_at_0_7", 0.7, 0, 8.0},
    nested_case{"depth_0_at_minus_3", -3.0, 0, 8.0},
    // 8x, 8x^2 - 8, 8x^3 - 8x, 8x^4 - 8x^2 + 1 at x = 2
    nested_case{"depth_1_at_2", 2.0, 1, 16.0},
    nested_case{"depth_2_at_2", 2.0, 2, 24.0},
    nested_case{"depth_3_at_2", 2.0, 3, 48.0},
    nested_case{"depth_4_at_2", 2.0, 4, 97.0},
    // the constant term at 0, the sum of all coefficients at 1
    nested_case{"depth_4_at_0", 0.0, 4, 1.0},
    nested_case{"depth_4_at_1", 1.0, 4, 1.0},
    nested_case{"depth_4_at_0_5", 0.5, 4, -0.5},
    nested_case{"depth_4_at_minus_1", -1.0, 4, 1.0}));
// clang-format on

// The table goes to the stream it is given: eleven lines, from the point 0 to the
// point 1, where the value is 1 at both ends.
TEST(TabulatePolynomial, WritesElevenPointsToTheGivenStream) {
    const std::string text = printed_text([](std::FILE* out) { tabulate_polynomial(out); });
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
    ASSERT_GE(text.size(), 21u);
    EXPECT_EQ(text.substr(0, 21), "   0.00000   1.00000\n");
    EXPECT_EQ(text.substr(text.size() - 21), "   1.00000   1.00000\n");
}

}  // namespace
