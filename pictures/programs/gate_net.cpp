// gate_net: the network, one record a gate.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"

program_pictures pictures_of_gate_net(const session_input& /*session*/) {
    return {draw_gate_network(), true};
}
