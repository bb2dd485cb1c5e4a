// horner: the nesting of the polynomial, evaluated at 0.5.
#include "pictures/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

program_pictures pictures_of_horner(const session_input& /*session*/) {
    return {draw_nesting(0.5), true};
}
