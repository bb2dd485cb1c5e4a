// The list that list_reverse, list_sorted and list_stack keep, and the one way the
// three run. Each program is its own process, so each has its own list: a list kept
// largest first in the two list programs, and in list_stack a stack whose first node
// is its top. The list owns its nodes (ordered_list.hpp); release_linked_items gives
// back whatever is left at the end. The actions write their dialogue to the stream
// they are given.
#pragma once

#include "interactive/command_loop.hpp"
#include "interactive/command_tables.hpp"
#include "program_entry/program_entry.hpp"

#include "interactive/ordered_list.hpp"

#include <cstdint>
#include <cstdio>

// True when the list holds no node.
bool linked_list_empty();

// The first node of the list; none when it is empty. For code that walks the list
// itself.
const list_node* linked_list_first();

// The two ways a new number is stored: insert_item into the list kept largest first,
// push_item on top of the stack. Each gives false when no node can be had; the list is
// then unchanged.
bool insert_linked_item(std::int16_t value);
bool push_linked_item(std::int16_t value);

// Where the latest of those two put its node (insert_item's result), for code that
// follows the list command by command; its nodes are valid until the list changes
// again. Before any add, and after an add that had no node, the node is none.
list_insertion latest_linked_insertion();

// Writes "   Item %d removed;\n" with the first value to `out`, releases the first
// node and gives its value.
// REQUIRES: the list holds a node.
std::int16_t remove_linked_item(std::FILE* out);

// show_list from the first node, to `out`.
void show_linked_items(std::FILE* out);

// list_reverse's invert: reverses the list in place, then shows it on `out`.
void invert_linked_items(std::FILE* out);

// Releases every node that is left.
void release_linked_items();

// What sets the three programs apart: their name, their keys, where a new number goes
// and the line that reports it (one %d for the number).
struct linked_program {
    const char* name;
    const command_table* keys;
    bool (*store)(std::int16_t);
    const char* added_format;
};

// clang-format off
//                                                   name            keys                    store               added line
inline constexpr linked_program list_reverse_program{"list_reverse", &list_reverse_commands, insert_linked_item, "   Item %d added; \n"};
inline constexpr linked_program list_sorted_program {"list_sorted",  &list_commands,         insert_linked_item, "   Item %d added; \n"};
inline constexpr linked_program list_stack_program  {"list_stack",   &list_commands,         push_linked_item,   "   Item %d added;\n"};
// clang-format on

// The actions of `program` over the list: an add that can have no node is answered
// "Memory full!", quit says "Good-bye!" with no line end, and invert is there for all
// three, though only list_reverse's keys select it.
command_actions linked_actions(const linked_program& program);

// A linked program's entry: runs its command loop through run_program and returns the
// exit status.
template <const linked_program& program>
int run_linked_program() {
    return program_entry::run_program(
        program.name, [](program_entry::report&) { run_command_loop(linked_actions(program)); });
}
