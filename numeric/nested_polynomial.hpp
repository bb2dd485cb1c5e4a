// The polynomial 8x^4 - 8x^2 + 1, evaluated by nested multiplication (Horner's rule)
// and tabulated at eleven points from 0 to 1.
//
// Its five coefficients are set when it is made: position k holds the coefficient of
// x to the k, 1.0, 0.0, -8.0, 0.0, 8.0 for k = 0 to 4. The table is a run of steps,
// one a point (next_step), each returning the point, the value there and the value of
// every depth of the nesting on the way; print_point writes its line.
#pragma once

#include "program_entry/report.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace numeric {

inline constexpr std::int16_t polynomial_degree = 4;
inline constexpr std::int16_t last_point_number = 10;

// The values of the nested form at one point, at each depth from 0 (the leading
// coefficient) to 4 (the polynomial's value).
using nested_levels = std::array<double, polynomial_degree + 1>;

// One point of the table: its number k, the point k times 0.1, the polynomial's value
// there, and the value each depth of the recursion returned on the way to it (`levels`
// at depth 4 is `value`).
struct tabulated_point {
    std::int16_t number;
    double x;
    double value;
    nested_levels levels;
};

class nested_polynomial {
public:
    // The polynomial with its coefficients set.
    nested_polynomial();

    // The nested form of depth `n` at `x`: the leading coefficient (position 4) when n
    // is 0, otherwise nested_value(x, n - 1) * x plus the coefficient at position
    // 4 - n. At depth 4 this is the polynomial's value.
    // REQUIRES: 0 <= n <= 4.
    double nested_value(double x, std::int16_t n) const;

    // The position of the coefficient that depth `n` of the nested form takes in: 4 at
    // depth 0, 4 - n below it, so the constant term comes in last, at depth 4.
    // REQUIRES: 0 <= n <= 4.
    static std::int16_t nested_position(std::int16_t n);

    // Position k holds the coefficient of x to the k.
    std::span<const double, polynomial_degree + 1> coefficients() const { return coefficients_; }

    // Point number `k` of the table, k times 0.1, made from its number rather than by
    // adding up steps, so the last point is exactly 1.0.
    // REQUIRES: 0 <= k <= 10.
    static double point(std::int16_t k);

    // The table's next point, from number 0 to number 10; none after the last.
    std::optional<tabulated_point> next_step();

private:
    // nested_value(x, n), each depth's value also written to `levels` when there is one.
    double nest(double x, std::int16_t n, nested_levels* levels) const;

    std::array<double, polynomial_degree + 1> coefficients_;
    std::int16_t point_number_ = 0;  // of the next point
};

// Writes the point's line, "%10.5f%10.5f\n" with the point and the value.
void print_point(program_entry::report& out, const tabulated_point& point);

}  // namespace numeric
