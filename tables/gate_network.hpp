// A linked description of a logic network: a list of gates, each with a list of
// input signals and a list of output signals.
//
// Every list is built front-first: a new cell goes in front of its list and a new
// gate in front of the network, so a list reads in the reverse of the order its
// members were added. Records are taken from the heap one at a time and never
// released; texts are constant strings that the records point to, not copies. The
// program's network is program-wide: build_network makes it and print_network prints
// it.
#pragma once

#include <cstdio>

struct signal_cell {
    const char* text = nullptr;  // the signal's name as printed, with a leading blank
    signal_cell* next = nullptr;
};

struct gate_record {
    const char* name = nullptr;  // the gate's kind
    signal_cell* inputs = nullptr;
    signal_cell* outputs = nullptr;
    gate_record* next = nullptr;
};

// Builds the set-reset latch of two "nor" gates and makes it the program's network:
// first the gate with inputs " S", " Q" and output " z", then in front of it the gate
// with inputs " R", " z" and output " Q".
void build_network();

// The first gate of the program's network; none before build_network. For code that
// walks the network itself.
const gate_record* program_network();

// Writes the program's network to `out`, as the overload below does.
// REQUIRES: out is open for writing.
void print_network(std::FILE* out);

// Writes the network that starts at `first_gate` (none for an empty network) to `out`
// between a line "    {" and a line "    }", one gate a line: name, inputs, "  >  ",
// outputs, ";". The separators follow the members, so a gate without inputs has no
// "  >  " and a gate without outputs leaves its line open for what follows.
// REQUIRES: out is open for writing; every gate has a name and every cell a text.
void print_network(std::FILE* out, const gate_record* first_gate);
