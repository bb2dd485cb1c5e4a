// The pictures of gate_net, bool_pair, array_add and wrap_index, each drawn from the
// module its program uses, by the operations its program calls.
#pragma once

#include "pictures/program_drawing.hpp"
#include "tables/gate_network.hpp"
#include "tables/pair_search.hpp"

namespace pictures {

// One view of the network that starts at `first_gate` (none for an empty one): the
// gate records on their list from gate_list, each with the cells of its input list
// and of its output list, no mark anywhere. Its `printed` is the network as
// print_network writes it.
program_pictures draw_gate_network(const gate_record* first_gate);

// One view of `first` and `second` as rows of cells under their indices, the cells
// of each index true in both (true_in_both) marked, and the verdict of search_pair in
// the caption. Its `printed` is report_pair_search's table.
program_pictures draw_truth_pair(const truth_array& first, const truth_array& second);

// The program's two term arrays and their sums, one column an index, as array_add
// makes them: after fill_terms (the terms marked), then after add_terms (the sums
// marked); `printed_after` is print_sum_table's table.
program_pictures draw_array_sums();

// One view of the indices from the window's base, each with its distance from the
// base (window_distance), linked to the slot window_slot gives it. Its `printed` is
// wrap_index's report (print_window_slots).
program_pictures draw_window_slots();

}  // namespace pictures
