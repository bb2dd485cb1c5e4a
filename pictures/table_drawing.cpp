/*
 * Runs four small programs (a gate network, a search for a pair of truths, the sums of two arrays,
 * indices masked into a window) and turns each run into an album of pictures with questions. A
 * draw function calls next_step until it yields nothing, has print_step write the step's text into
 * a string, and draws the program's state at that moment, so a picture has to be finished before
 * the next step is taken. The records of the steps are kept beside the album, and after the loop
 * the questions are built from them. A question's first field is the album index, from 0, of the
 * picture it is asked before, so each function relies on knowing how its records line up with its
 * pictures.
 */
#include "pictures/table_drawing.hpp"

#include "program_entry/report.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pictures {

namespace {

// Gives the words of the pictures and also the answers of the TRUE and FALSE questions, whose
// right answer has to match one of the choices written out there.
const char* truth_text(bool truth) {
    return truth ? "TRUE" : "FALSE";
}

// ---- gate_net ----

// A signal's text in quotes, so that its leading blank shows.
std::string signal_text(const char* text) {
    return std::string("\"") + text + "\"";
}

// The texts of a list of cells, front first, each in quotes, apart by commas.
std::string list_words(const std::vector<std::string>& texts) {
    std::string words;
    for (const std::string& text : texts) {
        // The comma goes in front of a text when words already holds something, so none is left
        // over at the end. This counts on the texts not being empty, which their quotes ensure.
        words += (words.empty() ? "" : ", ") + text;
    }
    return words.empty() ? "none" : words;
}

// Copies the texts out, front first, so that the result still shows the list as it was after later
// steps have put more cells in front. A null list gives an empty vector.
std::vector<std::string> list_texts(const tables::signal_cell* list) {
    std::vector<std::string> texts;
    for (const tables::signal_cell* cell = list; cell != nullptr; cell = cell->next) {
        texts.push_back(signal_text(cell->text));
    }
    return texts;
}

// A signal's name for a caption, which breaks its lines at blanks: its blanks left out.
std::string caption_name(const char* text) {
    // Drops blanks anywhere in the text, so " z" becomes "z" and a caption cannot be broken inside
    // a name. The text must not be null.
    std::string name;
    for (const char* at = text; *at != '\0'; ++at) {
        if (*at != ' ') {
            name += *at;
        }
    }
    return name;
}

// The names of a list of cells for a caption, front first, apart by commas.
std::string caption_names(const tables::signal_cell* list) {
    std::string names;
    for (const tables::signal_cell* cell = list; cell != nullptr; cell = cell->next) {
        // Built like list_words, but without quotes, since caption_name has already taken out the
        // blanks that the quotes are there to show.
        names += (names.empty() ? "" : ", ") + caption_name(cell->text);
    }
    return names.empty() ? "none" : names;
}

// What a picture of the network marks: the parts a step made or lists, and the links
// its walk follows.
struct network_marks {
    // The pointers are compared by address with the records of the network being drawn, so two
    // cells with the same text are still told apart. A null pointer stands for nothing to mark,
    // which is why the comparisons with an empty list below test for null first.
    const tables::gate_record* listed = nullptr;     // whose line is printed
    const tables::gate_record* made_gate = nullptr;  // made in front of gate_list
    const tables::signal_cell* made_cell = nullptr;  // made in front of its list
    bool walk_starts = false;                        // the link from gate_list
    bool walk_ends = false;                          // the link to the last none
};

ink mark_if(bool marked) {
    return marked ? ink::marked : ink::plain;
}

// Draws the cells of `list` from the port `port` of gate `gate` (the record `owner`),
// ended by a "none", with the marks of `marks`.
void draw_signals(dot_graph& graph, const std::string& gate, const char* port,
                  const tables::gate_record* owner, const tables::signal_cell* list,
                  const network_marks& marks) {
    end_point from{gate, port};
    // Decides the ink of the link from the gate's port to the first cell. Without the null test an
    // empty list would equal a made_cell of null, and its link to the "none" would be marked in
    // pictures that made no cell.
    bool link_marked = list != nullptr && list == marks.made_cell;
    int k = 0;
    for (const tables::signal_cell* cell = list; cell != nullptr; cell = cell->next) {
        // The id carries the gate, the port and the place on the list, as in "gate1_inputs2", so
        // that the cells of different lists in one graph stay apart. The place is counted from the
        // front, so a cell's id changes when another goes in front of it.
        const std::string id = gate + "_" + port + std::to_string(++k);
        // A cell is marked either because this step made it or because its whole gate is being
        // listed. In the second case all the cells of both lists are marked along with the gate.
        const ink fill = mark_if(cell == marks.made_cell || owner == marks.listed);
        graph.table(id, {{{signal_text(cell->text), "text", fill}, {"next", "next", fill}}});
        graph.edge(from, {id, "text"}, {.kind = "signal_next", .colour = mark_if(link_marked)});
        from = {id, "next"};
        // The ink for the next link is settled here, after this cell's own link is drawn. The made
        // cell therefore has two marked links, the one into it and the one from it to the old
        // front or to the "none".
        link_marked = cell == marks.made_cell;
    }
    // Each list gets an end text of its own, with the gate and port in its id. An empty list is
    // drawn too: from is then still the gate's port, and the one link runs from there straight to
    // "none".
    graph.bare_text(gate + "_" + port + "_end", "none");
    graph.edge(from, {gate + "_" + port + "_end"},
               {.kind = "signal_next", .colour = mark_if(link_marked)});
}

// The network as it stands, with `marks`; `words` and the network's lists in words.
picture draw_network(const tables::gate_network& network, const network_marks& marks,
                     const std::string& caption, std::string words) {
    // The chain of gates is drawn in the way draw_signals draws a chain of cells: from holds the
    // place the next link leaves, and link_marked its ink. The sentence for the words is gathered
    // in the same walk, so the two agree.
    dot_graph graph(layout::across, caption);
    graph.bare_text("gate_list", "gate_list");
    end_point from{"gate_list"};
    // The link out of gate_list is marked when the walk starts or when the front gate is the one
    // just made. The null test keeps an empty network from matching a made_gate that is null.
    bool link_marked = marks.walk_starts ||
                       (network.gate_list() != nullptr && network.gate_list() == marks.made_gate);
    words += " The gates from gate_list:";
    int k = 0;
    for (const tables::gate_record* gate = network.gate_list(); gate != nullptr;
         gate = gate->next) {
        // Gates are numbered by their place from gate_list, not by when they were made: gate 1 is
        // the newest, and the numbers of the others go up by one with each gate put in front.
        const std::string id = numbered("gate", ++k);
        const ink fill = mark_if(gate == marks.listed || gate == marks.made_gate);
        graph.table(id, {{{gate->name, "name", fill}},
                         {{"inputs", "inputs", fill}},
                         {{"outputs", "outputs", fill}},
                         {{"next", "next", fill}}});
        graph.edge(from, {id, "name"}, {.kind = "gate_next", .colour = mark_if(link_marked)});
        from = {id, "next"};
        // Sets the ink of the link that leaves this gate. It is marked behind the new gate, to
        // show its next, and behind the last gate when the walk has reached the end.
        link_marked = gate == marks.made_gate || (marks.walk_ends && gate->next == nullptr);
        // The inputs first, so that their list is drawn above the outputs'.
        draw_signals(graph, id, "inputs", gate, gate->inputs, marks);
        draw_signals(graph, id, "outputs", gate, gate->outputs, marks);
        words += numbered(" gate ", k) + ", " + gate->name + ", inputs " +
                 list_words(list_texts(gate->inputs)) + ", outputs " +
                 list_words(list_texts(gate->outputs)) + ";";
    }
    if (k == 0) {
        // With no gates the loop never ran, so the link from gate_list to "none" is itself the
        // last link. It has to take the walk_ends mark here or it would miss it.
        link_marked = link_marked || marks.walk_ends;
        words += " none.";
    } else {
        // Each gate's part ends in a semicolon, so the last character is that of the last gate and
        // is turned into the full stop.
        words.back() = '.';
    }
    graph.bare_text("gate_end", "none");
    graph.edge(from, {"gate_end"}, {.kind = "gate_next", .colour = mark_if(link_marked)});
    return graph.finish(std::move(words));
}

// A gate's line as print_step writes it, on one line: its blanks in front and its line
// end left out.
std::string gate_line(const tables::gate_record& gate) {
    // Uses the program's own print_step, so that the questions quote the line exactly as the run
    // prints it. The text is read while the report still exists, so this counts on print_step's
    // output having reached the string by the time it returns.
    std::string text;
    program_entry::report out(text);
    tables::print_step(out, tables::gate_listed{&gate});
    // If the text has nothing but blanks, the search gives npos and erase clears the whole text,
    // after which the loop below has nothing to take off.
    text.erase(0, text.find_first_not_of(' '));
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// The line `gate` would print were each of its lists in the order its cells were added,
// the reverse of the list's: copies of its cells, linked the other way round.
std::string line_in_building_order(const tables::gate_record& gate) {
    // Supplies a wrong choice for a question. If a, b and c were added in that order the list
    // reads c, b, a, and the line made here reads a, b, c. The cells are copied so that the
    // network itself is not relinked.
    std::vector<tables::signal_cell> inputs;
    std::vector<tables::signal_cell> outputs;
    for (const tables::signal_cell* cell = gate.inputs; cell != nullptr; cell = cell->next) {
        inputs.push_back({cell->text, nullptr});
    }
    for (const tables::signal_cell* cell = gate.outputs; cell != nullptr; cell = cell->next) {
        outputs.push_back({cell->text, nullptr});
    }
    // Runs once all the cells are in their vector, and not while they are pushed, because a
    // growing vector moves its elements and would leave next pointing at the old places. Each cell
    // points to the one before it, so the last cell, the first one added, becomes the front. No
    // cells give a null list.
    const auto link_backwards = [](std::vector<tables::signal_cell>& cells) {
        for (std::size_t k = 1; k < cells.size(); ++k) {
            cells[k].next = &cells[k - 1];
        }
        return cells.empty() ? nullptr : &cells.back();
    };
    // This record points into the two local vectors, so its line has to be made before the
    // function returns. What leaves the function is a string, which holds no pointer to them.
    const tables::gate_record reversed{gate.name, link_backwards(inputs), link_backwards(outputs),
                                       nullptr};
    return gate_line(reversed);
}

// Whatever is not input reads as "outputs", the part gate included, so callers must have dealt
// with a new gate before they ask. draw_gate_network does so by its first branch.
const char* part_words(tables::network_part part) {
    return part == tables::network_part::input ? "inputs" : "outputs";
}

// ---- bool_pair ----

// The two arrays under their indices: the cells of `tried` marked, those of the
// indices in `found` in the ink of a pair.
void draw_truth_arrays(dot_graph& graph, const tables::pair_search& search, std::int16_t tried,
                       const std::vector<std::int16_t>& found) {
    // Builds three rows side by side, a name and then one cell for each index from 1. With tried
    // at 0, which is no index here, nothing is marked as tried; the picture of the table uses
    // that.
    table_row indices{{"pair_index"}};
    table_row first{{"first_array"}};
    table_row second{{"second_array"}};
    for (std::int16_t i = 1; i <= tables::last_truth_index; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The tried index is tested first and so wins over the pair's ink. An index that is true
        // in both arrays is drawn as marked in its own picture and takes the pair's ink in the
        // later ones.
        const ink fill = i == tried                                                ? ink::marked
                         : std::find(found.begin(), found.end(), i) != found.end() ? ink::first_list
                                                                                   : ink::plain;
        // The row of indices shows the tried index alone and never the pair's ink, which is kept
        // for the entries of the two arrays.
        indices.push_back({std::to_string(i), "", i == tried ? ink::marked : ink::plain});
        first.push_back({truth_text(search.first_array()[at] != 0), numbered("f", i), fill});
        second.push_back({truth_text(search.second_array()[at] != 0), numbered("s", i), fill});
    }
    graph.table("arrays", {indices, first, second});
}

// ---- array_add ----

table_row term_cells(const char* name, const tables::term_array& terms,
                     const std::vector<ink>& fills) {
    // The fills are looked up by the array's own index, so the vector needs last_term_index + 1
    // entries, the one at 0 being passed over. A shorter one makes at throw instead of reading
    // past the end.
    table_row row{{name}};
    for (std::int16_t i = 1; i <= tables::last_term_index; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // cppcheck-suppress containerOutOfBounds ; a term_array has last_term_index + 1 entries
        row.push_back({std::to_string(terms[at]), "", fills.at(at)});
    }
    return row;
}

// The three arrays of array_add as they stand: the term cells and the sum cells in the
// inks given for each index (entry 0 unused).
picture draw_term_arrays(const tables::array_sums& arrays, const std::string& caption,
                         const std::vector<ink>& terms, const std::vector<ink>& sums,
                         const std::string& step_words) {
    dot_graph graph(layout::across, caption);
    table_row indices{{"index i"}};
    // The values are written out in the words as well, read from the same arrays as the cells and
    // at the same moment. Sums that have not been made yet show whatever the array holds then.
    std::string words = step_words + " The arrays, index by index (first, second, sum):";
    for (std::int16_t i = 1; i <= tables::last_term_index; ++i) {
        const auto at = static_cast<std::size_t>(i);
        indices.push_back({std::to_string(i)});
        words += numbered(" ", i) + ": " + std::to_string(arrays.first_terms()[at]) + ", " +
                 std::to_string(arrays.second_terms()[at]) + ", " +
                 std::to_string(arrays.sums()[at]) + ";";
    }
    graph.table("arrays", {indices, term_cells("first: i", arrays.first_terms(), terms),
                           term_cells("second: 5 - i + 1", arrays.second_terms(), terms),
                           term_cells("sum: first + second", arrays.sums(), sums)});
    // Takes the place of the semicolon after the last index's values.
    words.back() = '.';
    return graph.finish(words);
}

// Prints a row with the program's own print_step, so that real and made-up rows come out in the
// same layout. pop_back takes the last character off without looking at it, so the printed text
// must not be empty and must end in a single line end.
std::string sum_line(const tables::sum_row& row) {
    std::string text;
    program_entry::report out(text);
    tables::print_step(out, row);
    text.pop_back();
    return text;
}

// ---- wrap_index ----

// The bits of `number` as 16-bit two's complement, at least `width` of them: "100".
std::string bits_of(std::int16_t number, std::size_t width = 1) {
    std::string bits;
    // The step through uint16_t gives a negative number its 16-bit pattern, so that -1 becomes
    // sixteen ones, and makes the shift below bring in zeros.
    auto rest = static_cast<unsigned>(static_cast<std::uint16_t>(number));
    do {
        // The lowest bit comes off first, and each new bit goes in front of the earlier ones. For
        // 4 the string grows as "0", "00", "100", and a width of 4 adds one more zero for "0100".
        // The body runs once before the test, so 0 gives "0" and not an empty string.
        bits.insert(bits.begin(), (rest & 1U) != 0 ? '1' : '0');
        rest >>= 1U;
    } while ((rest != 0 || bits.size() < width) && bits.size() < 16);
    return bits;
}

// "4 (binary 100)": a number with its low bits, so that the mask can be seen.
std::string with_bits(std::int16_t number) {
    return std::to_string(number) + " (binary " + bits_of(number) + ")";
}

// How a row's slot is worked out, in decimal and in bits of one width.
std::string masking_text(const tables::window_slots& window, const tables::slot_row& row) {
    // Distance, mask and slot are padded to the wider of distance and mask, so that their bits can
    // be compared place by place. With a distance of 5 and a mask of 3 the width is 3, and the
    // line reads 101 & 011 = 001, slot 1.
    const std::size_t width =
        std::max(bits_of(row.distance).size(), bits_of(window.window_mask()).size());
    // The distance and the slot are taken from the row as the program worked them out. Only the
    // base and the mask come from the window, so the text shows the program's result and does not
    // compute one of its own.
    return numbered("(", row.current_index) + " − " + std::to_string(window.window_base()) +
           ") & " + std::to_string(window.window_mask()) + " = " + std::to_string(row.distance) +
           " & " + std::to_string(window.window_mask()) + "\nbinary " +
           bits_of(row.distance, width) + " & " + bits_of(window.window_mask(), width) + " = " +
           bits_of(row.slot, width) + "\nslot " + std::to_string(row.slot);
}

// The window: the base and the mask; the indices so far, one row each with its
// distance, the last (this row's) marked, each distance linked to its slot; how the
// last slot is worked out; the slots, one row each. Left to right, so that every link
// leaves the last column of the indices and meets the slots' one column.
picture draw_window(const tables::window_slots& window, const std::vector<tables::slot_row>& rows,
                    bool mask_set, const std::string& caption, std::string words) {
    // The picture has two shapes. With no rows yet it is just the mask and the empty window; with
    // rows it gains the table of indices and the box with the working. Both shapes use invisible
    // links to hold the parts in place.
    dot_graph graph(layout::across, caption);
    graph.box("mask",
              numbered("window_base ", window.window_base()) + "\nwindow_mask " +
                  with_bits(window.window_mask()),
              mark_if(mask_set));
    if (!rows.empty()) {
        std::vector<table_row> indices{
            {{"index"}, {numbered("distance from ", window.window_base())}}};
        for (const tables::slot_row& row : rows) {
            // The last row is recognised by its address, which works because the loop walks the
            // vector by reference. A loop over copies would never match, and no row would be
            // marked.
            const ink fill = mark_if(&row == &rows.back());
            indices.push_back({{std::to_string(row.current_index), "", fill},
                               {with_bits(row.distance), numbered("i", row.current_index), fill}});
        }
        graph.table("indices", indices);
        graph.box("masking", masking_text(window, rows.back()), ink::marked);
        // The base and the mask over the indices, the working under the slots.
        graph.same_rank({"mask", "indices"});
        // An edge that is not shown still takes part in the layout, and here it holds the mask and
        // the indices together in their shared rank.
        graph.edge({"mask"}, {"indices"}, {.shown = false});
    }
    std::vector<table_row> slots{{{"window slot"}}};
    // One row for each value from 0 through the mask. The window has mask + 1 rows, and all of
    // them can be reached when the mask is one less than a power of two, as 3 gives slots 0 to 3.
    for (std::int16_t slot = 0; slot <= window.window_mask(); ++slot) {
        // rows.back() may be read only when there is a row, so the test for an empty vector has to
        // stand first.
        const bool now = !rows.empty() && rows.back().slot == slot;
        slots.push_back({{with_bits(slot), numbered("s", slot), mark_if(now)}});
    }
    graph.table("window", slots);
    // Without rows there is no node called "indices" or "masking", so the mask is tied to the
    // window directly. With rows the window is tied to the working instead.
    if (rows.empty()) {
        graph.edge({"mask"}, {"window"}, {.shown = false});
    } else {
        graph.same_rank({"window", "masking"});
        graph.edge({"window"}, {"masking"}, {.shown = false});
    }
    // All the rows so far keep their links, with the newest marked, so that indices sharing a slot
    // can be seen to meet there. The names "i" with the index and "s" with the slot must match
    // those given to the cells above; a slot above the mask would have no cell.
    for (const tables::slot_row& row : rows) {
        graph.edge({"indices", numbered("i", row.current_index)},
                   {"window", numbered("s", row.slot)},
                   {.kind = "slot_of", .colour = mark_if(&row == &rows.back())});
    }
    return graph.finish(std::move(words));
}

}  // namespace

// Runs the network from its first change to the closing brace and leaves it at its end. One
// picture is made for each step, so the album, shown and lists_after share one index, which the
// questions below use as their place in the album.
program_pictures draw_gate_network(tables::gate_network& network) {
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {
        {ink::marked, false,
         "this step's part: the gate or the cell just made in front, or the gate whose line "
         "is printed"},
        {ink::marked, true,
         "this step's links: to the new part and from it to the old front, or the walk's "
         "from gate_list and to its end"}};
    // The building of each list so far, in the order its cells were added.
    std::map<std::pair<const tables::gate_record*, tables::network_part>, std::vector<std::string>>
        added;
    // The records hold pointers to gates and cells, which are followed again after the loop. They
    // show a gate as it stands at the end of the run, so what a list held earlier has to be kept
    // separately.
    std::vector<tables::network_step> shown;            // the record of each picture
    std::vector<std::vector<std::string>> lists_after;  // a new cell's list after its change
    int change = 0;
    int listed = 0;
    // Goes on at the first gate's line and stays on, so the remark about z also follows the
    // pictures after that one, the closing brace's included.
    bool latch_words = false;
    while (const auto step = network.next_step()) {
        std::string printed;
        program_entry::report out(printed);
        tables::print_step(out, *step);
        network_marks marks;
        std::string caption;
        std::string words;
        std::vector<std::string> list_after;
        if (const auto* made = std::get_if<tables::network_built>(&*step)) {
            ++change;
            if (made->part == tables::network_part::gate) {
                marks.made_gate = made->gate;
                caption = numbered("change ", change) + ": a new gate " + made->gate->name +
                          " goes in front of gate_list";
                words = numbered("Change ", change) + " of the building makes a gate " +
                        made->gate->name +
                        " and puts it in front of gate_list, before the "
                        "gates made earlier.";
            } else {
                marks.made_cell = made->cell;
                // The new cell is already the front of its list, so walking from it gives the
                // whole list as it reads after the change.
                list_after = list_texts(made->cell);
                const std::string text = signal_text(made->cell->text);
                // Appended at the back, so this vector runs in the order of adding, opposite to
                // the list itself. The gate's address is part of the key, so two gates of the same
                // name keep separate histories.
                added[{made->gate, made->part}].push_back(text);
                caption = numbered("change ", change) + ": " + caption_name(made->cell->text) +
                          " goes in front of the " + part_words(made->part) + ", which read " +
                          caption_names(made->cell);
                words = numbered("Change ", change) + " of the building makes a cell " + text +
                        " and puts it in front of the " + part_words(made->part) +
                        " of the gate in front, before the cells added earlier.";
            }
        } else if (std::holds_alternative<tables::network_opened>(*step)) {
            // The opening has no part to mark, so just the link out of gate_list is. The listing's
            // last step, further down, likewise marks just the link to the final "none".
            marks.walk_starts = true;
            caption = "the listing starts at gate_list: the opening brace";
            words = "The listing prints the opening brace and starts its walk at gate_list.";
        } else if (const auto* line = std::get_if<tables::gate_listed>(&*step)) {
            marks.listed = line->gate;
            ++listed;
            caption = numbered("the line of gate ", listed) + ": " + line->gate->name +
                      ", inputs " + caption_names(line->gate->inputs) + ", outputs " +
                      caption_names(line->gate->outputs);
            words = numbered("The listing prints the line of gate ", listed) +
                    " on the list, each of its lists from its front: " + gate_line(*line->gate);
            latch_words = true;
        } else {
            marks.walk_ends = true;
            caption = "the listing reaches none: the closing brace";
            words =
                "The listing reaches the none at the end of gate_list and prints the "
                "closing brace.";
        }
        if (latch_words) {
            // The latch's signals: z is not a mistake for Q.
            for (const tables::gate_record* gate = network.gate_list(); gate != nullptr;
                 gate = gate->next) {
                // Matches a gate with exactly one output whose text is a blank and a z, compared
                // in its quoted form. The break keeps the remark to one a picture even if more
                // gates matched.
                if (list_texts(gate->outputs) == std::vector<std::string>{"\" z\""}) {
                    words +=
                        " z is the latch's second output, the opposite of Q whenever S and "
                        "R are not both 1: the output of one nor, fed back as an input of "
                        "the other, as Q is.";
                    break;
                }
            }
        }
        pictures.album.push_back(draw_network(network, marks, caption, words));
        pictures.album.back().printed = printed;
        shown.push_back(*step);
        // Pushed for every step, empty when the step made no cell. Skipping the empty ones would
        // shift the later entries away from their pictures.
        lists_after.push_back(list_after);
    }

    // Where a new cell goes, asked before the first change that adds a cell to a list
    // that has one.
    for (std::size_t k = 1; k < shown.size(); ++k) {
        const auto* made = std::get_if<tables::network_built>(&shown[k]);
        // A list of one cell reads the same whether the new cell goes in front or behind, so such
        // a change gives nothing to ask about. Two cells are also what makes after[1], used in the
        // explanation, valid.
        if (made == nullptr || lists_after[k].size() < 2) {
            continue;
        }
        const std::vector<std::string>& after = lists_after[k];
        // The wrong choice has the new cell at the back. If c is added to b, a, the list after the
        // change is c, b, a, and this one reads b, a, c.
        std::vector<std::string> behind(after.begin() + 1, after.end());
        behind.push_back(after.front());
        const std::string right = list_words(after);
        // The picture at index k is called change k + 1, which holds as long as the steps up to it
        // are all changes of the building. The choice that is right has to be the same text as the
        // answer, so both are made from the one string.
        pictures.questions.push_back(question{
            k,
            false,
            numbered("Change ", k + 1) + " adds " + after.front() + " to the " +
                part_words(made->part) + " of the gate in front, which hold " +
                list_words({after.begin() + 1, after.end()}) + ". How do they read after it?",
            {list_words(behind), right},
            right,
            "A new cell goes in front of its list: " + after.front() +
                " now leads, and its next "
                "is the cell that led before, " +
                after[1] + "."});
        // Stops after the first such change, so that this question comes up at most once in a run.
        break;
    }
    // Looks for the first gate line and leaves at the break at the end of the body once it has
    // been handled. It starts at 1 because the step before the line is looked at too.
    for (std::size_t k = 1; k < shown.size(); ++k) {
        const auto* line = std::get_if<tables::gate_listed>(&shown[k]);
        if (line == nullptr) {
            continue;
        }
        // Why the first line lists its signals backwards, asked at the opening.
        if (std::holds_alternative<tables::network_opened>(shown[k - 1])) {
            // Inputs are tried before outputs, and the first of them that took at least two
            // signals is asked about. With one signal there is no order to explain. If neither
            // part has two, the question is left out.
            for (const tables::network_part part :
                 {tables::network_part::input, tables::network_part::output}) {
                // Uses find and not the index operator, so that a gate which was given no cell of
                // this part does not get an empty entry in the map.
                const auto building = added.find({line->gate, part});
                if (building == added.end() || building->second.size() < 2) {
                    continue;
                }
                // Here the order is that of adding, so order.back() is the newest signal and the
                // front of the list. After adding a, b and c, the question asks why the line names
                // c first.
                const std::vector<std::string>& order = building->second;
                const std::string right =
                    "each new cell went in front of its list, and the line reads the list from "
                    "its front, so the cell added last comes first";
                pictures.questions.push_back(question{
                    k,
                    true,
                    std::string("The gate in front took its ") + part_words(part) +
                        " in the order " + list_words(order) + ". Why does its line list " +
                        order.back() + " first?",
                    {std::string("the line reads each list from its last cell back to its first"),
                     right,
                     std::string("the signal added last replaces the first, and the first moves "
                                 "to the end")},
                    right,
                    "The building put " + order.back() + " in front of " +
                        list_words({order.begin(), order.end() - 1}) +
                        ", and the line walks the list along next from its front, so it prints " +
                        order.back() + " first."});
                // Leaves just the loop over the two parts; the search for the next gate's question
                // still follows.
                break;
            }
        }
        // Which line the next gate prints, asked after the first gate's line.
        if (k + 1 < shown.size() && std::holds_alternative<tables::network_opened>(shown[k - 1])) {
            // The step after this line is either another gate's line or the end of the listing.
            // With one gate on the list there is no next line to ask about, and the loop is left.
            const auto* next = std::get_if<tables::gate_listed>(&shown[k + 1]);
            if (next == nullptr) {
                break;
            }
            const std::string right = gate_line(*next->gate);
            std::vector<std::string> choices{right};
            // The wrong choices are the next gate's line with its lists the other way round and
            // the line that has just been printed. When both lists of the next gate have at most
            // one signal the first of these equals the right line, so a text already among the
            // choices is not added again.
            for (const std::string& other :
                 {line_in_building_order(*next->gate), gate_line(*line->gate)}) {
                if (std::find(choices.begin(), choices.end(), other) == choices.end()) {
                    choices.push_back(other);
                }
            }
            // The right line was pushed first; sorting by text makes its place depend on the
            // wording and not on that.
            std::sort(choices.begin(), choices.end());
            // A single choice would give the answer away, so the question is asked only when a
            // different line is left to choose from.
            if (choices.size() >= 2) {
                pictures.questions.push_back(question{
                    k + 1, false, "Which line does the next gate print?", choices, right,
                    "The walk follows next to the gate made before this one and prints its "
                    "lists from their fronts: the inputs " +
                        list_words(list_texts(next->gate->inputs)) + ", then the outputs " +
                        list_words(list_texts(next->gate->outputs)) + "."});
            }
        }
        break;
    }
    return pictures;
}

// Makes one picture for each index tried, then a single one for the table and the verdict
// together. tried[k] therefore belongs to the picture at index k, and tried.size() is the index of
// the last picture.
program_pictures draw_truth_pair(tables::pair_search& search) {
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {
        {ink::marked, false,
         "this step's index, its entry in each array and the flag it sets; last, the verdict "
         "printed"},
        {ink::first_list, false, "true in both arrays at this index: what the search looks for"}};
    std::vector<std::int16_t> found;
    std::vector<tables::pair_tried> tried;
    std::string table_printed;
    bool verdict = false;
    // Holds pair_found as it stood before the current step, starting at FALSE. It is needed to say
    // whether the flag becomes or stays what it is and to write out the working, and so it is
    // updated after the picture is drawn.
    bool flag = false;
    while (const auto step = search.next_step()) {
        std::string printed;
        program_entry::report out(printed);
        tables::print_step(out, *step);
        if (const auto* at = std::get_if<tables::pair_tried>(&*step)) {
            const auto i = static_cast<std::size_t>(at->pair_index);
            const char* first = truth_text(search.first_array()[i] != 0);
            const char* second = truth_text(search.second_array()[i] != 0);
            const std::string caption =
                numbered("index ", at->pair_index) +
                (at->in_both ? ": TRUE in both" : ": not TRUE in both") + ": pair_found " +
                (at->pair_found != flag ? "becomes " : "stays ") + truth_text(at->pair_found);
            // Added before the drawing, yet this picture still shows the index as the tried one,
            // because draw_truth_arrays gives that ink precedence.
            if (at->in_both) {
                found.push_back(at->pair_index);
            }
            dot_graph graph(layout::across, caption);
            draw_truth_arrays(graph, search, at->pair_index, found);
            // Writes the step out with its values. With the flag FALSE before and entries TRUE and
            // FALSE it reads FALSE or (TRUE and FALSE) = FALSE.
            graph.box("flag",
                      std::string("pair_found\n") + truth_text(flag) + " or (" + first + " and " +
                          second + ")\n= " + truth_text(at->pair_found),
                      ink::marked);
            pictures.album.push_back(graph.finish(
                numbered("The search tries index ", at->pair_index) + ": first_array holds " +
                first + " and second_array " + second + ", so pair_found = " + truth_text(flag) +
                " or (" + first + " and " + second + ") = " + truth_text(at->pair_found) + "."));
            pictures.album.back().printed = printed;
            tried.push_back(*at);
            flag = at->pair_found;
        } else {
            // Steps that try no index get no picture here. Their printed text is joined in order
            // and handed to the closing picture, so that nothing of the report is lost.
            table_printed += printed;
            if (const auto* said = std::get_if<tables::pair_verdict>(&*step)) {
                verdict = said->pair_found;
            }
        }
    }
    // The table and the verdict, one picture: the rows print the arrays as they are.
    dot_graph graph(layout::across,
                    std::string("the table, then the verdict: ") + truth_text(verdict));
    // The 0 means that no index is being tried, so the pairs found are all shown in their own ink.
    draw_truth_arrays(graph, search, 0, found);
    graph.box("flag", std::string("verdict printed\n") + truth_text(verdict), ink::marked);
    std::string words =
        "The table prints a row an index with both arrays' values, then the "
        "verdict, ";
    words += truth_text(verdict);
    words += found.empty() ? ": no index is true in both." : ": true in both at";
    for (const std::int16_t i : found) {
        // The last index ends the sentence, the others take a comma. With 2 and 5 found the words
        // end "true in both at index 2, index 5." If none was found the loop adds nothing, since
        // the sentence is complete already.
        words += numbered(" index ", i) + (i == found.back() ? "." : ",");
    }
    pictures.album.push_back(graph.finish(words));
    pictures.album.back().printed = table_printed;

    // Asks about the second index tried, whose picture is at index 1. By then the reader has seen
    // one worked step, whose result, tried[0].pair_found, is the flag the second step starts from.
    if (tried.size() >= 2) {
        const tables::pair_tried& second = tried[1];
        const auto i = static_cast<std::size_t>(second.pair_index);
        pictures.questions.push_back(question{
            1,
            false,
            numbered("What is pair_found after the search tries index ", second.pair_index) + "?",
            {"TRUE", "FALSE"},
            truth_text(second.pair_found),
            numbered("At index ", second.pair_index) + " first_array holds " +
                truth_text(search.first_array()[i] != 0) + " and second_array " +
                truth_text(search.second_array()[i] != 0) +
                ": pair_found = " + truth_text(tried[0].pair_found) + " or (" +
                truth_text(search.first_array()[i] != 0) + " and " +
                truth_text(search.second_array()[i] != 0) + ") = " + truth_text(second.pair_found) +
                "."});
    }
    // Why the flag stays true, asked before the first index after a pair that has none.
    for (std::size_t k = 1; k < tried.size(); ++k) {
        // Looks for an index that is not a pair itself while the flag is already TRUE. With a pair
        // at 3 and none at 4, the question comes before the picture of index 4. A run whose pairs
        // are all at its last indices has no such place and gets no question.
        if (!tried[k].in_both && tried[k].pair_found && tried[k - 1].pair_found) {
            const std::string right =
                "pair_found becomes pair_found or (true in both here): it is TRUE already, so it "
                "stays TRUE";
            pictures.questions.push_back(question{
                k,
                true,
                numbered("Index ", tried[k].pair_index) +
                    " is not true in both arrays. Why does pair_found stay TRUE there?",
                {numbered("the search stops at index ", found.front()) +
                     ", where it found a pair, and never tries the later indices",
                 right,
                 std::string("pair_found is set once, before the search, and never changes")},
                right,
                numbered("The search tries every index, ", tried[k].pair_index) +
                    " too, and only ever adds to the flag: TRUE or (anything) is TRUE. So once "
                    "an index is true in both, the flag stays TRUE to the end."});
            break;
        }
    }
    // Placed before the picture of the table, whose index equals the number of indices tried. The
    // explanation depends on whether a pair was found, so found.front() is read only in the branch
    // where there is one.
    if (!tried.empty()) {
        pictures.questions.push_back(question{
            tried.size(),
            false,
            "What verdict does the report print after the table?",
            {"TRUE", "FALSE"},
            truth_text(verdict),
            found.empty() ? std::string("No index is true in both arrays, so pair_found stayed "
                                        "FALSE through every index.")
                          : numbered("Index ", found.front()) +
                                " is true in both arrays, and pair_found stayed TRUE from "
                                "there to the last index."});
    }
    return pictures;
}

// The album holds the filling of the terms first, then one picture for each sum, then one for the
// whole table. sums[k] is therefore the picture at index k + 1, which fixes the places of the
// questions below.
program_pictures draw_array_sums(tables::array_sums& arrays) {
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {
        {ink::marked, false, "written by this step: the terms by fill_terms, then one sum a step"},
        {ink::first_list, false, "the two terms this step adds"}};
    // One more than the last index, because entry 0 exists but is not used. The cast comes before
    // the addition so that the sum is made in size_t.
    const std::size_t entries = static_cast<std::size_t>(tables::last_term_index) + 1;
    std::vector<tables::sum_made> sums;
    std::vector<tables::sum_row> rows;
    std::string table_printed;
    while (const auto step = arrays.next_step()) {
        std::string printed;
        program_entry::report out(printed);
        tables::print_step(out, *step);
        if (std::holds_alternative<tables::terms_filled>(*step)) {
            pictures.album.push_back(draw_term_arrays(
                arrays, "after fill_terms: both terms", std::vector<ink>(entries, ink::marked),
                std::vector<ink>(entries, ink::plain),
                "fill_terms writes both term arrays: entry i of the first is i, of the second "
                "5 - i + 1."));
            pictures.album.back().printed = printed;
        } else if (const auto* made = std::get_if<tables::sum_made>(&*step)) {
            // Starts from plain ink for each step and then colours one index, so no mark is
            // carried over from the sum before.
            std::vector<ink> terms(entries, ink::plain);
            std::vector<ink> sum_fills(entries, ink::plain);
            terms.at(static_cast<std::size_t>(made->term_index)) = ink::first_list;
            sum_fills.at(static_cast<std::size_t>(made->term_index)) = ink::marked;
            // Beginning with numbered makes the first operand a string, so the pieces after it can
            // be joined with +.
            const std::string working = numbered("", made->first_term) + " + " +
                                        std::to_string(made->second_term) + " = " +
                                        std::to_string(made->sum);
            pictures.album.push_back(draw_term_arrays(
                arrays, numbered("the sum at index ", made->term_index) + ": " + working, terms,
                sum_fills,
                numbered("The sum at index ", made->term_index) +
                    " adds the two terms there: " + working + "."));
            pictures.album.back().printed = printed;
            sums.push_back(*made);
        } else {
            // Whatever is neither the filling nor a sum is taken as a row of the table, and
            // std::get throws if it is something else. The rows are drawn together after the loop,
            // from the arrays, which the printing is taken to leave as they are.
            rows.push_back(std::get<tables::sum_row>(*step));
            table_printed += printed;
        }
    }
    if (!rows.empty()) {
        pictures.album.push_back(draw_term_arrays(
            arrays, "the table: a line an index, i, first, second and sum",
            std::vector<ink>(entries, ink::plain), std::vector<ink>(entries, ink::plain),
            "print_sum_table prints a line an index: the index, both terms and the sum, two "
            "blanks apart."));
        pictures.album.back().printed = table_printed;
    }

    // The first sum's picture is at index 1, after that of the filling. No choices are given with
    // this question, just the answer.
    if (!sums.empty()) {
        pictures.questions.push_back(
            question{1,
                     false,
                     numbered("What sum goes in at index ", sums.front().term_index) + "?",
                     {},
                     std::to_string(sums.front().sum),
                     numbered("The sum at index ", sums.front().term_index) +
                         " adds the two terms there: " + std::to_string(sums.front().first_term) +
                         " + " + std::to_string(sums.front().second_term) + " = " +
                         std::to_string(sums.front().sum) + "."});
    }
    // Why every sum is the same, asked when they are, before the third.
    const bool alike = std::all_of(sums.begin(), sums.end(), [&](const tables::sum_made& made) {
        return made.sum == sums.front().sum;
    });
    // Asked before the picture at index 3, that of the third sum, so two equal sums have been seen
    // by then. With terms i and 5 - i + 1 the sum is 6 at every index: 1 + 5, 2 + 4, 3 + 3.
    if (alike && sums.size() >= 3) {
        const std::string sum = std::to_string(sums.front().sum);
        const std::string right =
            "entry i of the first array is i and of the second 5 - i + 1, "
            "so their sum is " +
            sum + " whatever i is";
        pictures.questions.push_back(question{
            3,
            true,
            "Why is every sum " + sum + "?",
            {"add_terms writes " + sum + ", the number of indices plus one, into every entry",
             right, std::string("each sum adds the sum before it to the terms")},
            right,
            "As one term goes up by 1 from index to index the other goes down by 1: at index " +
                std::to_string(sums[2].term_index) + ", " + std::to_string(sums[2].first_term) +
                " + " + std::to_string(sums[2].second_term) + " = " + sum + "."});
    }
    // The line of one index, asked before the table.
    if (rows.size() >= 2 && !sums.empty()) {
        // Takes the last row but one, and so needs two rows. Near the end of the table the two
        // terms differ, as 4 and 2 do at index 4, which makes their order on the line matter.
        const tables::sum_row& row = rows[rows.size() - 2];
        const std::string right = sum_line(row);
        std::vector<std::string> choices{right};
        // The wrong lines hold the right numbers in the wrong columns: first the two terms
        // exchanged, then the sum moved in front of them. For index 4 with 4, 2 and 6 they read 4,
        // 2, 4, 6 and 4, 6, 4, 2 against the right 4, 4, 2, 6. Were the terms equal, the first
        // would match the right line and be left out.
        for (const tables::sum_row& other :
             {tables::sum_row{row.term_index, row.second_term, row.first_term, row.sum},
              tables::sum_row{row.term_index, row.sum, row.first_term, row.second_term}}) {
            const std::string text = sum_line(other);
            if (std::find(choices.begin(), choices.end(), text) == choices.end()) {
                choices.push_back(text);
            }
        }
        std::sort(choices.begin(), choices.end());
        // The table's picture was added last, so its index is the album's size less one, however
        // many sums came before it.
        pictures.questions.push_back(question{
            pictures.album.size() - 1, false,
            numbered("Which line does the table print for index ", row.term_index) + "?", choices,
            right,
            "A line holds the index, its entry of the first array, of the second, and the sum, "
            "in that order: " +
                right + "."});
    }
    return pictures;
}

// The opening gives the picture at index 0 and each row one more, so rows[k] is the picture at
// index k + 1. The questions look for the place where the slots start again and gather around it.
program_pictures draw_window_slots(tables::window_slots& window) {
    program_pictures pictures;
    pictures.steps = true;
    pictures.legend = {
        {ink::marked, false,
         "this step's index, its distance, the masking worked out and the slot it gives; at "
         "the opening, the mask it sets"},
        {ink::marked, true, "this step's index to its slot"}};
    std::vector<tables::slot_row> rows;
    while (const auto step = window.next_step()) {
        std::string printed;
        program_entry::report out(printed);
        tables::print_step(out, *step);
        // At the opening no row has been recorded yet, so draw_window gets an empty vector and
        // draws the mask and the window alone, with the mask marked as what this step set.
        if (const auto* opened = std::get_if<tables::window_opened>(&*step)) {
            const std::string mask = with_bits(opened->window_mask);
            pictures.album.push_back(draw_window(
                window, rows, true, "the empty line printed; window_mask set to " + mask,
                "The report opens with an empty line, and window_mask is set to " + mask +
                    numbered(": the window has slots 0 to ", opened->window_mask) +
                    ". The indices start at window_base, " + std::to_string(window.window_base()) +
                    "."));
        } else {
            const auto& row = std::get<tables::slot_row>(*step);
            // The row has to be added before the drawing, because draw_window takes the last
            // element as this step's row and works out its masking.
            rows.push_back(row);
            std::string words = "Each index so far, its distance from the base and its slot:";
            for (const tables::slot_row& shown : rows) {
                words += numbered(" ", shown.current_index) + ", distance " +
                         std::to_string(shown.distance) + ", slot " + std::to_string(shown.slot) +
                         ";";
            }
            // Closes the list of rows before this row's own working is added behind it.
            words.back() = '.';
            words += numbered(" This row: (", row.current_index) + " − " +
                     std::to_string(window.window_base()) + ") & " +
                     std::to_string(window.window_mask()) + " = " + std::to_string(row.slot) + ".";
            pictures.album.push_back(draw_window(window, rows, false,
                                                 numbered("index ", row.current_index) +
                                                     numbered(": distance ", row.distance) +
                                                     numbered(", slot ", row.slot),
                                                 words));
        }
        pictures.album.back().printed = printed;
    }

    // The row at which the slots first start again; its picture is row + 2, after the
    // opening's.
    std::size_t wrap = 0;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        if (rows[k].slot < rows[k - 1].slot) {
            wrap = k;
            break;
        }
    }
    // Builds the question for one row, used for the rows around the wrap. The explanation pads
    // both numbers to one width as masking_text does: distance 5 with mask 3 is shown as 101 and
    // 011, giving 001, slot 1. k must be a valid index of rows.
    const auto slot_question = [&](std::size_t k) {
        const tables::slot_row& row = rows[k];
        const std::size_t width =
            std::max(bits_of(row.distance).size(), bits_of(window.window_mask()).size());
        return question{
            k + 1,
            false,
            numbered("Which slot does ", row.current_index) + " take?",
            {},
            std::to_string(row.slot),
            numbered("", row.current_index) + " − " + std::to_string(window.window_base()) + " = " +
                std::to_string(row.distance) + ", binary " + bits_of(row.distance, width) +
                "; masked with " + std::to_string(window.window_mask()) + ", binary " +
                bits_of(window.window_mask(), width) + ", it gives " + bits_of(row.slot, width) +
                ": slot " + std::to_string(row.slot) + "."};
    };
    if (wrap > 0) {
        const tables::slot_row& row = rows[wrap];
        // Asks first about the row just before the wrap. wrap is at least 1 here, so the
        // subtraction cannot go below the first row, and the question falls one picture before the
        // one about the wrap.
        pictures.questions.push_back(slot_question(wrap - 1));
        // The length of the mask in bits is used as the number of low bits kept, which holds for a
        // mask made of ones alone. For mask 3 and distance 4, binary 100, it says that the low 2
        // bits are kept, 00.
        const std::string mask_bits = bits_of(window.window_mask());
        const std::string right =
            numbered("", row.current_index) + " − " + std::to_string(window.window_base()) + " = " +
            std::to_string(row.distance) + ", binary " + bits_of(row.distance) + ", and the mask " +
            std::to_string(window.window_mask()) + ", binary " + mask_bits +
            numbered(", keeps only its low ", mask_bits.size()) + " bits, " +
            bits_of(row.slot, mask_bits.size());
        // The index that took the slot before, which a window that held indices would
        // have to give up for this one.
        std::int16_t before = rows.front().current_index;
        for (std::size_t k = 0; k < wrap; ++k) {
            if (rows[k].slot == row.slot) {
                before = rows[k].current_index;
                break;
            }
        }
        pictures.questions.push_back(question{
            wrap + 1,
            true,
            numbered("Why does ", row.current_index) + numbered(" wrap to slot ", row.slot) + "?",
            {numbered("the window holds ", window.window_mask() + 1) + " indices at a time, and " +
                 std::to_string(row.current_index) + " takes the slot that " +
                 std::to_string(before) + " leaves",
             right,
             "the slot is the index's own low bits, and " + std::to_string(row.current_index) +
                 " is binary " + bits_of(row.current_index)},
            right,
            numbered("The slot is the distance from the base with every bit but the mask's "
                     "cleared: the distances 0 to ",
                     window.window_mask()) +
                " keep their bits, and " + std::to_string(row.distance) + ", binary " +
                bits_of(row.distance) + ", keeps only " + bits_of(row.slot, mask_bits.size()) +
                ". Nothing is stored in the window: each slot is worked out anew."});
        // Asks about the row after the wrap as well, if the run has one, where the reader has to
        // apply the same masking to the next distance.
        if (wrap + 1 < rows.size()) {
            pictures.questions.push_back(slot_question(wrap + 1));
        }
    } else if (rows.size() >= 2) {
        pictures.questions.push_back(slot_question(1));
    }
    return pictures;
}

}  // namespace pictures
