// bool_pair: the search over the program's two arrays, one picture an index, then the
// table and the verdict.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"
#include "tables/pair_search.hpp"

namespace pictures {

program_pictures pictures_of_bool_pair(const session_input& /*session*/) {
    tables::pair_search search;
    return draw_truth_pair(search);
}

}  // namespace pictures
