// The 3 by 3 matrix of matrix_list, kept as its row-major storage: nine Reals, row 0
// first, so element (i, j) lies at position i * 3 + j, counted from 0.
//
// The report is a run of steps that the matrix takes in order (next_step): the three
// rows of the row printout, then the end of the rows, then the listing, one line an
// element in storage order. Each step returns a record of what it shows and prints
// nothing; print_step writes its lines. The listing walks the storage one element at
// a time, apart from the formula that gives each position, so that every line shows
// that the two agree.
#pragma once

#include "program_entry/report.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <variant>

namespace numeric {

inline constexpr int matrix_rows = 3;
inline constexpr int matrix_columns = 3;
inline constexpr std::size_t matrix_size = std::size_t{matrix_rows} * matrix_columns;

// One row of the row printout: its number, its elements, column 0 first, and the
// storage position each element was read from.
struct matrix_row {
    int row;
    std::array<double, matrix_columns> elements;
    std::array<int, matrix_columns> positions;
};

// The end of the row printout: it ends the last row and leaves one empty line.
struct rows_end {};

// One line of the listing: the element's row and column, its position as the formula
// gives it, and the element found at the running position of the walk.
struct listing_line {
    int row;
    int column;
    int position;
    double element;
};

using matrix_step = std::variant<matrix_row, rows_end, listing_line>;

class row_major_matrix {
public:
    // The matrix with its nine elements set.
    row_major_matrix();

    // The position of element (row, column) in the storage.
    // REQUIRES: 0 <= row < 3 and 0 <= column < 3.
    static int storage_position(int row, int column);

    // The element at (row, column), read from the storage at its position.
    // REQUIRES: 0 <= row < 3 and 0 <= column < 3.
    double element(int row, int column) const;

    // The storage itself, position 0 first.
    std::span<const double, matrix_size> matrix() const { return matrix_; }

    // The report's next step: each row, the end of the rows, then each listing line;
    // none after the last listing line.
    std::optional<matrix_step> next_step();

private:
    enum class part { rows, rows_end, listing, done };

    std::array<double, matrix_size> matrix_;
    part part_ = part::rows;
    int row_ = 0;                       // of the next row, or of the next listing line
    int column_ = 0;                    // of the next listing line
    std::size_t running_position_ = 0;  // the listing's walk through the storage
};

// Writes a step's lines: a row as "\n" and then "%8.3f" an element (the line feed
// comes before each row); the end of the rows as "\n\n"; a listing line as
// "%4d %2d %5d  %8.3f\n" with row, column, position and element.
void print_step(program_entry::report& out, const matrix_step& step);

}  // namespace numeric
