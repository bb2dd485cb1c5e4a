// The pictures of gate_net, bool_pair, array_add and wrap_index, each drawn step by
// step from the records of its structure's steps, taken as its program takes them,
// with the lines the program prints for them, and the questions of each page,
// answered from the same records.
#pragma once

#include "pictures/program_drawing.hpp"
#include "tables/array_sums.hpp"
#include "tables/gate_network.hpp"
#include "tables/pair_search.hpp"
#include "tables/window_slots.hpp"

namespace pictures {

// The run of `network`, one picture a step: each change of its building (the new gate
// or cell marked in front, with its links to gate_list or its list and to the old
// front), then the listing: the opening (the walk from gate_list marked), each gate's
// line (the gate and its cells marked), the closing (the link to the last none
// marked). Every picture holds the gate records on their list from gate_list, each
// with the cells of its input list and of its output list, as the step left them. The
// questions: where a new cell goes in a list that has one, why a gate's line lists
// its signals in the reverse of their building, and which line the next gate prints.
program_pictures draw_gate_network(tables::gate_network& network);

// The run of `search`, one picture an index of the search and one of the table with
// the verdict: both arrays as rows of cells under their indices, the cells of the
// index tried marked, those of every index found true in both so far in their own ink,
// and the flag as the step sets it; last the verdict, marked. The questions: the flag
// after the second index, why it stays true where no pair is, and the verdict.
// REQUIRES: no step of `search` taken yet.
program_pictures draw_truth_pair(tables::pair_search& search);

// The three arrays of `arrays`, one column an index: after the terms are filled (the
// terms marked), after each sum is made (the sum marked, the two terms it adds in
// their own ink), and last the table its rows print. The questions: the first sum, why
// every sum is the same, and the line of one index.
// REQUIRES: no step of `arrays` taken yet.
program_pictures draw_array_sums(tables::array_sums& arrays);

// The run of `window`: the opening, with the mask it sets, then one picture a row:
// each index so far with its distance from the base, linked to its slot, this row's
// index, slot and link marked, and the masking worked out in bits. The questions:
// the slots of the indices on both sides of the first wrap, and why it wraps.
// REQUIRES: no step of `window` taken yet.
program_pictures draw_window_slots(tables::window_slots& window);

}  // namespace pictures
