#include "tables/gate_network.hpp"

#include <cstdio>

namespace {

gate_record* gate_list = nullptr;  // the program's network, first gate first

// Puts a new cell with `text` in front of the list that starts at `list`.
void add_signal(signal_cell*& list, const char* text) {
    list = new signal_cell{text, list};
}

// Prints the cells of `list` in order, `separator` after each but the last and
// `terminator` after the last.
void print_signals(const signal_cell* list, const char* separator, const char* terminator) {
    for (const signal_cell* cell = list; cell != nullptr; cell = cell->next) {
        std::printf("%s", cell->text);
        std::printf("%s", cell->next != nullptr ? separator : terminator);
    }
}

}  // namespace

void build_network() {
    gate_list = new gate_record;
    gate_list->name = "nor";
    add_signal(gate_list->outputs, " z");
    add_signal(gate_list->inputs, " Q");
    add_signal(gate_list->inputs, " S");
    gate_list->next = nullptr;

    gate_record* const second_gate = new gate_record;
    second_gate->name = "nor";
    add_signal(second_gate->outputs, " Q");
    add_signal(second_gate->inputs, " z");
    add_signal(second_gate->inputs, " R");
    second_gate->next = gate_list;
    gate_list = second_gate;
}

void print_network() {
    print_network(gate_list);
}

void print_network(const gate_record* first_gate) {
    std::printf("    {\n");
    for (const gate_record* gate = first_gate; gate != nullptr; gate = gate->next) {
        std::printf("    %s:  ", gate->name);
        print_signals(gate->inputs, ", ", "  >  ");
        print_signals(gate->outputs, ", ", ";\n");
    }
    std::printf("    }\n");
}
