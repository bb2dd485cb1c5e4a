// The polynomial 8x^4 - 8x^2 + 1, evaluated by nested multiplication (Horner's rule)
// and tabulated from 0 to 1.
//
// Its five coefficients are fixed: position k holds the coefficient of x to the k,
// 1.0, 0.0, -8.0, 0.0, 8.0 for k = 0 to 4. Nothing here has state; every call gives
// the same result.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr std::int16_t polynomial_degree = 4;

// The nested form of depth `n` at `x`: the leading coefficient (position 4) when n is
// 0, otherwise nested_value(x, n - 1) * x plus the coefficient at position 4 - n. At
// depth 4 this is the polynomial's value.
// REQUIRES: 0 <= n <= 4.
double nested_value(double x, std::int16_t n);

// The position of the coefficient that depth `n` of the nested form takes in: 4 at
// depth 0, 4 - n below it, so the constant term comes in last, at depth 4.
// REQUIRES: 0 <= n <= 4.
std::int16_t nested_position(std::int16_t n);

// The coefficient of x to the k.
// REQUIRES: 0 <= k <= 4.
double polynomial_coefficient(std::int16_t k);

// Point number `k` of the table, k times 0.1, made from its number rather than by
// adding up steps, so the last point is exactly 1.0.
// REQUIRES: 0 <= k <= 10.
double tabulation_point(std::int16_t k);

// Writes the points 0.0, 0.1, ..., 1.0 to `out`, one line each ("%10.5f%10.5f\n")
// with the point and the polynomial's value there.
// REQUIRES: out is open for writing.
void tabulate_polynomial(std::FILE* out);
