/*
 * Evaluates a fixed polynomial of degree 4 by recursion on the nesting depth and deals out its
 * table one point a call. next_step turns the stored point number into x, runs nest once to full
 * depth and returns the record that print_point writes. Only the point number changes after
 * construction, so nested_value can be called between steps without disturbing the table.
 */
#include "numeric/nested_polynomial.hpp"

#include <cassert>

namespace numeric {

namespace {

constexpr std::int16_t degree = polynomial_degree;
constexpr double step = 0.1;  // distance between points

constexpr std::array<double, degree + 1> initial_coefficients{1.0, 0.0, -8.0, 0.0, 8.0};

}  // namespace

nested_polynomial::nested_polynomial() : coefficients_(initial_coefficients) {}

double nested_polynomial::nested_value(double x, std::int16_t n) const {
    return nest(x, n, nullptr);
}

// At x = 0.5 depths 0 to 4 return 8, 4, -6, -3 and -0.5, the last being the polynomial's value.
double nested_polynomial::nest(double x, std::int16_t n, nested_levels* levels) const {
    assert(0 <= n && n <= degree);
    const double coefficient = coefficients_[static_cast<std::size_t>(nested_position(n))];
    double value = coefficient;
    if (n > 0) {
        // The recursion runs on the depth: the deeper level is multiplied by x first,
        // then this level's coefficient added, so the constant term comes in last.
        const auto deeper = static_cast<std::int16_t>(n - 1);
        value = nest(x, deeper, levels) * x + coefficient;
    }
    // Each call stores its own depth after the deeper call has returned, so the levels fill from
    // depth 0 upward.
    if (levels != nullptr) {
        (*levels)[static_cast<std::size_t>(n)] = value;
    }
    return value;
}

std::int16_t nested_polynomial::nested_position(std::int16_t n) {
    assert(0 <= n && n <= degree);
    return n == 0 ? degree : static_cast<std::int16_t>(degree - n);
}

double nested_polynomial::point(std::int16_t k) {
    assert(0 <= k && k <= last_point_number);
    return static_cast<double>(k) * step;
}

std::optional<tabulated_point> nested_polynomial::next_step() {
    if (point_number_ > last_point_number) {
        return std::nullopt;
    }
    const std::int16_t k = point_number_;
    // After k = 10 the number rests at 11, so further calls keep returning nothing.
    point_number_ = static_cast<std::int16_t>(k + 1);
    const double x = point(k);
    tabulated_point taken{k, x, 0.0, {}};
    taken.value = nest(x, degree, &taken.levels);
    return taken;
}

void print_point(program_entry::report& out, const tabulated_point& point) {
    out.print("%10.5f%10.5f\n", point.x, point.value);
}

}  // namespace numeric
