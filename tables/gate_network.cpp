/*
 * Builds a network of gates as linked lists and then lists it, one step for each call of
 * next_step. The changes of a building go through make to the add methods; after them come the
 * opening, the gates along next and the closing. Adding, listing and freeing all start from
 * gate_list_, and a signal goes to whichever gate is in front, so a gate must be added before its
 * signals. The records returned point into the lists and are valid only while the gates exist.
 */
#include "tables/gate_network.hpp"

#include <cassert>

namespace tables {

namespace {

// Puts a new cell with `text` in front of the list that starts at `list`.
void add_signal(signal_cell*& list, const char* text) {
    assert(text != nullptr);
    // The old head is read into the new cell before the assignment replaces it; for an empty list
    // that makes next null, which marks the last cell.
    list = new signal_cell{text, list};
}

void free_signals(signal_cell* list) {
    while (list != nullptr) {
        // The link is read first because the cell is gone after the delete.
        signal_cell* const next = list->next;
        delete list;
        list = next;
    }
}

// Writes the cells of `list` in order, `separator` after each but the last and
// `terminator` after the last.
void print_signals(program_entry::report& out, const signal_cell* list, const char* separator,
                   const char* terminator) {
    for (const signal_cell* cell = list; cell != nullptr; cell = cell->next) {
        assert(cell->text != nullptr);
        out.print("%s", cell->text);
        // The inputs " R" and " z" with ", " and "  >  " come out as " R,  z  >  ", the second
        // blank after the comma being the text's own.
        out.print("%s", cell->next != nullptr ? separator : terminator);
    }
}

// The latch as gate_net builds it, the first gate first: each list front-first, so
// " S" goes in front of " Q" and " R" in front of " z".
constexpr network_change latch_changes[] = {
    {network_part::gate, "nor"}, {network_part::output, " z"}, {network_part::input, " Q"},
    {network_part::input, " S"}, {network_part::gate, "nor"},  {network_part::output, " Q"},
    {network_part::input, " z"}, {network_part::input, " R"}};

}  // namespace

// An empty building must start at the opening, because the building part reads
// building_[next_change_] without checking the size first.
gate_network::gate_network(std::span<const network_change> building)
    : building_(building), part_(building.empty() ? part::opening : part::building) {}

gate_network::gate_network(gate_network&& other) noexcept
    : gate_list_(other.gate_list_),
      building_(other.building_),
      next_change_(other.next_change_),
      part_(other.part_),
      next_gate_(other.next_gate_) {
    // The source gives up the gates, since otherwise both destructors would delete the same
    // records. Its run is reset too, so it is left as an empty network that lists as two braces.
    // The copied next_gate_ stays valid here because the records themselves do not move.
    other.gate_list_ = nullptr;
    other.building_ = {};
    other.next_change_ = 0;
    other.part_ = part::opening;
    other.next_gate_ = nullptr;
}

gate_network::~gate_network() {
    while (gate_list_ != nullptr) {
        gate_record* const next = gate_list_->next;
        // A gate holds only pointers to its signal cells, so both lists are freed while the gate
        // can still be read.
        free_signals(gate_list_->inputs);
        free_signals(gate_list_->outputs);
        delete gate_list_;
        gate_list_ = next;
    }
}

void gate_network::add_gate(const char* name) {
    assert(name != nullptr);
    gate_list_ = new gate_record{name, nullptr, nullptr, gate_list_};
}

void gate_network::add_input(const char* text) {
    assert(gate_list_ != nullptr);
    add_signal(gate_list_->inputs, text);
}

void gate_network::add_output(const char* text) {
    assert(gate_list_ != nullptr);
    add_signal(gate_list_->outputs, text);
}

network_built gate_network::make(const network_change& change) {
    switch (change.part) {
    case network_part::gate:
        add_gate(change.text);
        return {change.part, gate_list_, nullptr};
    case network_part::input:
        add_input(change.text);
        return {change.part, gate_list_, gate_list_->inputs};
    case network_part::output:
        break;
    }
    add_output(change.text);
    return {change.part, gate_list_, gate_list_->outputs};
}

std::optional<network_step> gate_network::next_step() {
    switch (part_) {
    case part::building: {
        const network_change& change = building_[next_change_];
        // The part changes in the same step as the last change, so built() turns true right after
        // it: for the latch's eight changes, after the eighth call.
        if (++next_change_ == building_.size()) {
            part_ = part::opening;
        }
        return make(change);
    }
    case part::opening:
        // The listing takes its start from the list as it stands now; a gate put in front after
        // this step is not listed. With no gates the closing follows directly.
        next_gate_ = gate_list_;
        part_ = next_gate_ != nullptr ? part::gates : part::closing;
        return network_opened{};
    case part::gates: {
        const gate_record* const gate = next_gate_;
        next_gate_ = gate->next;
        if (next_gate_ == nullptr) {
            part_ = part::closing;
        }
        return gate_listed{gate};
    }
    case part::closing:
        part_ = part::done;
        return network_closed{};
    case part::done:
        break;
    }
    return std::nullopt;
}

std::span<const network_change> latch_building() {
    return latch_changes;
}

gate_network build_network() {
    gate_network network(latch_building());
    // The loop stops before the opening step, so the returned network still has its whole listing
    // ahead of it.
    while (!network.built()) {
        network.next_step();
    }
    return network;
}

void print_step(program_entry::report& out, const network_step& step) {
    if (std::holds_alternative<network_built>(step)) {
        return;
    }
    if (const auto* listed = std::get_if<gate_listed>(&step)) {
        const gate_record& gate = *listed->gate;
        assert(gate.name != nullptr);
        out.print("    %s:  ", gate.name);
        print_signals(out, gate.inputs, ", ", "  >  ");
        print_signals(out, gate.outputs, ", ", ";\n");
    } else if (std::holds_alternative<network_opened>(step)) {
        out.print("    {\n");
    } else {
        out.print("    }\n");
    }
}

void print_network(program_entry::report& out, gate_network& network) {
    while (const std::optional<network_step> step = network.next_step()) {
        print_step(out, *step);
    }
}

}  // namespace tables
