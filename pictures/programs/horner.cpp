// horner: the nesting of the polynomial, evaluated at 0.5.
#include "numeric/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

picture_album pictures_of_horner(const session_input& /*session*/) {
    return draw_nesting(0.5);
}
