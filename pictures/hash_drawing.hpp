// The pictures of hash_probe and hash_sweep: their linear-probing tables, drawn from
// the slots the insertions filled.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/dot_writer.hpp"

#include <cstdio>

// Fills hash_probe's table (fill_probe_table), its log lines going to `out`, and draws
// the five slots after each insertion: the slots probed in turn, the occupied ones
// met on the way marked as collisions, and the slot the entry went to.
// REQUIRES: `out` is open for writing.
picture_album draw_probe_table(std::FILE* out);

// Runs hash_sweep's pass at the largest table size (50) over `at_largest` and at the
// smallest (13) over `at_smallest`, its lines going to `out`, and draws the table
// after each: a record away from its home slot is marked as a collision. Throws
// fatal_error as sweep_pass does.
// REQUIRES: `out` is open for writing.
picture_album draw_sweep_tables(data_file& at_largest, data_file& at_smallest, std::FILE* out);
