#include "numeric/nested_polynomial.hpp"

#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

using namespace numeric;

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
    const nested_polynomial polynomial;
    EXPECT_EQ(polynomial.nested_value(c.x, c.n), c.expected);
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
    nested_case{"depth_4_at_minus_1", -1.0, 4, 1.0}), case_name{});
// clang-format on

// horner's eleven values to the last bit. Every product and every sum is rounded on
// its own, as the source writes them; a build that fuses a * x + c into one
// multiply-add (GCC's habit on aarch64 and s390x) rounds once per level and gets the
// values at 0.3, 0.4, 0.6, 0.8 and 0.9 one to four units in the last place off, which
// the five decimals of the report do not show yet. The points are k * 0.1 as the
// report makes them (3 * 0.1 is one unit above the double nearest 0.3).
struct report_case {
    const char* name;
    double point;
    double expected;
    friend void PrintTo(const report_case& c, std::ostream* out) { *out << c.name; }
};

std::string hexadecimal(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%a", value);
    return text.data();
}

class ReportValue : public testing::TestWithParam<report_case> {};

TEST_P(ReportValue, HasTheSameBitsOnEveryMachine) {
    const report_case& c = GetParam();
    const double value = nested_polynomial().nested_value(c.point, 4);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.expected))
        << hexadecimal(value) << " where " << hexadecimal(c.expected) << " was expected";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Points, ReportValue, testing::Values(
    report_case{"at_0_0", 0x0p+0,               0x1p+0},
    report_case{"at_0_1", 0x1.999999999999ap-4, 0x1.d77318fc50481p-1},
    report_case{"at_0_2", 0x1.999999999999ap-3, 0x1.62b6ae7d566cfp-1},
    report_case{"at_0_3", 0x1.3333333333334p-2, 0x1.6113404ea4a8ap-2},
    report_case{"at_0_4", 0x1.999999999999ap-2, -0x1.3404ea4a8c16p-4},
    report_case{"at_0_5", 0x1p-1,               -0x1p-1},
    report_case{"at_0_6", 0x1.3333333333334p-1, -0x1.afb7e90ff9728p-1},
    report_case{"at_0_7", 0x1.6666666666667p-1, -0x1.ff972474538fp-1},
    report_case{"at_0_8", 0x1.999999999999ap-1, -0x1.afb7e90ff972p-1},
    report_case{"at_0_9", 0x1.ccccccccccccdp-1, -0x1.d97f62b6ae7c8p-3},
    report_case{"at_1_0", 0x1p+0,               0x1p+0}), case_name{});
// clang-format on

// Depth 0 takes in the leading coefficient, each deeper one the next lower power, so
// the constant term comes last; the points of the table come from their numbers.
TEST(NestedPosition, TakesTheCoefficientsFromTheLeadingOneDown) {
    const std::array<std::int16_t, 5> positions{4, 3, 2, 1, 0};
    for (std::int16_t n = 0; n <= polynomial_degree; ++n) {
        EXPECT_EQ(nested_polynomial::nested_position(n), positions[static_cast<std::size_t>(n)])
            << n;
    }
    const nested_polynomial polynomial;
    const std::array<double, 5> coefficients{1.0, 0.0, -8.0, 0.0, 8.0};
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        EXPECT_EQ(polynomial.coefficients()[k], coefficients[k]) << k;
    }
    EXPECT_EQ(nested_polynomial::point(0), 0.0);
    EXPECT_EQ(nested_polynomial::point(5), 0.5);
    EXPECT_EQ(nested_polynomial::point(10), 1.0);
    EXPECT_EQ(nested_polynomial::point(3), 3 * 0.1);
}

// The run: eleven points numbered 0 to 10, each made from its number and valued at
// depth 4, then none, and none again; each point's line has the point and the value
// in ten characters with five decimals.
TEST(Tabulation, TakesElevenPointsAndPrintsALineEach) {
    nested_polynomial polynomial;
    std::string text;
    program_entry::report out(text);
    std::int16_t expected_number = 0;
    while (const std::optional<tabulated_point> point = polynomial.next_step()) {
        ASSERT_LE(expected_number, last_point_number) << "more points than expected";
        EXPECT_EQ(point->number, expected_number);
        EXPECT_EQ(point->x, nested_polynomial::point(expected_number));
        EXPECT_EQ(point->value, polynomial.nested_value(point->x, polynomial_degree));
        // Each depth's value as the one recursion returned it, the deepest first.
        for (std::int16_t n = 0; n <= polynomial_degree; ++n) {
            EXPECT_EQ(point->levels[static_cast<std::size_t>(n)],
                      polynomial.nested_value(point->x, n))
                << "depth " << n << " at point " << point->number;
        }
        print_point(out, *point);
        ++expected_number;
    }
    EXPECT_EQ(expected_number, 11);
    EXPECT_FALSE(polynomial.next_step().has_value());
    constexpr std::size_t line = 21;
    ASSERT_EQ(text.size(), 11 * line);
    EXPECT_EQ(text.substr(0, line), "   0.00000   1.00000\n");
    EXPECT_EQ(text.substr(4 * line, line), "   0.40000  -0.07520\n");
    EXPECT_EQ(text.substr(text.size() - line), "   1.00000   1.00000\n");
}

// The levels of one point are the nesting worked out by hand: at 0.5, 8, then
// 8 * 0.5 + 0, 4 * 0.5 - 8, -6 * 0.5 + 0 and -3 * 0.5 + 1, all exact in binary.
TEST(Tabulation, GivesEveryDepthOfThePointsNesting) {
    nested_polynomial polynomial;
    std::optional<tabulated_point> point;
    for (int k = 0; k <= 5; ++k) {
        point = polynomial.next_step();
        ASSERT_TRUE(point.has_value());
    }
    EXPECT_EQ(point->x, 0.5);
    EXPECT_EQ(point->levels, (nested_levels{8.0, 4.0, -6.0, -3.0, -0.5}));
    EXPECT_EQ(point->value, -0.5);
}

}  // namespace
