#include "sparse_matrix/sparse_store.hpp"

#include "field_reader/field_reader.hpp"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <iterator>

// Program-wide: loaded once, then read by every lookup and search that follows.
double entry_value[entry_count + 1] = {};
std::int16_t entry_row[entry_count + 1] = {};
std::int16_t column_start[matrix_order + 1] = {};

void print_leading_line(std::FILE* out) {
    std::fprintf(out, "\n");
}

void load_sparse_matrix(field_reader::data_file& file) {
    std::fill(std::begin(entry_value), std::end(entry_value), 0.0);
    std::fill(std::begin(entry_row), std::end(entry_row), std::int16_t{0});
    std::fill(std::begin(column_start), std::end(column_start), std::int16_t{0});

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

position_range column_positions(std::int16_t j) {
    assert(j >= 1 && j <= matrix_order);
    // Worked out in int: a start of -32768 less one must not wrap into the range.
    int first = column_start[j];
    int last = j == matrix_order ? entry_count : column_start[j + 1] - 1;
    first = std::max(first, 1);
    last = std::min(last, entry_count);
    // An empty range is kept as 1 to 0 whatever the starts were, so both bounds fit.
    if (last < first) {
        return {1, 0};
    }
    return {static_cast<std::int16_t>(first), static_cast<std::int16_t>(last)};
}

namespace {

// The lookup of both kinds of search: `search` over column j's positions, handed the
// rest of the arguments, or 0 without asking when the column is empty.
template <class Search, class... Noting>
std::int16_t look_up(Search search, std::int16_t i, std::int16_t j, Noting&... noting) {
    assert(search != nullptr);
    assert(j >= 1 && j <= matrix_order);
    const position_range range = column_positions(j);
    if (range.last < range.first) {
        return 0;
    }
    return search(i, range.first, range.last, noting...);
}

double value_at(std::int16_t k) {
    return k != 0 ? entry_value[k] : 0.0;
}

void print_value(std::FILE* out, double value, std::int16_t j) {
    std::fprintf(out, "%6.1f", value);
    if (j == matrix_order) {
        std::fprintf(out, "\n");
    }
}

}  // namespace

std::int16_t element_index(column_search search, std::int16_t i, std::int16_t j) {
    return look_up(search, i, j);
}

std::int16_t element_index(noting_column_search search, std::int16_t i, std::int16_t j,
                           positions_read& read) {
    return look_up(search, i, j, read);
}

element_lookup look_up_element(noting_column_search search, std::int16_t i, std::int16_t j) {
    element_lookup lookup{0, 0.0, {}};
    lookup.position = element_index(search, i, j, lookup.read);
    lookup.value = value_at(lookup.position);
    return lookup;
}

void print_element(std::FILE* out, column_search search, std::int16_t i, std::int16_t j) {
    assert(out != nullptr);
    print_value(out, value_at(element_index(search, i, j)), j);
}

element_lookup print_element(std::FILE* out, noting_column_search search, std::int16_t i,
                             std::int16_t j) {
    assert(out != nullptr);
    const element_lookup lookup = look_up_element(search, i, j);
    print_value(out, lookup.value, j);
    return lookup;
}

void print_sparse_matrix(std::FILE* out, column_search search) {
    assert(out != nullptr && search != nullptr);
    for (std::int16_t i = 1; i <= matrix_order; ++i) {
        for (std::int16_t j = 1; j <= matrix_order; ++j) {
            print_element(out, search, i, j);
        }
    }
}
