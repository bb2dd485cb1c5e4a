#include "numeric/nested_polynomial.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct nested_case {
    double x;
    std::int16_t n;
    double expected;
    friend void PrintTo(const nested_case& c, std::ostream* out) {
        *out << "nested_value(" << c.x << ", " << c.n << ")";
    }
};

class NestedValue : public testing::TestWithParam<nested_case> {
protected:
    void SetUp() override { set_coefficients(); }
};

// Every value here is exact in binary, so the results are compared for equality.
// The depths in between show that each level takes in the coefficient of the next
// lower power (positions 3, 2, 1, 0 in turn): with the coefficients taken in the
// other order the value at 2 would be -8 instead of 97.
TEST_P(NestedValue, TakesInOneCoefficientALevel) {
    const nested_case& c = GetParam();
    EXPECT_EQ(nested_value(c.x, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, NestedValue, testing::Values(
    // depth 0 is the leading coefficient whatever x is
    nested_case{0.0, 0, 8.0},
    nested_case{0.7, 0, 8.0},
    nested_case{-3.0, 0, 8.0},
    // 8x, 8x^2 - 8, 8x^3 - 8x, 8x^4 - 8x^2 + 1 at x = 2
    nested_case{2.0, 1, 16.0},
    nested_case{2.0, 2, 24.0},
    nested_case{2.0, 3, 48.0},
    nested_case{2.0, 4, 97.0},
    // the constant term at 0, the sum of all coefficients at 1
    nested_case{0.0, 4, 1.0},
    nested_case{1.0, 4, 1.0},
    nested_case{0.5, 4, -0.5},
    nested_case{-1.0, 4, 1.0}));

}  // namespace
