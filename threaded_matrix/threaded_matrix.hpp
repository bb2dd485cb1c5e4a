// The threaded matrix: one node for each entry of a sparse matrix, threaded on two
// sorted lists at once.
//
// Invariants, after every record:
//   - Row order: the row list ascends by row, within a row by column. Column order:
//     the column list ascends by column, within a column by row. All comparisons are
//     signed.
//   - Equal positions (row and column) keep the order of the file on both lists: a
//     node goes behind every node of its position already there.
//   - Every node is on both lists, so the two lists have the same length.
// The matrix owns its nodes: they are made while the file is read and freed with the
// matrix.
#pragma once

#include "field_reader/data_file.hpp"
#include "program_entry/report.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

namespace threaded_matrix {

struct matrix_node {
    double value = 0.0;
    std::int16_t row = 0;
    std::int16_t column = 0;
    matrix_node* row_next = nullptr;
    matrix_node* column_next = nullptr;
};

// True when `new_node` goes before `list_node` in row order; true when `list_node` is
// none; false for equal positions. Inline, because each insertion's walk tests every
// node it passes.
inline bool precedes_by_row(const matrix_node& new_node, const matrix_node* list_node) {
    return list_node == nullptr || new_node.row < list_node->row ||
           (new_node.row == list_node->row && new_node.column < list_node->column);
}

// The same in column order.
inline bool precedes_by_column(const matrix_node& new_node, const matrix_node* list_node) {
    return list_node == nullptr || new_node.column < list_node->column ||
           (new_node.column == list_node->column && new_node.row < list_node->row);
}

// How a new node went onto one list. The walk from the list's head passed `passed`
// nodes, every node that precedes the new node there: right after the insertion they
// are the first `passed` nodes of the list, in the order passed, and the new node
// comes next. Two links changed: the list's link of `relinked`, the last node passed
// (none when the walk passed none: then the list's head), now leads to the new node,
// and the new node's own link leads to `next`, where that link led before (none: the
// new node ends the list).
struct list_insertion {
    std::size_t passed = 0;
    const matrix_node* relinked = nullptr;
    const matrix_node* next = nullptr;
};

// One record read and threaded: its node, now on both lists, and how it went onto each.
struct threaded_record {
    const matrix_node* node = nullptr;
    list_insertion by_row;
    list_insertion by_column;
};

// The file has ended and is closed: both lists hold every record.
struct lists_complete {};

// One step of a run.
using matrix_step = std::variant<threaded_record, lists_complete>;

// The matrix built from one open "thredmat.dat". A record is five fields: the value,
// the row, the column and two Integers that are dropped.
//
// Failure contract: a fatal_error thrown by the field reader in the middle of a record
// leaves both lists as they were before that record; the node being read is freed.
// The file stays where the failure left it.
class matrix {
public:
    // Both lists empty; the records are read from `records`, from where it stands.
    // REQUIRES: `records` outlives every call of next_step.
    explicit matrix(field_reader::data_file& records) : file(&records) {}
    ~matrix();

    matrix(const matrix&) = delete;
    matrix& operator=(const matrix&) = delete;

    // The run, one step a call: every record of the file, each read and threaded on the
    // row list, then on the column list (a threaded_record); then, once the look-ahead
    // at the start of a record finds the end of the file, which is closed,
    // lists_complete; then none, for good. The end of the file is looked for only
    // there: any other character, a blank or a line end included, starts a record.
    // Throws fatal_error as the field reader does (see the failure contract).
    std::optional<matrix_step> next_step();

    // The first node in row order and the first in column order; none when the lists
    // are empty.
    const matrix_node* first_by_row() const { return row_head; }
    const matrix_node* first_by_column() const { return column_head; }

private:
    std::optional<threaded_record> thread_record();
    list_insertion insert_by_row(matrix_node* node);
    list_insertion insert_by_column(matrix_node* node);

    field_reader::data_file* file;
    matrix_node* row_head = nullptr;
    matrix_node* column_head = nullptr;
    bool ended = false;  // lists_complete has been given
};

// The echo line of a record: "R%5.1f%6d%4d\n" with its value, row and column.
void print_record(program_entry::report& out, const threaded_record& record);

// The row list and the column list of `threaded` side by side, one node of each a line,
// under their heading and followed by an empty line.
void print_matrix(program_entry::report& out, const matrix& threaded);

// The lines of one step of `threaded`'s run, right after it: a record's echo line, or
// the lists once they are complete.
void print_step(program_entry::report& out, const matrix& threaded, const matrix_step& step);

// Reads and threads every record of `threaded`'s file, up to its end, printing each
// record's echo line as it comes: the run's steps up to lists_complete. Throws
// fatal_error as next_step does; the echo lines of the records completed before stay.
void build_matrix(program_entry::report& out, matrix& threaded);

}  // namespace threaded_matrix
