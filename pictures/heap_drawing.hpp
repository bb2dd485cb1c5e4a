// The pictures of letter_heap: the min-heap after each insertion and after each
// removal of the smallest letter, as the program's own steps (min_heap::next_step)
// leave it. The array stands on top, positions 1 to the size; below it the same
// letters as the tree that the positions make (position k has the children 2k and
// 2k + 1), every link labelled with the heap order it keeps, parent <= child. In each
// picture the letter the step placed is marked where it came to rest (the letter
// inserted, or the last letter moved to the top), the letters it changed places with
// are filled, and its way up or down is drawn, one numbered arrow an exchange, each
// labelled with the comparison that made it; the comparison that stopped the letter
// labels the link where it stopped. A removal's picture also shows the position the
// last letter left, the letters taken out so far as a row that grows, smallest first,
// and why the letter taken out was the smallest left: the top of a heap is.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/dot_writer.hpp"
#include "pictures/program_drawing.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace pictures {

// One run drawn: a picture an insertion, then a picture a removal, each with what its
// step printed; what was printed after the last picture; and the questions asked
// along the run, each answered by the run's next picture, their `after` counted from
// the run's first picture (1).
struct heap_run {
    picture_album album;
    std::string printed_after;
    std::vector<question> questions;
    std::vector<std::size_t> work = {};  // each picture's comparisons
};

// Runs the program's steps over `file`, from an empty heap until it is empty again,
// and draws the heap after each insertion and each removal. Every caption starts with
// `run`, which names the run on a page with more than one, then the letter's number
// (insertions) or the removal's. When `data` is not empty, every picture also shows it
// as the contents of the Data file, and the trace line its step printed. The questions
// ask where an inserted letter comes to rest, where the letter moved to the top comes
// to rest, which letter comes out next, and why (a letter that stays below an equal
// parent; the top being the smallest), each from the records of the step that answers
// it. Only the pictures `drawn` chooses are drawn in full; with some left out no
// question is asked. Throws fatal_error as the steps do.
heap_run draw_heap_run(field_reader::data_file& file, std::string_view run, std::string_view data,
                       const drawn_pictures& drawn = {});

// The pictures of letter_heap's page: the run over `sample`, the program's own, named
// `run` in the captions, whose pictures carry the program's report; then, unless
// `example` is empty, an example run over a Data file that holds `example`, whose
// pictures show it and carry the example's own report. Each run brings its questions,
// their `after` counted over the whole album. The legend says what every mark means.
// REQUIRES: `example` is one line of printable text.
program_pictures draw_letter_heap(field_reader::data_file& sample, std::string_view run,
                                  std::string_view example, const drawn_pictures& drawn = {});

}  // namespace pictures
