// The polynomial 8x^4 - 8x^2 + 1, evaluated by nested multiplication written as a
// recursion on the degree.
//
// `coefficients` is program-wide: position k holds the coefficient of x to the k,
// positions 0 to 4. set_coefficients must run before nested_value is used.
#pragma once

#include <cstdint>

// Sets the five coefficients 1.0, 0.0, -8.0, 0.0, 8.0 (positions 0 to 4).
void set_coefficients();

// The nested form of depth `n` at `x`: the leading coefficient (position 4) when n is
// 0, otherwise nested_value(x, n - 1) * x plus the coefficient at position 4 - n. At
// depth 4 this is the polynomial's value. Requires 0 <= n <= 4; changes nothing.
double nested_value(double x, std::int16_t n);

// Prints the points 0.0, 0.1, ..., 1.0, one line each with the point and the value
// there.
void tabulate_polynomial();
