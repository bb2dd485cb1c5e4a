// gate_net: builds the linked description of a set-reset latch made of two "nor"
// gates and prints it, one gate a line, between braces.
#include "program_entry/program_entry.hpp"
#include "tables/gate_network.hpp"

#include <cstdio>

int main() {
    return program_entry::run_program("gate_net", [](program_entry::report&) {
        build_network();
        print_network(stdout);
    });
}
