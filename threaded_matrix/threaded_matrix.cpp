#include "threaded_matrix/threaded_matrix.hpp"

#include "field_reader/field_reader.hpp"

#include <cassert>

namespace {

// The two lists; print_matrix and release_matrix walk what build_matrix made.
matrix_node* row_head = nullptr;
matrix_node* column_head = nullptr;
// The node being read, until it is on both lists: a fatal condition in the middle of
// a record leaves it here for release_matrix.
matrix_node* record_node = nullptr;

// Puts `node` on the list that starts at `head` and is linked through `next`, in
// front of the first node it precedes, or at the end; `insertion` gets the nodes the
// walk passed and the links that changed.
void insert_on_list(matrix_node*& head, matrix_node* matrix_node::*next, matrix_node* node,
                    bool (*precedes)(const matrix_node&, const matrix_node*),
                    list_insertion& insertion) {
    if (precedes(*node, head)) {
        insertion = {{}, nullptr, head};
        node->*next = head;
        head = node;
        return;
    }
    matrix_node* before = head;
    std::size_t passed = 1;
    matrix_node* candidate = before->*next;
    // A candidate at the node's own position does not stop the walk, so the node
    // goes behind every node of its position.
    while (candidate != nullptr && !precedes(*node, candidate)) {
        before = candidate;
        ++passed;
        candidate = before->*next;
    }
    before->*next = node;
    node->*next = candidate;
    insertion = {{head, next, passed}, before, candidate};
}

void insert_by_row(matrix_node* node, list_insertion& insertion) {
    insert_on_list(row_head, &matrix_node::row_next, node, precedes_by_row, insertion);
}

void insert_by_column(matrix_node* node, list_insertion& insertion) {
    insert_on_list(column_head, &matrix_node::column_next, node, precedes_by_column, insertion);
}

}  // namespace

bool precedes_by_row(const matrix_node& new_node, const matrix_node* list_node) {
    return list_node == nullptr || new_node.row < list_node->row ||
           (new_node.row == list_node->row && new_node.column < list_node->column);
}

bool precedes_by_column(const matrix_node& new_node, const matrix_node* list_node) {
    return list_node == nullptr || new_node.column < list_node->column ||
           (new_node.column == list_node->column && new_node.row < list_node->row);
}

threaded_record thread_record(field_reader::data_file& file, std::FILE* out) {
    assert(out != nullptr);
    assert(record_node == nullptr);
    threaded_record record;
    // The end of the file is looked for only here, at the start of a record; any other
    // character, a blank or a line end included, starts one.
    const int look_ahead = file.read_char();
    if (look_ahead == field_reader::data_file::end_of_file) {
        file.close();
        return record;
    }
    file.push_back(look_ahead);

    record_node = new matrix_node;
    record_node->value = field_reader::read_real(file);
    record_node->row = field_reader::read_integer(file);
    record_node->column = field_reader::read_integer(file);
    field_reader::read_integer(file);
    field_reader::read_integer(file);
    std::fprintf(out, "R%5.1f%6d%4d\n", record_node->value, record_node->row, record_node->column);
    insert_by_row(record_node, record.by_row);
    insert_by_column(record_node, record.by_column);
    record.node = record_node;
    record_node = nullptr;
    return record;
}

void build_matrix(field_reader::data_file& file, std::FILE* out) {
    assert(row_head == nullptr && column_head == nullptr && record_node == nullptr);
    while (thread_record(file, out).node != nullptr) {
    }
}

void print_matrix(std::FILE* out) {
    assert(out != nullptr);
    std::fprintf(out, "Rows:         Columns:\n");
    const matrix_node* by_row = row_head;
    const matrix_node* by_column = column_head;
    // Both lists have the same length, so the column walker ends with the row walker.
    while (by_row != nullptr) {
        std::fprintf(out, "%4.1f%3d%2d", by_row->value, by_row->row, by_row->column);
        std::fprintf(out, "%9.1f%3d%2d\n", by_column->value, by_column->row, by_column->column);
        by_row = by_row->row_next;
        by_column = by_column->column_next;
    }
    std::fprintf(out, "\n");
}

const matrix_node* first_by_row() {
    return row_head;
}

const matrix_node* first_by_column() {
    return column_head;
}

void release_matrix() {
    // Every node is on the row list, so walking it frees each exactly once.
    while (row_head != nullptr) {
        matrix_node* const node = row_head;
        row_head = node->row_next;
        delete node;
    }
    column_head = nullptr;
    delete record_node;
    record_node = nullptr;
}
