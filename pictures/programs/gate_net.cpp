// gate_net: the network the program builds, one view of its records.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"
#include "tables/gate_network.hpp"

namespace pictures {

program_pictures pictures_of_gate_net(const session_input& /*session*/) {
    tables::gate_network network = tables::build_network();
    return draw_gate_network(network);
}

}  // namespace pictures
