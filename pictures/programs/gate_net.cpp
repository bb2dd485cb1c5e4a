// gate_net: the network, one record a gate.
#include "pictures/program_drawing.hpp"
#include "tables/table_drawing.hpp"

picture_album pictures_of_gate_net(const session_input& /*session*/) {
    return draw_gate_network();
}
