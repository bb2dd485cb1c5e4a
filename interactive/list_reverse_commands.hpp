// list_reverse's keys: a (add), r (remove the first item), i (invert the list and show
// it), s (show) and q (quit); every other key is refused.
#pragma once

#include "interactive/command_loop.hpp"

// clang-format off
inline constexpr key_binding list_reverse_keys[] = {
    {'i', command_code::invert}, {'a', command_code::add}, {'r', command_code::remove},
    {'q', command_code::quit},   {'s', command_code::show},
};
// clang-format on

inline constexpr command_table list_reverse_commands{
    .bindings = list_reverse_keys,
    .empty_message = "   List empty!\n",
    .refusal_message = "   Chr(%c) is not a q r i or s!\n",
};
