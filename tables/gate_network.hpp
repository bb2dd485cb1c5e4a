// A linked description of a logic network: a list of gates, `gate_list`, each with a
// list of input signals and a list of output signals.
//
// Every list is built front-first: a new cell goes in front of its list and a new
// gate in front of the network, so a list reads in the reverse of the order its
// members were added. The network owns its records, taken from the heap one at a
// time, and frees them when it ends; texts are constant strings that the records point
// to, not copies.
//
// A network's run is a run of steps (next_step): first the changes that build it, each
// a gate or a cell put in front, then gate_net's report: the opening brace, one line a
// gate in list order, the closing brace. Each step returns a record and prints
// nothing; print_step writes its lines (the building has none).
#pragma once

#include "program_entry/report.hpp"

#include <cstddef>
#include <optional>
#include <span>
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

// What a change of the building makes: a new gate in front of gate_list, or a new cell
// in front of the input list or the output list of the gate in front.
enum class network_part { gate, input, output };

// One change of a network's building: its part and its text, the gate's kind or the
// signal's name.
struct network_change {
    network_part part;
    const char* text;
};

// What one change made: its part, the gate in front (the one made, or the one whose
// list took the cell) and the new cell, none for a gate.
struct network_built {
    network_part part;
    const gate_record* gate;
    const signal_cell* cell;
};

// The line "    {" that opens the listing.
struct network_opened {};

// One gate's line: the gate, whose lists it shows.
struct gate_listed {
    const gate_record* gate;
};

// The line "    }" that closes the listing.
struct network_closed {};

using network_step = std::variant<network_built, network_opened, gate_listed, network_closed>;

class gate_network {
public:
    // A network of no gates, and none to build.
    gate_network() = default;
    // A network of no gates yet, whose run first makes each of `building` in turn.
    // REQUIRES: `building` outlives the network, gives no cell before a gate, and holds
    // no text that is none.
    explicit gate_network(std::span<const network_change> building);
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

    // True once every change of the building is made.
    bool built() const { return part_ != part::building; }

    // The run's next step: each change of the building, then the opening, each gate
    // from gate_list along `next`, the closing; none after it.
    std::optional<network_step> next_step();

private:
    enum class part { building, opening, gates, closing, done };

    network_built make(const network_change& change);

    gate_record* gate_list_ = nullptr;
    std::span<const network_change> building_ = {};
    std::size_t next_change_ = 0;  // of the building
    part part_ = part::opening;
    const gate_record* next_gate_ = nullptr;  // the next gate to list
};

// The building of the set-reset latch, in order: the gate "nor", its output " z", its
// inputs " Q" then " S"; then in front of it the gate "nor", its output " Q", its
// inputs " z" then " R".
std::span<const network_change> latch_building();

// The set-reset latch of two "nor" gates, every change of latch_building made: first
// the gate with inputs " S", " Q" and output " z", then in front of it the gate with
// inputs " R", " z" and output " Q".
gate_network build_network();

// Writes a step's lines: nothing for a change of the building; the opening as
// "    {\n"; a gate as "    %s:  " with its
// name, each input followed by ", " or, after the last, "  >  ", each output followed
// by ", " or, after the last, ";\n"; the closing as "    }\n". The separators follow
// the members, so a gate without inputs has no "  >  " and a gate without outputs
// leaves its line open for what follows.
// REQUIRES: every gate has a name and every cell a text.
void print_step(program_entry::report& out, const network_step& step);

// The whole network between its braces, one gate a line: every step of `network`'s run
// printed as it comes (the building, if any is left, prints nothing).
void print_network(program_entry::report& out, gate_network& network);

}  // namespace tables
