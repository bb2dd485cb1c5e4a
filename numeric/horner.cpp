// horner: tabulates 8x^4 - 8x^2 + 1 at eleven points from 0 to 1, evaluating it by
// nested multiplication.
#include "program_entry/program_entry.hpp"
#include "numeric/nested_polynomial.hpp"

#include <cstdio>

int main() {
    return program_entry::run_program("horner",
                                      [](program_entry::report&) { tabulate_polynomial(stdout); });
}
