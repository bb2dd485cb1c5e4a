// The keys and the answers of answer_key in the four interactive programs. Every
// program takes a (add), r (remove), q (quit) and s (show); list_reverse also takes i
// (invert). Any other key is refused with a message that names the keys the program
// takes. r on an empty structure is answered "List empty!" by the three linked
// programs and "Stack empty!" by array_stack.
#pragma once

#include "interactive/command_loop.hpp"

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

//                                              keys                       r on empty          refused key
inline constexpr command_table list_reverse_commands{list_reverse_keys,         list_empty_message, "   Chr(%c) is not a q r i or s!\n"};
inline constexpr command_table list_commands        {add_remove_quit_show_keys, list_empty_message, q_r_s_refusal};
inline constexpr command_table array_stack_commands {add_remove_quit_show_keys, "   Stack empty!\n", q_r_s_refusal};
// clang-format on
