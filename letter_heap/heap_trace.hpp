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
// A heap is one object over one Data file, and its run is its steps in this order:
// every letter of the file inserted, the end of the building when the file ends, then
// every letter removed, smallest first. The steps write nothing; the print functions
// below write each step's trace line from what it returned and from the heap as the
// step left it, so a step is printed right after it is taken. A second run is a second
// object.
#pragma once

#include "field_reader/data_file.hpp"
#include "program_entry/report.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace letter_heap {

// The positions one letter passed while it rose or sank, in order: the position it
// stood at first, then the position of each exchange that moved it. A letter that did
// not move passed one position; no position means there was no letter to move. No
// letter moves but that one and the letters it changes places with, each by one
// level: every position off the path keeps its letter.
using heap_path = std::vector<std::size_t>;

// One comparison a sift made, in the order made: the letter that moves, standing at
// `at`, against the letter at `against` (its parent's while it rises, its smaller
// child's while it sinks), and whether the two changed places: a rising letter
// strictly less than its parent's goes up, a smaller child strictly less than the
// sinking letter comes up. A sink first picks the smaller of two children:
// `other_child` is the child not picked (the right one on a tie), 0 when `at` has only
// its left child. A rise has no other child.
struct heap_comparison {
    std::size_t at = 0;
    char letter = 0;
    std::size_t against = 0;
    char against_letter = 0;
    std::size_t other_child = 0;
    char other_letter = 0;
    bool exchanged = false;
};
using heap_comparisons = std::vector<heap_comparison>;

// What a sift did: the positions the letter passed, and every comparison it made. Each
// comparison but the last is an exchange; the last one stopped the letter, unless the
// letter reached the top (a rise) or a position without children (a sink), where no
// comparison stops it.
struct heap_sift {
    heap_path passed;
    heap_comparisons compared;
};

// Moves the letter at position `first` of `heap` down, within positions `first` to
// `last`, until neither child is less than it: each step goes to the smaller child,
// the left one when both children hold equal letters, and a letter equal to its
// smaller child stays. Positions past `last` are never looked at. Returns the
// positions the letter passed and its comparisons; none when `first` > `last`.
// REQUIRES: 1 <= first; last < heap.size().
heap_sift sift_down(std::span<char> heap, std::size_t first, std::size_t last);

// One insertion: the letter read, the positions it passed while it rose from the end
// of the array, the new last position first, and the comparisons with its parents.
struct heap_insertion {
    char letter = 0;
    heap_path rise;
    heap_comparisons compared = {};
};

// The file ended: the building is over and the emptying comes next.
struct heap_built {};

// One removal: the smallest letter, taken from position 1; the position of the last
// letter, which moved to position 1 in its place (0 when the removal left the heap
// empty and nothing moved); the positions that letter passed while it sank, 1 first
// (none when nothing moved); and its comparisons with the smaller children.
struct heap_removal {
    char letter = 0;
    std::size_t moved_from = 0;
    heap_path sink;
    heap_comparisons compared = {};
};

using step = std::variant<heap_insertion, heap_built, heap_removal>;

class min_heap {
public:
    // An empty heap over the file `data`, which its run reads and closes at its end.
    // REQUIRES: `data` outlives the heap.
    explicit min_heap(field_reader::data_file& data);
    min_heap(const min_heap&) = delete;
    min_heap& operator=(const min_heap&) = delete;

    // The next step of the run. While the file lasts: reads it up to its next ASCII
    // letter, skipping every other byte (the byte 255 included), stores the letter at
    // the end of the array and lets it rise while it is less than its parent's letter
    // (a letter equal to its parent's stays below it). At the end of the file: the
    // building's end. Then, while the heap holds letters: takes the smallest out, moves
    // the last letter to position 1 and sinks it (sift_down over the rest of the heap).
    // Then none, and the file is closed; none again on every later call.
    // Throws fatal_error when the file cannot be read; the heap keeps the letters of
    // the steps before.
    std::optional<step> next_step();

    // The number of letters in the heap.
    std::size_t letters_in_heap() const { return heap_size; }
    // The heap as it stands: positions 0 to letters_in_heap(), position 0 unused. Valid
    // until the next step of the run.
    std::span<const char> heap_positions() const { return {heap.data(), heap_size + 1}; }

private:
    enum class stage { building, emptying, done };

    std::optional<heap_insertion> insert_next_letter();
    heap_removal remove_smallest();
    // Stores `letter`, just counted into heap_size, at position heap_size and moves it
    // up while it is less than its parent's letter; returns the positions it passed and
    // its comparisons.
    heap_sift sift_up(char letter);

    field_reader::data_file& file;
    std::vector<char> heap;     // position 0 unused
    std::size_t heap_size = 0;  // the letters in positions 1 to heap_size
    stage next = stage::building;
};

// The trace line of each step, from its record and `after`, the heap the step left:
// - an insertion: a line end, "%c:  " with the letter, "%2d  " with the new count and
//   "%2c" with each letter of the heap in array order;
// - the building's end: "\n\n", the line end and the empty line that close the
//   building trace;
// - a removal: "%c:  %2d  " with the letter taken out and the count left, "%2c" with
//   each letter left in array order, and a line end.
// The count is printed as an int; past INT_MAX letters it would wrap.
// REQUIRES: `after` is the heap that took the step, and has taken none since.
void print_step(program_entry::report& out, const min_heap& after, const heap_insertion& inserted);
void print_step(program_entry::report& out, const min_heap& after, const heap_built& built);
void print_step(program_entry::report& out, const min_heap& after, const heap_removal& removed);
void print_step(program_entry::report& out, const min_heap& after, const step& taken);

}  // namespace letter_heap
