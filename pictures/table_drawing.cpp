#include "pictures/table_drawing.hpp"

#include "program_entry/report.hpp"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace pictures {

namespace {

// A signal's text in quotes, so that its leading blank shows.
std::string signal_text(const tables::signal_cell& cell) {
    return std::string("\"") + cell.text + "\"";
}

// Draws the cells of `list` from the port `port` of gate `gate` and returns them in
// words.
std::string draw_signals(dot_graph& graph, const std::string& gate, const char* port,
                         const tables::signal_cell* list) {
    std::string words;
    end_point from{gate, port};
    int k = 0;
    for (const tables::signal_cell* cell = list; cell != nullptr; cell = cell->next) {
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

// A row of truth cells under the indices 1 to 5, the cells `in_both` marked.
table_row truth_cells(const char* name, const std::vector<bool>& truths,
                      const std::vector<bool>& in_both) {
    table_row row{{name}};
    for (std::size_t k = 0; k < truths.size(); ++k) {
        row.push_back({truths[k] ? "TRUE" : "FALSE", "", in_both.at(k) ? ink::marked : ink::plain});
    }
    return row;
}

table_row term_cells(const char* name, const tables::term_array& terms, ink fill) {
    table_row row{{name}};
    for (std::int16_t i = 1; i <= tables::last_term_index; ++i) {
        // cppcheck-suppress containerOutOfBounds ; a term_array has last_term_index + 1 entries
        row.push_back({std::to_string(terms[static_cast<std::size_t>(i)]), "", fill});
    }
    return row;
}

// The three arrays of array_add as they stand, the term rows or the sum row marked
// as this step wrote them.
picture draw_term_arrays(const tables::array_sums& arrays, const std::string& caption,
                         bool terms_written, bool sums_written) {
    dot_graph graph(layout::across, caption);
    table_row indices{{"index i"}};
    std::string words = "The arrays, index by index (first, second, sum):";
    for (std::int16_t i = 1; i <= tables::last_term_index; ++i) {
        const auto at = static_cast<std::size_t>(i);
        indices.push_back({std::to_string(i)});
        words += numbered(" ", i) + ": " + std::to_string(arrays.first_terms()[at]) + ", " +
                 std::to_string(arrays.second_terms()[at]) + ", " +
                 std::to_string(arrays.sums()[at]) + ";";
    }
    const ink terms = terms_written ? ink::marked : ink::plain;
    graph.table("arrays", {indices, term_cells("first: i", arrays.first_terms(), terms),
                           term_cells("second: 5 - i + 1", arrays.second_terms(), terms),
                           term_cells("sum: first + second", arrays.sums(),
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

program_pictures draw_gate_network(tables::gate_network& network) {
    std::string printed;
    program_entry::report out(printed);
    dot_graph graph(layout::across, "the gates on gate_list; z is the latch's other output, not Q");
    end_point from{"gate_list"};
    std::string words = "The network's gates in list order:";
    int k = 0;
    while (const auto step = network.next_step()) {
        tables::print_step(out, *step);
        if (std::holds_alternative<tables::network_opened>(*step)) {
            graph.bare_text("gate_list", "gate_list");
        } else if (const auto* listed = std::get_if<tables::gate_listed>(&*step)) {
            const tables::gate_record& gate = *listed->gate;
            const std::string id = numbered("gate", ++k);
            graph.table(id, {{{gate.name, "name"}},
                             {{"inputs", "inputs"}},
                             {{"outputs", "outputs"}},
                             {{"next", "next"}}});
            graph.edge(from, {id, "name"}, {.kind = "gate_next"});
            from = {id, "next"};
            // The inputs first, so that their list is drawn above the outputs'.
            const std::string inputs = draw_signals(graph, id, "inputs", gate.inputs);
            const std::string outputs = draw_signals(graph, id, "outputs", gate.outputs);
            words += numbered(" gate ", k) + ", " + gate.name;
            words += ", inputs " + inputs;
            words += ", outputs " + outputs;
            words += ';';
        } else {
            graph.bare_text("gate_end", "none");
            graph.edge(from, {"gate_end"}, {.kind = "gate_next"});
        }
    }
    if (k == 0) {
        words += " none.";
    } else {
        words.back() = '.';
    }
    words +=
        " z is the latch's second output, the opposite of Q whenever S and R are not"
        " both 1: the output of one nor, fed back as an input of the other, as Q is.";
    program_pictures pictures{{graph.finish(words)}, false, {}};
    pictures.album.front().printed = printed;
    return pictures;
}

program_pictures draw_truth_pair(tables::pair_search& search) {
    std::string printed;
    program_entry::report out(printed);
    std::string words = "Two arrays of five truth values; true in both at:";
    table_row indices{{"index"}};
    std::vector<bool> in_both;
    std::vector<bool> first;
    std::vector<bool> second;
    bool any = false;
    bool found = false;
    while (const auto step = search.next_step()) {
        tables::print_step(out, *step);
        if (const auto* tried = std::get_if<tables::pair_tried>(&*step)) {
            in_both.push_back(tried->in_both);
            if (tried->in_both) {
                words += numbered(" index ", tried->pair_index);
                any = true;
            }
        } else if (const auto* row = std::get_if<tables::truth_row>(&*step)) {
            indices.push_back({std::to_string(row->pair_index)});
            first.push_back(row->first);
            second.push_back(row->second);
        } else {
            found = std::get<tables::pair_verdict>(*step).pair_found;
        }
    }
    const std::string caption =
        std::string("some index true in both: ") + (found ? "TRUE" : "FALSE");
    dot_graph graph(layout::across, caption);
    graph.table("arrays", {indices, truth_cells("first", first, in_both),
                           truth_cells("second", second, in_both)});
    program_pictures pictures{
        {graph.finish(words + (any ? "" : " none") +
                      ". The verdict: " + (found ? "TRUE." : "FALSE."))},
        false,
        {{ink::marked, false, "true in both arrays at this index: what the search looks for"}}};
    pictures.album.front().printed = printed;
    return pictures;
}

program_pictures draw_array_sums(tables::array_sums& arrays) {
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {{ink::marked, false,
                        "written by this step: the terms by fill_terms, the sums by add_terms"}};
    while (const auto step = arrays.next_step()) {
        std::string printed;
        program_entry::report out(printed);
        tables::print_step(out, *step);
        if (std::holds_alternative<tables::terms_filled>(*step)) {
            pictures.album.push_back(
                draw_term_arrays(arrays, "after fill_terms: both terms", true, false));
            pictures.album.back().printed = printed;
        } else if (std::holds_alternative<tables::sums_made>(*step)) {
            pictures.album.push_back(
                draw_term_arrays(arrays, "after add_terms: every sum", false, true));
            pictures.album.back().printed = printed;
        } else {
            pictures.printed_after += printed;
        }
    }
    return pictures;
}

program_pictures draw_window_slots(tables::window_slots& window) {
    std::string printed;
    program_entry::report out(printed);
    std::vector<tables::slot_row> rows;
    while (const auto step = window.next_step()) {
        tables::print_step(out, *step);
        if (const auto* row = std::get_if<tables::slot_row>(&*step)) {
            rows.push_back(*row);
        }
    }
    dot_graph graph(layout::down, numbered("slot = (index − ", window.window_base()) + ") & " +
                                      std::to_string(window.window_mask()) +
                                      ": the low two bits of the distance");
    table_row indices{{"index"}};
    table_row distances{{numbered("distance from ", window.window_base())}};
    table_row slots{{"window slot"}};
    for (std::int16_t slot = 0; slot <= window.window_mask(); ++slot) {
        slots.push_back({with_bits(slot), numbered("s", slot)});
    }
    std::string words = "Each index, its distance from the base and its window slot:";
    for (const tables::slot_row& row : rows) {
        const std::int16_t distance = window.window_distance(row.current_index);
        indices.push_back({std::to_string(row.current_index)});
        distances.push_back({with_bits(distance), numbered("i", row.current_index)});
        words += numbered(" ", row.current_index) + ", distance " + std::to_string(distance) +
                 ", slot " + std::to_string(row.slot) + ";";
    }
    graph.table("indices", {indices, distances});
    graph.table("window", {slots});
    for (const tables::slot_row& row : rows) {
        graph.edge({"indices", numbered("i", row.current_index)},
                   {"window", numbered("s", row.slot)}, {.kind = "slot_of"});
    }
    words.back() = '.';
    program_pictures pictures{{graph.finish(words)}, false, {}};
    pictures.album.front().printed = printed;
    return pictures;
}

}  // namespace pictures
