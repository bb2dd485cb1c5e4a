// The compressed sparse matrix's load-and-report path over arbitrary bytes as
// "sparsmat.dat", through each of the three column searches in turn. After a complete
// load it checks what the searches promise, and stops the fuzzer (a trap) on a breach:
// every answer is 0 or a position of the column's range holding the row sought, and on
// a well-formed column (rows strictly increasing over its range) the three searches
// give the same answer, the one position holding the row or 0.
#include "program_entry/program_entry.hpp"
#include "sparse_matrix/column_search.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const column_search searches[] = {
    search_column_iterative,
    search_column_recursive,
    search_column_linear_over,
};

bool well_formed(position_range range) {
    for (int k = range.first + 1; k <= range.last; ++k) {
        if (entry_row[k - 1] >= entry_row[k]) {
            return false;
        }
    }
    return true;
}

// The rows worth asking of a column: the matrix's own rows 1 to 6, every row the
// column holds, and the rows either side of each, where the binary searches turn.
std::vector<std::int16_t> rows_to_ask(position_range range) {
    std::vector<std::int16_t> rows = {1, 2, 3, 4, 5, 6};
    for (int k = range.first; k <= range.last; ++k) {
        for (int row = entry_row[k] - 1; row <= entry_row[k] + 1; ++row) {
            if (row >= INT16_MIN && row <= INT16_MAX) {
                rows.push_back(static_cast<std::int16_t>(row));
            }
        }
    }
    return rows;
}

void check_column(std::int16_t j) {
    const position_range range = column_positions(j);
    const bool agree = well_formed(range);
    for (const std::int16_t i : rows_to_ask(range)) {
        std::int16_t held = 0;
        for (int k = range.first; k <= range.last; ++k) {
            if (entry_row[k] == i) {
                held = static_cast<std::int16_t>(k);
            }
        }
        for (const column_search search : searches) {
            const std::int16_t k = element_index(search, i, j);
            if (k != 0 && (k < range.first || k > range.last || entry_row[k] != i)) {
                __builtin_trap();
            }
            if (agree && k != held) {
                __builtin_trap();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    field_reader::data_file file("sparsmat.dat", {data, size});
    try {
        load_sparse_matrix(file);
    } catch (const program_entry::fatal_error&) {
        // The program stops here with its message; only the leading empty line stays.
        return 0;
    }
    for (const column_search search : searches) {
        print_sparse_matrix(stdout, search);
    }
    for (std::int16_t j = 1; j <= matrix_order; ++j) {
        check_column(j);
    }
    return 0;
}
