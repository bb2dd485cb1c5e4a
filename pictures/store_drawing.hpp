// The pictures of sparse_bsearch, sparse_rsearch and sparse_scan: the compressed
// store's three arrays, each column's range of positions banded in its own ink, and
// the 6 by 6 matrix that the lookups rebuild from them through one column search.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/dot_writer.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <string_view>

// Loads the store from `file` (load_sparse_matrix), then draws two pictures: the
// arrays with the column ranges as the lookup clips them, and the matrix with each
// element found by `search` (named `search_name` in the caption), marked with the
// position it was found at. Throws fatal_error as load_sparse_matrix does.
// REQUIRES: search is not null.
picture_album draw_sparse_store(data_file& file, column_search search,
                                std::string_view search_name);
