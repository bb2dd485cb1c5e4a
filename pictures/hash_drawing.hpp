// The pictures of hash_probe and hash_sweep: each insertion of their linear-probing
// tables, drawn from the slots the insertion itself reports having tried. An insertion
// shows its home slot as it is worked out (key mod size + 1 = slot), then every slot
// tried in turn, the taken ones on the way and the slot the entry was stored in; a
// probe that goes on from the last slot to the first is drawn as a wrap. The questions
// asked between the pictures take their answers from the same records: which slot the
// next entry takes, how many tries it makes, and why it goes where it goes.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

// Runs hash_probe's steps (five_slot_table), a picture an insertion: the entry with its
// home slot worked out, an arrow to each slot tried, the five slots after it. Each
// picture's `printed` is the insertion's log line; the table dump is printed after the
// last. Before each insertion but the first a question asks where it goes: why, for
// one that meets a taken slot.
program_pictures draw_probe_table();

// Reads the records of the open `file` once, as hash_sweep does, and runs its steps
// over them (triangle_sweep), from table size 50 down to 13, a record at a time. Three
// passes are drawn insertion by insertion, then their summary with the line's numbers
// worked out (the last column as tries / 13): the first, the last, and the first of
// those with the most tries; each run of passes between them is one picture of their
// tries and last columns. Each picture's `printed` is what its steps printed. The
// questions ask which slot a record takes, how many tries one makes, which number ends
// a line, why it divides by 13, and why a copy of a key is stored again (or a record
// goes round to slot 1). An insertion's work is its tries. Only the pictures `drawn`
// chooses are drawn in full. Throws fatal_error as the reading does.
program_pictures draw_sweep(field_reader::data_file& file, const drawn_pictures& drawn = {});

}  // namespace pictures
