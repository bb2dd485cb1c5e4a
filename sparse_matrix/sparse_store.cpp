/*
 * Loads the matrix when the store is made, then serves the display one element at a time. Each
 * next_step turns a running count into a row and a column, clips that column's range, hands it to
 * the chosen search and turns the position found into a value. The count lives in the store and is
 * not set back, so a store can be displayed once.
 */
#include "sparse_matrix/sparse_store.hpp"

#include "field_reader/field_reader.hpp"

#include <algorithm>
#include <cassert>

namespace sparse_matrix {

sparse_store::sparse_store(field_reader::data_file& file, search_variant search) : search_(search) {
    load_sparse_matrix(file);
}

void sparse_store::load_sparse_matrix(field_reader::data_file& file) {
    for (int k = 1; k <= entry_count; ++k) {
        entry_value[k] = field_reader::read_real(file);
    }
    for (int k = 1; k <= entry_count; ++k) {
        entry_row[k] = field_reader::read_integer(file);
    }
    for (int j = 1; j <= matrix_order; ++j) {
        column_start[j] = field_reader::read_integer(file);
    }
    file.close();
}

position_range sparse_store::column_positions(std::int16_t j) const {
    assert(j >= 1 && j <= matrix_order);
    // Worked out in int: a start of -32768 less one must not wrap into the range.
    int first = column_start[j];
    // The last column has no next start to read, as column_start[7] lies outside the array. Starts
    // 3 and 6 give positions 3 to 5; starts 12 and 20 give 12 to 19, which the clipping below cuts
    // to 12 to 13.
    int last = j == matrix_order ? entry_count : column_start[j + 1] - 1;
    first = std::max(first, 1);
    last = std::min(last, entry_count);
    // An empty range is kept as 1 to 0 whatever the starts were, so both bounds fit.
    if (last < first) {
        return {1, 0};
    }
    return {static_cast<std::int16_t>(first), static_cast<std::int16_t>(last)};
}

search_result sparse_store::search_column(std::int16_t i, std::int16_t first, std::int16_t last) {
    switch (search_) {
    case search_variant::iterative:
        return search_column_iterative(i, first, last);
    case search_variant::recursive:
        return search_column_recursive(i, first, last);
    case search_variant::linear:
        // The scan is given i alone: its range is the store's, set here.
        break;
    }
    range_first = first;
    range_last = last;
    return search_column_linear(i);
}

search_result sparse_store::element_index(std::int16_t i, std::int16_t j) {
    const position_range range = column_positions(j);
    return search_column(i, range.first, range.last);
}

std::optional<element_lookup> sparse_store::next_step() {
    if (elements_looked_up_ == matrix_order * matrix_order) {
        return std::nullopt;
    }
    // The count taken before the increment picks the element: after 8 lookups, row 8 / 6 + 1 = 2
    // and column 8 % 6 + 1 = 3.
    const auto i = static_cast<std::int16_t>(elements_looked_up_ / matrix_order + 1);
    const auto j = static_cast<std::int16_t>(elements_looked_up_ % matrix_order + 1);
    ++elements_looked_up_;
    const search_result found = element_index(i, j);
    const double value = found.position != 0 ? entry_value[found.position] : 0.0;
    return element_lookup{i, j, found.position, value, found.read};
}

void print_leading_line(program_entry::report& out) {
    out.print("\n");
}

void print_element(program_entry::report& out, const element_lookup& lookup) {
    out.print("%6.1f", lookup.value);
    if (lookup.j == matrix_order) {
        out.print("\n");
    }
}

void print_sparse_matrix(program_entry::report& out, sparse_store& store) {
    // The loop tests whether a lookup came back, not its value, so an absent element's 0.0 does
    // not end it.
    while (const std::optional<element_lookup> lookup = store.next_step()) {
        print_element(out, *lookup);
    }
}

}  // namespace sparse_matrix
