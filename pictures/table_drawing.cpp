#include "pictures/table_drawing.hpp"

#include "tables/array_sums.hpp"
#include "tables/gate_network.hpp"
#include "tables/pair_search.hpp"
#include "tables/window_slots.hpp"

#include <cstddef>
#include <string>

namespace {

// A signal's text in quotes, so that its leading blank shows.
std::string signal_text(const signal_cell& cell) {
    return std::string("\"") + cell.text + "\"";
}

// Draws the cells of `list` from the port `port` of gate `gate` and returns them in
// words.
std::string draw_signals(dot_graph& graph, const std::string& gate, const char* port,
                         const signal_cell* list, ink colour) {
    std::string words;
    end_point from{gate, port};
    int k = 0;
    for (const signal_cell* cell = list; cell != nullptr; cell = cell->next) {
        const std::string id = gate + "_" + port + std::to_string(++k);
        graph.table(id, {{{signal_text(*cell), "text", colour}, {"next", "next"}}});
        graph.edge(from, {id, "text"}, {.kind = "signal_next", .colour = colour});
        from = {id, "next"};
        words += (words.empty() ? "" : ", ") + signal_text(*cell);
    }
    graph.bare_text(gate + "_" + port + "_end", "none", colour);
    graph.edge(from, {gate + "_" + port + "_end"}, {.kind = "signal_next", .colour = colour});
    return words;
}

table_row truth_cells(const char* name, const truth_array& truths, const truth_array& first,
                      const truth_array& second) {
    table_row row{{name}};
    for (std::int16_t i = 1; i <= last_truth_index; ++i) {
        row.push_back({truths[static_cast<std::size_t>(i)] != 0 ? "TRUE" : "FALSE", "",
                       true_in_both(first, second, i) ? ink::marked : ink::plain});
    }
    return row;
}

table_row term_cells(const char* name, const term_array& terms, ink fill) {
    table_row row{{name}};
    for (std::int16_t i = 1; i <= last_term_index; ++i) {
        // cppcheck-suppress containerOutOfBounds ; a term_array has last_term_index + 1 entries
        row.push_back({std::to_string(terms[static_cast<std::size_t>(i)]), "", fill});
    }
    return row;
}

}  // namespace

picture_album draw_gate_network() {
    build_network();
    dot_graph graph(layout::across, "the gate records on their list, each with its signal cells");
    graph.bare_text("gate_list", "gate_list");
    end_point from{"gate_list"};
    std::string words = "The network's gates in list order:";
    int k = 0;
    for (const gate_record* gate = program_network(); gate != nullptr; gate = gate->next) {
        const std::string id = numbered("gate", ++k);
        graph.table(id, {{{gate->name, "name", ink::marked}},
                         {{"inputs", "inputs", ink::first_list}},
                         {{"outputs", "outputs", ink::second_list}},
                         {{"next", "next"}}});
        graph.edge(from, {id, "name"}, {.kind = "gate_next"});
        from = {id, "next"};
        words += numbered(" gate ", k) + ", " + gate->name + ", inputs " +
                 draw_signals(graph, id, "inputs", gate->inputs, ink::first_list) + ", outputs " +
                 draw_signals(graph, id, "outputs", gate->outputs, ink::second_list) + ";";
    }
    graph.bare_text("gate_end", "none");
    graph.edge(from, {"gate_end"}, {.kind = "gate_next"});
    words.back() = '.';
    return {graph.finish(words)};
}

picture_album draw_truth_pair() {
    const truth_array& first = program_first_array();
    const truth_array& second = program_second_array();
    const bool found = search_pair(first, second);
    std::string words = "Two arrays of five truth values; true in both at:";
    table_row indices{{"index"}};
    for (std::int16_t i = 1; i <= last_truth_index; ++i) {
        indices.push_back({std::to_string(i)});
        if (true_in_both(first, second, i)) {
            words += numbered(" index ", i);
        }
    }
    const std::string caption =
        std::string("some index true in both: ") + (found ? "TRUE" : "FALSE");
    dot_graph graph(layout::across, caption);
    graph.table("arrays", {indices, truth_cells("first", first, first, second),
                           truth_cells("second", second, first, second)});
    return {graph.finish(words + ". The verdict: " + (found ? "TRUE." : "FALSE."))};
}

picture_album draw_array_sums() {
    fill_terms();
    add_terms();
    dot_graph graph(layout::across, "sum i = first i + second i, for i = 1 to 5");
    table_row indices{{"index"}};
    std::string words = "The sums, index by index:";
    for (std::int16_t i = 1; i <= last_term_index; ++i) {
        const auto at = static_cast<std::size_t>(i);
        indices.push_back({std::to_string(i)});
        words += numbered(" ", first_terms()[at]) + " + " + std::to_string(second_terms()[at]) +
                 " = " + std::to_string(term_sums()[at]) + ";";
    }
    graph.table("arrays", {indices, term_cells("first", first_terms(), ink::first_list),
                           term_cells("second", second_terms(), ink::second_list),
                           term_cells("sum", term_sums(), ink::marked)});
    words.back() = '.';
    return {graph.finish(words)};
}

picture_album draw_window_slots() {
    dot_graph graph(layout::down, numbered("slot = (index − ", window_base) + ") & " +
                                      std::to_string(window_mask));
    table_row indices{{"index"}};
    table_row slots{{"window slot"}};
    for (int slot = 0; slot <= window_mask; ++slot) {
        slots.push_back({std::to_string(slot), numbered("s", slot), ink::marked});
    }
    std::string words = "Each index and its window slot:";
    for (std::int16_t k = 0; k < window_count; ++k) {
        const auto index = static_cast<std::int16_t>(window_base + k);
        indices.push_back({std::to_string(index), numbered("i", index)});
        words += numbered(" ", index) + " to " + std::to_string(window_slot(index)) + ";";
    }
    graph.table("indices", {indices});
    graph.table("window", {slots});
    for (std::int16_t k = 0; k < window_count; ++k) {
        const auto index = static_cast<std::int16_t>(window_base + k);
        graph.edge({"indices", numbered("i", index)}, {"window", numbered("s", window_slot(index))},
                   {.kind = "slot_of"});
    }
    words.back() = '.';
    return {graph.finish(words)};
}
