// horner: one view of the nesting of the polynomial, at the report's point number 5,
// x = 0.5.
#include "numeric/nested_polynomial.hpp"
#include "pictures/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_horner(const session_input& /*session*/) {
    numeric::nested_polynomial polynomial;
    return draw_nesting(polynomial, numeric::nested_polynomial::point(5));
}

}  // namespace pictures
