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
    if (n == 0) {
        return coefficients[degree];
    }
    // The recursion runs on the depth: the deeper level is multiplied by x first, then
    // this level's coefficient added, so the constant term comes in last.
    const auto deeper = static_cast<std::int16_t>(n - 1);
    return nested_value(x, deeper) * x + coefficients[static_cast<std::size_t>(degree - n)];
}

double polynomial_coefficient(std::int16_t k) {
    assert(0 <= k && k <= degree);
    return coefficients[static_cast<std::size_t>(k)];
}

void tabulate_polynomial(std::FILE* out) {
    assert(out != nullptr);
    for (std::int16_t k = 0; k <= last_point; k = static_cast<std::int16_t>(k + 1)) {
        // Each point comes from its number rather than by adding up steps, so the
        // last point is exactly 1.0.
        const double point = static_cast<double>(k) * step;
        std::fprintf(out, "%10.5f%10.5f\n", point, nested_value(point, degree));
    }
}
