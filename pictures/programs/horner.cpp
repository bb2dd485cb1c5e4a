// horner: the table of the polynomial, one picture a point, each with the nesting of
// the multiplications that gives its value.
#include "numeric/nested_polynomial.hpp"
#include "pictures/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_horner(const session_input& /*session*/) {
    numeric::nested_polynomial polynomial;
    return draw_nesting(polynomial);
}

}  // namespace pictures
