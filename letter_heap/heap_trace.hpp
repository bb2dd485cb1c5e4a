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
// A run is start_heap, insert_next_letter until it reports the end of the file, then
// remove_smallest until the heap is empty; build_and_empty_heap is that run. The heap
// and its size are program-wide; start_heap empties them, so a process can make many
// runs, one after the other.
#pragma once

#include "field_reader/data_file.hpp"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

// The positions one letter passed while it rose or sank, in order: the position it
// stood at first, then the position of each exchange that moved it. A letter that did
// not move passed one position; no position means there was no letter to move. No
// letter moves but that one and the letters it changes places with, each by one
// level: every position off the path keeps its letter.
using heap_path = std::vector<std::size_t>;

// Moves the letter at position `first` of `heap` down, within positions `first` to
// `last`, until neither child is less than it: each step goes to the smaller child,
// the left one when both children hold equal letters, and a letter equal to its
// smaller child stays. Positions past `last` are never looked at. Returns the
// positions the letter passed; none when `first` > `last`.
// REQUIRES: 1 <= first; last < heap.size().
heap_path sift_down(std::span<char> heap, std::size_t first, std::size_t last);

// Empties the heap: the start of a run.
void start_heap();

// The number of letters in the heap.
std::size_t letters_in_heap();
// The heap as it stands: positions 0 to letters_in_heap(), position 0 unused. Valid
// until the next step of the run.
std::span<const char> heap_positions();

// One insertion: the letter read, and the positions it passed while it rose from the
// end of the array, the new last position first.
struct heap_insertion {
    char letter;
    heap_path rise;
};

// Reads `file` up to its next ASCII letter, skipping every other byte (the byte 255
// included), stores the letter at the end of the array, lets it rise while it is less
// than its parent's letter (a letter equal to its parent's stays below it) and writes
// its trace line to `out`: a line end, the letter, the new count and the heap. At the
// end of the file it writes the line end and the empty line that close the building
// trace, and gives nothing. Throws fatal_error when the file cannot be read; the lines
// written before stay.
// REQUIRES: `out` is open for writing.
std::optional<heap_insertion> insert_next_letter(field_reader::data_file& file, std::FILE* out);

// One removal: the smallest letter, taken from position 1; the position of the last
// letter, which moved to position 1 in its place (0 when the removal left the heap
// empty and nothing moved); and the positions that letter passed while it sank, 1
// first (none when nothing moved).
struct heap_removal {
    char letter;
    std::size_t moved_from;
    heap_path sink;
};

// Takes the smallest letter out, moves the last letter to position 1, sinks it
// (sift_down over the rest of the heap) and writes the trace line to `out`: the letter
// taken out, the count left and the heap.
// REQUIRES: the heap is not empty; `out` is open for writing.
heap_removal remove_smallest(std::FILE* out);

// One whole run over `file`, every step traced to `out`: start_heap, every letter
// inserted, then every letter removed smallest first; closes the file. Throws
// fatal_error when the file cannot be read; the lines written before stay.
// REQUIRES: `out` is open for writing.
void build_and_empty_heap(field_reader::data_file& file, std::FILE* out);
