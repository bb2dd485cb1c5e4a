#include "numeric/nested_polynomial.hpp"

#include <array>
#include <cassert>
#include <cstddef>

namespace {

constexpr std::int16_t degree = polynomial_degree;
constexpr std::int16_t last_point = 10;
constexpr double step = 0.1;  // distance between points

constexpr std::array<double, degree + 1> coefficients{1.0, 0.0, -8.0, 0.0, 8.0};

}  // namespace

double nested_value(double x, std::int16_t n) {
    assert(0 <= n && n <= degree);
    const double coefficient = coefficients[static_cast<std::size_t>(nested_position(n))];
    if (n == 0) {
        return coefficient;
    }
    // The recursion runs on the depth: the deeper level is multiplied by x first, then
    // this level's coefficient added, so the constant term comes in last.
    const auto deeper = static_cast<std::int16_t>(n - 1);
    return nested_value(x, deeper) * x + coefficient;
}

std::int16_t nested_position(std::int16_t n) {
    assert(0 <= n && n <= degree);
    return n == 0 ? degree : static_cast<std::int16_t>(degree - n);
}

double tabulation_point(std::int16_t k) {
    assert(0 <= k && k <= last_point);
    return static_cast<double>(k) * step;
}

double polynomial_coefficient(std::int16_t k) {
    assert(0 <= k && k <= degree);
    return coefficients[static_cast<std::size_t>(k)];
}

void tabulate_polynomial(std::FILE* out) {
    assert(out != nullptr);
    for (std::int16_t k = 0; k <= last_point; k = static_cast<std::int16_t>(k + 1)) {
        const double point = tabulation_point(k);
        std::fprintf(out, "%10.5f%10.5f\n", point, nested_value(point, degree));
    }
}
