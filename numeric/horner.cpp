// horner: tabulates 8x^4 - 8x^2 + 1 at eleven points from 0 to 1, evaluating it by
// nested multiplication (nested_polynomial.hpp).
#include "numeric/nested_polynomial.hpp"
#include "program_entry/program_entry.hpp"

int main() {
    return program_entry::run_program("horner", [](program_entry::report& out) {
        numeric::nested_polynomial polynomial;
        while (const auto point = polynomial.next_step()) {
            numeric::print_point(out, *point);
        }
    });
}
