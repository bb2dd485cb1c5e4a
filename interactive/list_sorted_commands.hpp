// list_sorted's keys: a (add), r (remove the first item), s (show) and q (quit); every
// other key is refused.
#pragma once

#include "interactive/command_loop.hpp"

// clang-format off
inline constexpr key_binding list_sorted_keys[] = {
    {'a', command_code::add}, {'r', command_code::remove},
    {'q', command_code::quit}, {'s', command_code::show},
};
// clang-format on

inline constexpr command_table list_sorted_commands{
    .bindings = list_sorted_keys,
    .empty_message = "   List empty!\n",
    .refusal_message = "   Chr(%c) is not a q r or s!\n",
};
