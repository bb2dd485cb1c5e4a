// The pictures of gate_net, bool_pair, array_add and wrap_index, each drawn from the
// module its program uses.
#pragma once

#include "pictures/dot_writer.hpp"

// The program's network (build_network): the gate records on their list, each with
// its linked input and output signal cells.
picture_album draw_gate_network();

// The two truth arrays as rows of cells, each index true in both marked, and the
// verdict of search_pair.
picture_album draw_truth_pair();

// The two term arrays and their sums (fill_terms, add_terms), one column an index.
picture_album draw_array_sums();

// The indices from the window's base, each linked to the slot window_slot gives it.
picture_album draw_window_slots();
