// The list that list_reverse, list_sorted and list_stack keep, and the actions the
// three share. Each program is its own process, so each has its own list: a list kept
// largest first in the two list programs, and in list_stack a stack whose first node
// is its top. The list owns its nodes (ordered_list.hpp); release_linked_items gives
// back whatever is left at the end. The actions write their dialogue to standard
// output and read numbers from standard input.
#pragma once

#include "interactive/ordered_list.hpp"

#include <cstdint>
#include <cstdio>

// How a program links a new node in: true when a node could be had.
using insert_operation = bool (*)(list_node*&, std::int16_t);

// True when the list holds no node.
bool linked_list_empty();

// The add action: reads a number from `in` (read_item); on success links a node for it
// in with `insert` and writes `added_format` with the number to `out`, or the
// memory-full message when no node can be had (the list is then unchanged). A failed
// read adds nothing.
// REQUIRES: `insert` is set; `added_format` takes one int.
void add_linked_item(std::FILE* in, std::FILE* out, insert_operation insert,
                     const char* added_format);

// Writes "   Item %d removed;\n" with the first value and releases the first node.
// REQUIRES: the list holds a node.
void remove_linked_item();

// show_list from the first node, to standard output.
void show_linked_items();

// list_reverse's invert: reverses the list in place, then shows it.
void invert_linked_items();

// Releases every node that is left.
void release_linked_items();
