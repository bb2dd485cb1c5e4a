// A linked description of a logic network: a list of gates, `gate_list`, each with a
// list of input signals and a list of output signals.
//
// Every list is built front-first: a new cell goes in front of its list and a new
// gate in front of the network, so a list reads in the reverse of the order its
// members were added. The network owns its records, taken from the heap one at a
// time, and frees them when it ends; texts are constant strings that the records point
// to, not copies.
//
// gate_net's report is a run of steps (next_step): the opening brace, one line a
// gate in list order, the closing brace. Each step returns a record and prints
// nothing; print_step writes its lines.
#pragma once

#include "program_entry/report.hpp"

#include <optional>
#include <variant>

namespace tables {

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

// The line "    {" that opens the listing.
struct network_opened {};

// One gate's line: the gate, whose lists it shows.
struct gate_listed {
    const gate_record* gate;
};

// The line "    }" that closes the listing.
struct network_closed {};

using network_step = std::variant<network_opened, gate_listed, network_closed>;

class gate_network {
public:
    // A network of no gates.
    gate_network() = default;
    gate_network(gate_network&& other) noexcept;
    gate_network(const gate_network&) = delete;
    gate_network& operator=(const gate_network&) = delete;
    gate_network& operator=(gate_network&&) = delete;
    ~gate_network();

    // Puts a new gate of kind `name`, with both its lists empty, in front of the
    // network.
    // REQUIRES: name is not none and outlives the network.
    void add_gate(const char* name);

    // Puts a new cell with `text` in front of the input list, or of the output list, of
    // the first gate.
    // REQUIRES: the network has a gate; text is not none and outlives the network.
    void add_input(const char* text);
    void add_output(const char* text);

    // The first gate; none for a network of no gates.
    const gate_record* gate_list() const { return gate_list_; }

    // The run's next step: the opening, each gate from gate_list along `next`, the
    // closing; none after it.
    std::optional<network_step> next_step();

private:
    enum class part { opening, gates, closing, done };

    gate_record* gate_list_ = nullptr;
    part part_ = part::opening;
    const gate_record* next_gate_ = nullptr;  // the next gate to list
};

// The set-reset latch of two "nor" gates: first the gate with inputs " S", " Q" and
// output " z", then in front of it the gate with inputs " R", " z" and output " Q".
gate_network build_network();

// Writes a step's lines: the opening as "    {\n"; a gate as "    %s:  " with its
// name, each input followed by ", " or, after the last, "  >  ", each output followed
// by ", " or, after the last, ";\n"; the closing as "    }\n". The separators follow
// the members, so a gate without inputs has no "  >  " and a gate without outputs
// leaves its line open for what follows.
// REQUIRES: every gate has a name and every cell a text.
void print_step(program_entry::report& out, const network_step& step);

// The whole network between its braces, one gate a line: every step of `network`'s run
// printed as it comes.
void print_network(program_entry::report& out, gate_network& network);

}  // namespace tables
