// gate_net: the latch's network built a change at a time, then listed a gate a line,
// one picture a step.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"
#include "tables/gate_network.hpp"

namespace pictures {

program_pictures pictures_of_gate_net(const session_input& /*session*/) {
    tables::gate_network network(tables::latch_building());
    return draw_gate_network(network);
}

}  // namespace pictures
