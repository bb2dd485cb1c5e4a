// sparse_rsearch: the arrays of sparsmat.dat and the matrix rebuilt by search_column_recursive.
#include "field_reader/data_file.hpp"
#include "pictures/program_drawing.hpp"
#include "sparse_matrix/column_search.hpp"
#include "pictures/store_drawing.hpp"

program_pictures pictures_of_sparse_rsearch(const session_input& /*session*/) {
    data_file file("sparsmat.dat");
    return {draw_sparse_store(file, search_column_recursive, "search_column_recursive"), true};
}
