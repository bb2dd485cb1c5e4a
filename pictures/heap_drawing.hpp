// The pictures of letter_heap: the min-heap after each insertion and after each
// removal of the smallest letter, as the program's own steps (min_heap::next_step)
// leave it. The array stands on top, positions 1 to the size; below it the same
// letters as the tree that the positions make (position k has the children 2k and
// 2k + 1). In each picture the letter the step placed is marked where it came to rest
// (the letter inserted, or the last letter moved to the top), the letters it changed
// places with are filled, and its way up or down is drawn, one numbered arrow an
// exchange. A removal's picture also shows the position the last letter left, and the
// letters taken out so far as a row that grows, smallest first.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/dot_writer.hpp"
#include "pictures/program_drawing.hpp"

#include <string>
#include <string_view>

namespace pictures {

// One run drawn: a picture an insertion, then a picture a removal, each with what its
// step printed; and what was printed after the last picture.
struct heap_run {
    picture_album album;
    std::string printed_after;
};

// Runs the program's steps over `file`, from an empty heap until it is empty again,
// and draws the heap after each insertion and each removal. Every caption starts with
// `run`, which names the run on a page with more than one, then the letter's number
// (insertions) or the removal's. When `data` is not empty, every picture also shows it
// as the contents of the Data file, and the trace line its step printed. Throws
// fatal_error as the steps do.
heap_run draw_heap_run(field_reader::data_file& file, std::string_view run, std::string_view data);

// The pictures of letter_heap's page: the run over `sample`, the program's own, named
// `run` in the captions, whose pictures carry the program's report; then, unless
// `example` is empty, a run over a Data file that holds `example`, whose pictures show
// it, each with its own trace line, and add nothing to the report. The legend says
// what every mark means.
// REQUIRES: `example` is one line of printable text.
program_pictures draw_letter_heap(field_reader::data_file& sample, std::string_view run,
                                  std::string_view example);

}  // namespace pictures
