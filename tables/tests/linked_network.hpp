// Gate records linked for a test from a plain description: the gates in printing
// order, each with its input and output signals, the records living as long as the
// object.
#pragma once

#include "tables/gate_network.hpp"

#include <deque>
#include <vector>

struct gate_description {
    const char* name;
    std::vector<const char*> inputs;
    std::vector<const char*> outputs;
};

class linked_network {
public:
    explicit linked_network(const std::vector<gate_description>& gates) {
        gate_record* previous = nullptr;
        for (const gate_description& description : gates) {
            gate_record& gate = gates_.emplace_back();
            gate.name = description.name;
            gate.inputs = link_signals(description.inputs);
            gate.outputs = link_signals(description.outputs);
            (previous == nullptr ? first_ : previous->next) = &gate;
            previous = &gate;
        }
    }

    const gate_record* first() const { return first_; }

private:
    signal_cell* link_signals(const std::vector<const char*>& texts) {
        signal_cell* list = nullptr;
        for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
            list = &cells_.emplace_back(signal_cell{*text, list});
        }
        return list;
    }

    std::deque<gate_record> gates_;
    std::deque<signal_cell> cells_;
    gate_record* first_ = nullptr;
};
