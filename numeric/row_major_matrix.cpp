/*
 * Deals out a matrix report as a state machine, one record a call, with part_ naming the section
 * that comes next. Both sections count with row_, so it has to be back at 0 before the listing
 * begins. The records hold copies of the numbers, which lets print_step work without the matrix.
 * They must be printed in the order taken, because the line feeds of one step finish the line of
 * the step before.
 */
#include "numeric/row_major_matrix.hpp"

#include <cassert>

namespace numeric {

namespace {

// clang-format off
constexpr std::array<double, matrix_size> initial_elements{
    13.775, 28.093, -4.006,
    -3.307, 8.622,  8.151,
    3.576,  -1.316, -0.106};
// clang-format on

[[maybe_unused]] bool inside(int row, int column) {
    // Called only from asserts, so a build with NDEBUG leaves it unused; the attribute above keeps
    // the compiler quiet about that.
    return 0 <= row && row < matrix_rows && 0 <= column && column < matrix_columns;
}

}  // namespace

row_major_matrix::row_major_matrix() : matrix_(initial_elements) {}

int row_major_matrix::storage_position(int row, int column) {
    assert(inside(row, column));
    // Row 2, column 1 gives 2 * 3 + 1 = 7, where -1.316 lies. A column of 3 would run into the
    // next row: (0, 3) and (1, 0) both give 3.
    return row * matrix_columns + column;
}

double row_major_matrix::element(int row, int column) const {
    assert(inside(row, column));
    return matrix_[static_cast<std::size_t>(storage_position(row, column))];
}

std::optional<matrix_step> row_major_matrix::next_step() {
    switch (part_) {
    case part::rows: {
        matrix_row shown{row_, {}, {}};
        for (int column = 0; column < matrix_columns; ++column) {
            const auto k = static_cast<std::size_t>(column);
            shown.positions[k] = storage_position(row_, column);
            shown.elements[k] = matrix_[static_cast<std::size_t>(shown.positions[k])];
        }
        if (++row_ == matrix_rows) {
            row_ = 0;
            part_ = part::rows_end;
        }
        return shown;
    }
    case part::rows_end:
        part_ = part::listing;
        return rows_end{};
    case part::listing: {
        // The position comes from the formula and the element from the walk, which
        // moves on by one element a line.
        const listing_line line{row_, column_, storage_position(row_, column_),
                                matrix_[running_position_]};
        // Unlike column_, the walk is not reset at a row's end. It reaches 9 after the last line,
        // when part_ turns to done and nothing reads the storage through it again.
        ++running_position_;
        if (++column_ == matrix_columns) {
            column_ = 0;
            if (++row_ == matrix_rows) {
                part_ = part::done;
            }
        }
        return line;
    }
    case part::done:
        break;
    }
    return std::nullopt;
}

void print_step(program_entry::report& out, const matrix_step& step) {
    if (const auto* row = std::get_if<matrix_row>(&step)) {
        out.print("\n");
        for (const double element : row->elements) {
            out.print("%8.3f", element);
        }
    } else if (std::holds_alternative<rows_end>(step)) {
        out.print("\n\n");
    } else {
        // Only listing_line is left here; a further type added to matrix_step would make std::get
        // throw.
        const auto& line = std::get<listing_line>(step);
        out.print("%4d %2d %5d  %8.3f\n", line.row, line.column, line.position, line.element);
    }
}

}  // namespace numeric
