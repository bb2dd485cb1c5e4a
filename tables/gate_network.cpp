#include "tables/gate_network.hpp"

#include <cassert>
#include <initializer_list>

namespace {

// The program's network: build_network makes it, print_network(out) reads it.
gate_record* gate_list = nullptr;

// Puts a new cell with `text` in front of the list that starts at `list`.
// REQUIRES: text is not none.
void add_signal(signal_cell*& list, const char* text) {
    assert(text != nullptr);
    list = new signal_cell{text, list};
}

// Writes the cells of `list` in order, `separator` after each but the last and
// `terminator` after the last.
void print_signals(std::FILE* out, const signal_cell* list, const char* separator,
                   const char* terminator) {
    for (const signal_cell* cell = list; cell != nullptr; cell = cell->next) {
        std::fprintf(out, "%s", cell->text);
        std::fprintf(out, "%s", cell->next != nullptr ? separator : terminator);
    }
}

// True when every gate from `first_gate` on has a name and every cell a text. Only
// print_network's assert reads it, so a build without asserts leaves it unused.
[[maybe_unused]] bool texts_present(const gate_record* first_gate) {
    for (const gate_record* gate = first_gate; gate != nullptr; gate = gate->next) {
        if (gate->name == nullptr) {
            return false;
        }
        for (const signal_cell* list : {gate->inputs, gate->outputs}) {
            for (const signal_cell* cell = list; cell != nullptr; cell = cell->next) {
                if (cell->text == nullptr) {
                    return false;
                }
            }
        }
    }
    return true;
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

const gate_record* program_network() {
    return gate_list;
}

void print_network(std::FILE* out) {
    assert(out != nullptr);
    print_network(out, gate_list);
}

void print_network(std::FILE* out, const gate_record* first_gate) {
    assert(out != nullptr && texts_present(first_gate));
    std::fprintf(out, "    {\n");
    for (const gate_record* gate = first_gate; gate != nullptr; gate = gate->next) {
        std::fprintf(out, "    %s:  ", gate->name);
        print_signals(out, gate->inputs, ", ", "  >  ");
        print_signals(out, gate->outputs, ", ", ";\n");
    }
    std::fprintf(out, "    }\n");
}
