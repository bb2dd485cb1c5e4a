// A min-heap of the letters of a Data file, traced while it is built and while it is
// emptied.
//
// The heap is an array of letters indexed from 1; position 0 is never used. Position k
// has the children 2k and 2k + 1 and the parent k div 2. Invariant, between the steps
// of a run: heap order, no letter is less than its parent's. Letters are compared by
// character code, so every capital (A to Z) is less than every small letter (a to z)
// and the two forms of a letter are different keys. Only ASCII letters are ever
// stored. The heap grows with the file: it holds every letter read, however many
// there are. Each removal takes the smallest letter left, so the removals never
// decrease.
//
// The heap and its size are program-wide; build_and_empty_heap resets them first, so
// it can run many times in one process.
#pragma once

#include "field_reader/data_file.hpp"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <span>

// Moves the letter at position `first` of `heap` down, within positions `first` to
// `last`, until neither child is less than it: each step goes to the smaller child,
// the left one when both children hold equal letters, and a letter equal to its
// smaller child stays. Positions past `last` are never looked at.
// REQUIRES: 1 <= first; last < heap.size().
void sift_down(std::span<char> heap, std::size_t first, std::size_t last);

// One step of a run, as build_and_empty_heap has just finished it.
struct heap_step {
    bool insertion;              // an insertion, or a removal of the smallest
    char letter;                 // the letter inserted or removed
    std::span<const char> heap;  // positions 0 to the heap's size; position 0 unused
};
using heap_observer = std::function<void(const heap_step& step)>;

// Reads `file` byte by byte to its end, inserting every ASCII letter into the emptied
// heap and writing one trace line for each insertion to `out`; writes an empty line;
// then removes the smallest letter until the heap is empty, writing one trace line for
// each removal; closes the file. Every byte that is not a letter, the byte 255
// included, is skipped. `after_step`, when given, sees the heap after each insertion
// and each removal (the pictures of the manual do). Throws fatal_error when the file
// cannot be read; the lines written before stay.
// REQUIRES: `out` is open for writing.
void build_and_empty_heap(data_file& file, std::FILE* out, const heap_observer& after_step = {});
