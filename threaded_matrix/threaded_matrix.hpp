// The threaded matrix: one node for each entry of a sparse matrix, threaded on two
// sorted lists at once.
//
// Invariants, after every insertion:
//   - Row order: the row list ascends by row, within a row by column. Column order:
//     the column list ascends by column, within a column by row. All comparisons are
//     signed.
//   - Equal positions (row and column) keep the order of the file on both lists: a
//     node goes behind every node of its position already there.
//   - Every node is on both lists, so the two lists have the same length.
// The module owns the nodes. They are made while the file is read and live until the
// program ends; release_matrix frees them for code that builds the matrix many times
// in one process.
#pragma once

#include "field_reader/data_file.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct matrix_node {
    double value = 0.0;
    std::int16_t row = 0;
    std::int16_t column = 0;
    matrix_node* row_next = nullptr;
    matrix_node* column_next = nullptr;
};

// True when `new_node` goes before `list_node` in row order; true when `list_node` is
// none; false for equal positions.
bool precedes_by_row(const matrix_node& new_node, const matrix_node* list_node);
// The same in column order.
bool precedes_by_column(const matrix_node& new_node, const matrix_node* list_node);

// The nodes a walk along one list passed, in the order passed: `count` nodes from the
// list's head along its link. A view of the list, not a copy, so that recording a walk
// costs nothing; it holds until the next record is threaded, which may put a node in
// front of them.
class passed_nodes {
public:
    class iterator {
    public:
        using value_type = const matrix_node*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const matrix_node* node, matrix_node* matrix_node::*next, std::size_t left)
            : node_(node), next_(next), left_(left) {}
        const matrix_node* operator*() const { return node_; }
        iterator& operator++() {
            node_ = node_->*next_;
            --left_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        // Two iterators of one view are equal when as many nodes are left to each.
        bool operator==(const iterator& other) const { return left_ == other.left_; }

    private:
        const matrix_node* node_ = nullptr;
        matrix_node* matrix_node::*next_ = nullptr;
        std::size_t left_ = 0;
    };

    passed_nodes() = default;
    passed_nodes(const matrix_node* first, matrix_node* matrix_node::*next, std::size_t count)
        : first_(first), next_(next), count_(count) {}
    iterator begin() const { return {first_, next_, count_}; }
    iterator end() const { return {nullptr, next_, 0}; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    const matrix_node* first_ = nullptr;
    matrix_node* matrix_node::*next_ = nullptr;
    std::size_t count_ = 0;
};

// How a new node went onto one list: the nodes the walk from the list's head passed
// (every node that precedes the new node there), and the two links that changed. The
// link that now leads to the new node is the list's link of `relinked`, the last node
// passed, or the list's head when the walk passed none; the new node's own link now
// leads to `next`, the node that link led to before (none: the new node ends the
// list).
struct list_insertion {
    passed_nodes passed;
    const matrix_node* relinked = nullptr;
    const matrix_node* next = nullptr;
};

// One record read and threaded: its node, on both lists, and how it went onto each;
// the node is none when the file had ended.
struct threaded_record {
    const matrix_node* node = nullptr;
    list_insertion by_row;
    list_insertion by_column;
};

// Reads the next record from the open "thredmat.dat", writes its echo line to `out`
// and threads a node for it on the row list, then on the column list; returns the
// node and how it went onto each list. A record is five fields: the value, the row,
// the column and two Integers that are dropped. The end of the file is looked for
// only here, at the start of a record: there the file is closed and the node returned
// is none. Throws fatal_error as the field reader does, leaving the lists as they
// were before the record; its echo line is written only once the record is complete.
// REQUIRES: `out` is open for writing; no call ended by fatal_error since the last
// release_matrix (the node it was reading is still held for release_matrix).
threaded_record thread_record(field_reader::data_file& file, std::FILE* out);

// Threads every record of the open "thredmat.dat", record by record with
// thread_record, up to its end, and closes it. Throws fatal_error as thread_record
// does; the echo lines written before stay, and the records completed before stay on
// both lists.
// REQUIRES: `out` is open for writing; both lists are empty: this is the first build
// of the process, or release_matrix came after the last one.
void build_matrix(field_reader::data_file& file, std::FILE* out);

// Writes the row-order list and the column-order list side by side to `out`.
// REQUIRES: `out` is open for writing.
void print_matrix(std::FILE* out);

// The first node in row order and the first in column order; none when the lists are
// empty. For code that walks the lists itself.
const matrix_node* first_by_row();
const matrix_node* first_by_column();

// Releases every node threaded since the last release (by build_matrix or
// thread_record), the one being read when a fatal condition stopped it included, and
// leaves both lists empty. Cannot fail.
void release_matrix();
