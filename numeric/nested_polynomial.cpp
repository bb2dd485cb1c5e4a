#include "numeric/nested_polynomial.hpp"

#include <array>
#include <cstddef>
#include <cstdio>

namespace {

constexpr std::int16_t degree = 4;
constexpr std::int16_t last_point = 10;
constexpr double step = 0.1;  // distance between points

std::array<double, degree + 1> coefficients{};
double point = 0.0;        // the point in hand
double point_value = 0.0;  // the polynomial's value there

}  // namespace

void set_coefficients() {
    coefficients = {1.0, 0.0, -8.0, 0.0, 8.0};
}

double nested_value(double x, std::int16_t n) {
    if (n == 0) {
        return coefficients[degree];
    }
    // The deeper level is multiplied by x first, then this level's coefficient added.
    const auto deeper = static_cast<std::int16_t>(n - 1);
    return nested_value(x, deeper) * x + coefficients[static_cast<std::size_t>(degree - n)];
}

void tabulate_polynomial() {
    for (std::int16_t k = 0; k <= last_point; k = static_cast<std::int16_t>(k + 1)) {
        // Each point comes from its number rather than by adding up steps, so the
        // last point is exactly 1.0.
        point = static_cast<double>(k) * step;
        point_value = nested_value(point, degree);
        std::printf("%10.5f%10.5f\n", point, point_value);
    }
}
