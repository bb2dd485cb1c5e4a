// The pictures of gate_net, bool_pair, array_add and wrap_index, each drawn from the
// records of its structure's steps, taken as its program takes them, with the lines
// the program prints for them.
#pragma once

#include "pictures/program_drawing.hpp"
#include "tables/array_sums.hpp"
#include "tables/gate_network.hpp"
#include "tables/pair_search.hpp"
#include "tables/window_slots.hpp"

namespace pictures {

// One view of the run of `network`: the gate records on their list from gate_list,
// each gate as its line lists it, with the cells of its input list and of its output
// list, no mark anywhere. Its `printed` is the network as its lines print it.
// REQUIRES: no step of `network` taken yet.
program_pictures draw_gate_network(tables::gate_network& network);

// One view of the run of `search`: both arrays as rows of cells under their indices,
// the cells of each index the search found true in both marked, and the verdict in
// the caption. Its `printed` is the table and the verdict.
// REQUIRES: no step of `search` taken yet.
program_pictures draw_truth_pair(tables::pair_search& search);

// The three arrays of `arrays`, one column an index, after each of its first two
// steps: after the terms are filled (the terms marked), then after the sums are made
// (the sums marked); `printed_after` is the table of the rows that follow.
// REQUIRES: no step of `arrays` taken yet.
program_pictures draw_array_sums(tables::array_sums& arrays);

// One view of the run of `window`: each index of a row, with its distance from the
// base, linked to the slot its row gives it. Its `printed` is wrap_index's report.
// REQUIRES: no step of `window` taken yet.
program_pictures draw_window_slots(tables::window_slots& window);

}  // namespace pictures
