// The pictures of letter_heap: the min-heap after each insertion and after each
// removal of the smallest letter, drawn from the heap array that build_and_empty_heap
// fills. The array stands on top, positions 1 to the size; below it the same letters
// as the tree that the positions make (position k has the children 2k and 2k + 1).
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/dot_writer.hpp"

#include <cstdio>

// Builds and empties the heap from `file` (build_and_empty_heap), its trace going to
// `out`, and draws the heap after every step: one picture an insertion, then one a
// removal. Throws fatal_error as build_and_empty_heap does.
// REQUIRES: `out` is open for writing.
picture_album draw_letter_heap(data_file& file, std::FILE* out);
