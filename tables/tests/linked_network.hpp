// A gate network made for a test from a plain description: the gates in printing
// order, each with its input and output signals in printing order. The network is
// built as any is, front-first, so the description is added from its end.
#pragma once

#include "tables/gate_network.hpp"

#include <vector>

struct gate_description {
    const char* name;
    std::vector<const char*> inputs;
    std::vector<const char*> outputs;
};

inline tables::gate_network linked_network(const std::vector<gate_description>& gates) {
    tables::gate_network network;
    for (auto gate = gates.rbegin(); gate != gates.rend(); ++gate) {
        network.add_gate(gate->name);
        for (auto text = gate->inputs.rbegin(); text != gate->inputs.rend(); ++text) {
            network.add_input(*text);
        }
        for (auto text = gate->outputs.rbegin(); text != gate->outputs.rend(); ++text) {
            network.add_output(*text);
        }
    }
    return network;
}
