// gate_net: builds the linked description of a set-reset latch made of two "nor"
// gates and prints it, one gate a line, between braces (gate_network.hpp).
#include "program_entry/program_entry.hpp"
#include "tables/gate_network.hpp"

int main() {
    return program_entry::run_program("gate_net", [](program_entry::report& out) {
        tables::gate_network network = tables::build_network();
        tables::print_network(out, network);
    });
}
