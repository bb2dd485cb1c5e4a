// The compressed sparse matrix's load-and-report path over arbitrary bytes as
// "sparsmat.dat", once for each of the three column searches, as their three programs
// run it, the report printed into a text, which must hold the leading line and six
// lines of the matrix. After a complete load it checks what the searches promise, and
// stops the fuzzer (a trap) on a breach: every answer is 0 or a position of the
// column's range holding the row sought, every read lies in that range and the scan
// reads from its first position up to the one it answers; on a well-formed column
// (rows strictly increasing over its range) the three searches give the same answer,
// the one position holding the row or 0.
#include "program_entry/program_entry.hpp"
#include "program_entry/report.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using sparse_matrix::search_variant;
using sparse_matrix::sparse_store;

namespace {

constexpr search_variant searches[] = {
    search_variant::iterative,
    search_variant::recursive,
    search_variant::linear,
};

bool well_formed(const sparse_store& store, sparse_matrix::position_range range) {
    for (int k = range.first + 1; k <= range.last; ++k) {
        if (store.entry_row[k - 1] >= store.entry_row[k]) {
            return false;
        }
    }
    return true;
}

// The rows worth asking of a column: the matrix's own rows 1 to 6, every row the
// column holds, and the rows either side of each, where the binary searches turn.
std::vector<std::int16_t> rows_to_ask(const sparse_store& store,
                                      sparse_matrix::position_range range) {
    std::vector<std::int16_t> rows = {1, 2, 3, 4, 5, 6};
    for (int k = range.first; k <= range.last; ++k) {
        for (int row = store.entry_row[k] - 1; row <= store.entry_row[k] + 1; ++row) {
            if (row >= INT16_MIN && row <= INT16_MAX) {
                rows.push_back(static_cast<std::int16_t>(row));
            }
        }
    }
    return rows;
}

void check_lookup(const sparse_store& store, sparse_matrix::position_range range, std::int16_t i,
                  const sparse_matrix::search_result& found) {
    const bool scan = store.search() == search_variant::linear;
    const std::int16_t k = found.position;
    if (k != 0 && (k < range.first || k > range.last || store.entry_row[k] != i)) {
        __builtin_trap();
    }
    for (int n = 0; n < found.read.count; ++n) {
        const std::int16_t read = found.read.in_order[static_cast<std::size_t>(n)];
        if (read < range.first || read > range.last) {
            __builtin_trap();
        }
        if (scan && read != range.first + n) {
            __builtin_trap();
        }
    }
    if (scan) {
        const int scanned = k != 0 ? k - range.first + 1 : range.last - range.first + 1;
        if (found.read.count != (range.last < range.first ? 0 : scanned)) {
            __builtin_trap();
        }
    }
}

void check_column(std::vector<sparse_store>& stores, std::int16_t j) {
    const sparse_store& loaded = stores.front();
    const sparse_matrix::position_range range = loaded.column_positions(j);
    const bool agree = well_formed(loaded, range);
    for (const std::int16_t i : rows_to_ask(loaded, range)) {
        std::int16_t held = 0;
        for (int k = range.first; k <= range.last; ++k) {
            if (loaded.entry_row[k] == i) {
                held = static_cast<std::int16_t>(k);
            }
        }
        for (sparse_store& store : stores) {
            const sparse_matrix::search_result found = store.element_index(i, j);
            check_lookup(store, range, i, found);
            if (agree && found.position != held) {
                __builtin_trap();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<sparse_store> stores;
    stores.reserve(std::size(searches));
    try {
        for (const search_variant search : searches) {
            field_reader::data_file file("sparsmat.dat", {data, size});
            stores.emplace_back(file, search);
        }
    } catch (const program_entry::fatal_error&) {
        // The program stops here with its message; only the leading empty line stays.
        return 0;
    }
    for (sparse_store& store : stores) {
        std::string text;
        program_entry::report out(text);
        sparse_matrix::print_leading_line(out);
        while (const std::optional<sparse_matrix::element_lookup> step = store.next_step()) {
            sparse_matrix::print_element(out, *step);
        }
        if (std::count(text.begin(), text.end(), '\n') != 1 + sparse_matrix::matrix_order ||
            text.back() != '\n') {
            __builtin_trap();
        }
    }
    for (std::int16_t j = 1; j <= sparse_matrix::matrix_order; ++j) {
        check_column(stores, j);
    }
    return 0;
}
