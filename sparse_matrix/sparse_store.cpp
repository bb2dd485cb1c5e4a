#include "sparse_matrix/sparse_store.hpp"

#include "field_reader/field_reader.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

void load_sparse_matrix(data_file& file) {
    std::fill(std::begin(entry_value), std::end(entry_value), 0.0);
    std::fill(std::begin(entry_row), std::end(entry_row), std::int16_t{0});
    std::fill(std::begin(column_start), std::end(column_start), std::int16_t{0});

    for (int k = 1; k <= entry_count; ++k) {
        entry_value[k] = read_real(file);
    }
    for (int k = 1; k <= entry_count; ++k) {
        entry_row[k] = read_integer(file);
    }
    for (int j = 1; j <= matrix_order; ++j) {
        column_start[j] = read_integer(file);
    }
    file.close();
}

std::int16_t element_index(std::int16_t i, std::int16_t j) {
    // Worked out in int: a start of -32768 less one must not wrap into the range.
    int first = column_start[j];
    int last = j == matrix_order ? entry_count : column_start[j + 1] - 1;
    first = std::max(first, 1);
    last = std::min(last, entry_count);
    if (last < first) {
        return 0;
    }
    return search_column(i, static_cast<std::int16_t>(first), static_cast<std::int16_t>(last));
}

void print_sparse_matrix() {
    for (std::int16_t i = 1; i <= matrix_order; ++i) {
        for (std::int16_t j = 1; j <= matrix_order; ++j) {
            const std::int16_t k = element_index(i, j);
            std::printf("%6.1f", k != 0 ? entry_value[k] : 0.0);
        }
        std::printf("\n");
    }
}
