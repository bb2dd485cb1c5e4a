// sparse_scan: the arrays of sparsmat.dat and the matrix rebuilt by search_column_linear.
#include "field_reader/data_file.hpp"
#include "pictures/program_drawing.hpp"
#include "sparse_matrix/column_search.hpp"
#include "pictures/store_drawing.hpp"

program_pictures pictures_of_sparse_scan(const session_input& /*session*/) {
    data_file file("sparsmat.dat");
    return {draw_sparse_store(file, search_column_linear_over, "search_column_linear"), true};
}
