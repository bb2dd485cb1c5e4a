// The four interactive programs, a row each: the structure, the keys and the answers.
// Every program takes a (add), r (remove), q (quit) and s (show); list_reverse also
// takes i (invert). Any other key is refused with a message that names the keys the
// program takes. r on an empty structure is answered "List empty!" by the three linked
// programs and "Stack empty!" by array_stack. The three linked programs keep one kind
// of list and differ by their keys and by where a new number goes: in order
// (insert_item) in the two list programs, on top (push_item) in list_stack. An add that
// can have no node is answered "Memory full!"; a full array_stack answers "Stack full!".
#pragma once

#include "interactive/array_stack_store.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/linked_list.hpp"

namespace interactive {

// clang-format off
inline constexpr key_binding list_reverse_keys[] = {
    {'i', command_code::invert}, {'a', command_code::add}, {'r', command_code::remove},
    {'q', command_code::quit},   {'s', command_code::show},
};
inline constexpr key_binding add_remove_quit_show_keys[] = {
    {'a', command_code::add}, {'r', command_code::remove},
    {'q', command_code::quit}, {'s', command_code::show},
};

inline constexpr const char* list_empty_message = "   List empty!\n";
inline constexpr const char* q_r_s_refusal = "   Chr(%c) is not a q r or s!\n";
inline constexpr const char* memory_full_message = "   Memory full!\n";

//                                              keys                       r on empty          refused key
inline constexpr command_table list_reverse_commands{list_reverse_keys,         list_empty_message, "   Chr(%c) is not a q r i or s!\n"};
inline constexpr command_table list_commands        {add_remove_quit_show_keys, list_empty_message, q_r_s_refusal};
inline constexpr command_table array_stack_commands {add_remove_quit_show_keys, "   Stack empty!\n", q_r_s_refusal};

//                                                                  name            keys                    store                     added line               not stored           show        good-bye
inline constexpr interactive_program<linked_list> list_reverse_program{"list_reverse", &list_reverse_commands, &linked_list::insert_item, "   Item %d added; \n",  memory_full_message, show_list,  "Good-bye!"};
inline constexpr interactive_program<linked_list> list_sorted_program {"list_sorted",  &list_commands,         &linked_list::insert_item, "   Item %d added; \n",  memory_full_message, show_list,  "Good-bye!"};
inline constexpr interactive_program<linked_list> list_stack_program  {"list_stack",   &list_commands,         &linked_list::push_item,   "   Item %d added;\n",   memory_full_message, show_list,  "Good-bye!"};
inline constexpr interactive_program<array_stack> array_stack_program {"array_stack",  &array_stack_commands,  &array_stack::push_item,   "   Item  %d added \n",  "   Stack full!\n",  show_stack, "Good-bye!\n"};
// clang-format on

}  // namespace interactive
