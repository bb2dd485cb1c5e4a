#include "threaded_matrix/threaded_matrix.hpp"

#include "field_reader/field_reader.hpp"

#include <memory>

namespace threaded_matrix {

namespace {

// Puts `node` on the list that starts at `head` and is linked through `next`, in
// front of the first node it precedes, or at the end; returns the count of nodes the
// walk passed and the links that changed.
list_insertion insert_on_list(matrix_node*& head, matrix_node* matrix_node::*next,
                              matrix_node* node,
                              bool (*precedes)(const matrix_node&, const matrix_node*)) {
    if (precedes(*node, head)) {
        const list_insertion insertion{0, nullptr, head};
        node->*next = head;
        head = node;
        return insertion;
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
    return {passed, before, candidate};
}

}  // namespace

matrix::~matrix() {
    // Every node is on the row list, so walking it frees each exactly once.
    while (row_head != nullptr) {
        matrix_node* const node = row_head;
        row_head = node->row_next;
        delete node;
    }
}

list_insertion matrix::insert_by_row(matrix_node* node) {
    return insert_on_list(row_head, &matrix_node::row_next, node, precedes_by_row);
}

list_insertion matrix::insert_by_column(matrix_node* node) {
    return insert_on_list(column_head, &matrix_node::column_next, node, precedes_by_column);
}

std::optional<threaded_record> matrix::thread_record() {
    // The end of the file is looked for only here, at the start of a record; any other
    // character, a blank or a line end included, starts one.
    const int look_ahead = file->read_char();
    if (look_ahead == field_reader::data_file::end_of_file) {
        file->close();
        return std::nullopt;
    }
    file->push_back(look_ahead);

    // The node is the reader's until it is on both lists: a fatal condition in the
    // middle of the record frees it and leaves the lists alone.
    auto node = std::make_unique<matrix_node>();
    node->value = field_reader::read_real(*file);
    node->row = field_reader::read_integer(*file);
    node->column = field_reader::read_integer(*file);
    field_reader::read_integer(*file);
    field_reader::read_integer(*file);
    threaded_record record;
    record.node = node.get();
    record.by_row = insert_by_row(node.get());
    record.by_column = insert_by_column(node.release());
    return record;
}

std::optional<matrix_step> matrix::next_step() {
    if (ended) {
        return std::nullopt;
    }
    if (std::optional<threaded_record> record = thread_record()) {
        return *record;
    }
    ended = true;
    return lists_complete{};
}

void print_record(program_entry::report& out, const threaded_record& record) {
    out.print("R%5.1f%6d%4d\n", record.node->value, record.node->row, record.node->column);
}

void print_matrix(program_entry::report& out, const matrix& threaded) {
    out.print("Rows:         Columns:\n");
    const matrix_node* by_row = threaded.first_by_row();
    const matrix_node* by_column = threaded.first_by_column();
    // Both lists have the same length, so the column walker ends with the row walker.
    while (by_row != nullptr) {
        out.print("%4.1f%3d%2d", by_row->value, by_row->row, by_row->column);
        out.print("%9.1f%3d%2d\n", by_column->value, by_column->row, by_column->column);
        by_row = by_row->row_next;
        by_column = by_column->column_next;
    }
    out.print("\n");
}

void print_step(program_entry::report& out, const matrix& threaded, const matrix_step& step) {
    if (const threaded_record* record = std::get_if<threaded_record>(&step)) {
        print_record(out, *record);
    } else {
        print_matrix(out, threaded);
    }
}

void build_matrix(program_entry::report& out, matrix& threaded) {
    while (const std::optional<matrix_step> step = threaded.next_step()) {
        if (std::holds_alternative<lists_complete>(*step)) {
            return;
        }
        print_step(out, threaded, *step);
    }
}

}  // namespace threaded_matrix
