#include "pictures/table_drawing.hpp"

#include "pictures/step_output.hpp"
#include "tables/array_sums.hpp"
#include "tables/window_slots.hpp"

#include <cstddef>
#include <string>

namespace pictures {

namespace {

// A signal's text in quotes, so that its leading blank shows.
std::string signal_text(const signal_cell& cell) {
    return std::string("\"") + cell.text + "\"";
}

// Draws the cells of `list` from the port `port` of gate `gate` and returns them in
// words.
std::string draw_signals(dot_graph& graph, const std::string& gate, const char* port,
                         const signal_cell* list) {
    std::string words;
    end_point from{gate, port};
    int k = 0;
    for (const signal_cell* cell = list; cell != nullptr; cell = cell->next) {
        const std::string id = gate + "_" + port + std::to_string(++k);
        graph.table(id, {{{signal_text(*cell), "text"}, {"next", "next"}}});
        graph.edge(from, {id, "text"}, {.kind = "signal_next"});
        from = {id, "next"};
        words += (words.empty() ? "" : ", ") + signal_text(*cell);
    }
    graph.bare_text(gate + "_" + port + "_end", "none");
    graph.edge(from, {gate + "_" + port + "_end"}, {.kind = "signal_next"});
    return words.empty() ? "none" : words;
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

// The three arrays of array_add as they stand, the rows `written` marked.
picture draw_term_arrays(const std::string& caption, bool terms_written, bool sums_written) {
    dot_graph graph(layout::across, caption);
    table_row indices{{"index i"}};
    std::string words = "The arrays, index by index (first, second, sum):";
    for (std::int16_t i = 1; i <= last_term_index; ++i) {
        const auto at = static_cast<std::size_t>(i);
        indices.push_back({std::to_string(i)});
        words += numbered(" ", i) + ": " + std::to_string(first_terms()[at]) + ", " +
                 std::to_string(second_terms()[at]) + ", " + std::to_string(term_sums()[at]) + ";";
    }
    const ink terms = terms_written ? ink::marked : ink::plain;
    graph.table("arrays", {indices, term_cells("first: i", first_terms(), terms),
                           term_cells("second: 5 - i + 1", second_terms(), terms),
                           term_cells("sum: first + second", term_sums(),
                                      sums_written ? ink::marked : ink::plain)});
    words.back() = '.';
    return graph.finish(words);
}

// "4 (binary 100)": a number with its low bits, so that the mask can be seen.
std::string with_bits(std::int16_t number) {
    std::string bits;
    auto rest = static_cast<unsigned>(static_cast<std::uint16_t>(number));
    do {
        bits.insert(bits.begin(), (rest & 1U) != 0 ? '1' : '0');
        rest >>= 1U;
    } while (rest != 0 && bits.size() < 16);
    return std::to_string(number) + " (binary " + bits + ")";
}

}  // namespace

program_pictures draw_gate_network(const gate_record* first_gate) {
    step_output output;
    print_network(output.stream(), first_gate);
    dot_graph graph(layout::across, "the gates on gate_list; z is the latch's other output, not Q");
    graph.bare_text("gate_list", "gate_list");
    end_point from{"gate_list"};
    std::string words = "The network's gates in list order:";
    int k = 0;
    for (const gate_record* gate = first_gate; gate != nullptr; gate = gate->next) {
        const std::string id = numbered("gate", ++k);
        graph.table(id, {{{gate->name, "name"}},
                         {{"inputs", "inputs"}},
                         {{"outputs", "outputs"}},
                         {{"next", "next"}}});
        graph.edge(from, {id, "name"}, {.kind = "gate_next"});
        from = {id, "next"};
        // The inputs first, so that their list is drawn above the outputs'.
        const std::string inputs = draw_signals(graph, id, "inputs", gate->inputs);
        const std::string outputs = draw_signals(graph, id, "outputs", gate->outputs);
        words += numbered(" gate ", k) + ", " + gate->name;
        words += ", inputs " + inputs;
        words += ", outputs " + outputs;
        words += ';';
    }
    graph.bare_text("gate_end", "none");
    graph.edge(from, {"gate_end"}, {.kind = "gate_next"});
    if (k == 0) {
        words += " none.";
    } else {
        words.back() = '.';
    }
    words +=
        " z is the latch's second output, the opposite of Q whenever S and R are not"
        " both 1: the output of one nor, fed back as an input of the other, as Q is.";
    program_pictures pictures{{graph.finish(words)}, false, {}};
    pictures.album.front().printed = output.take();
    return pictures;
}

program_pictures draw_truth_pair(const truth_array& first, const truth_array& second) {
    step_output output;
    report_pair_search(output.stream(), first, second);
    const bool found = search_pair(first, second);
    std::string words = "Two arrays of five truth values; true in both at:";
    table_row indices{{"index"}};
    bool any = false;
    for (std::int16_t i = 1; i <= last_truth_index; ++i) {
        indices.push_back({std::to_string(i)});
        if (true_in_both(first, second, i)) {
            words += numbered(" index ", i);
            any = true;
        }
    }
    const std::string caption =
        std::string("some index true in both: ") + (found ? "TRUE" : "FALSE");
    dot_graph graph(layout::across, caption);
    graph.table("arrays", {indices, truth_cells("first", first, first, second),
                           truth_cells("second", second, first, second)});
    program_pictures pictures{
        {graph.finish(words + (any ? "" : " none") +
                      ". The verdict: " + (found ? "TRUE." : "FALSE."))},
        false,
        {{ink::marked, false, "true in both arrays at this index: what the search looks for"}}};
    pictures.album.front().printed = output.take();
    return pictures;
}

program_pictures draw_array_sums() {
    step_output output;
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {{ink::marked, false,
                        "written by this step: the terms by fill_terms, the sums by add_terms"}};
    fill_terms();
    pictures.album.push_back(draw_term_arrays("after fill_terms: both terms", true, false));
    pictures.album.back().printed = output.take();
    add_terms();
    pictures.album.push_back(draw_term_arrays("after add_terms: every sum", false, true));
    pictures.album.back().printed = output.take();
    print_sum_table(output.stream());
    pictures.printed_after = output.take();
    return pictures;
}

program_pictures draw_window_slots() {
    step_output output;
    print_window_slots(output.stream());
    dot_graph graph(layout::down, numbered("slot = (index − ", window_base) + ") & " +
                                      std::to_string(window_mask) +
                                      ": the low two bits of the distance");
    table_row indices{{"index"}};
    table_row distances{{numbered("distance from ", window_base)}};
    table_row slots{{"window slot"}};
    for (std::int16_t slot = 0; slot <= window_mask; ++slot) {
        slots.push_back({with_bits(slot), numbered("s", slot)});
    }
    std::string words = "Each index, its distance from the base and its window slot:";
    for (std::int16_t k = 0; k < window_count; ++k) {
        const auto index = static_cast<std::int16_t>(window_base + k);
        indices.push_back({std::to_string(index)});
        distances.push_back({with_bits(window_distance(index)), numbered("i", index)});
        words += numbered(" ", index) + ", distance " + std::to_string(window_distance(index)) +
                 ", slot " + std::to_string(window_slot(index)) + ";";
    }
    graph.table("indices", {indices, distances});
    graph.table("window", {slots});
    for (std::int16_t k = 0; k < window_count; ++k) {
        const auto index = static_cast<std::int16_t>(window_base + k);
        graph.edge({"indices", numbered("i", index)}, {"window", numbered("s", window_slot(index))},
                   {.kind = "slot_of"});
    }
    words.back() = '.';
    program_pictures pictures{{graph.finish(words)}, false, {}};
    pictures.album.front().printed = output.take();
    return pictures;
}

}  // namespace pictures
