// array_stack's keys: a (push), r (pop), s (show) and q (quit); every other key is
// refused.
#pragma once

#include "interactive/command_loop.hpp"

// clang-format off
inline constexpr key_binding array_stack_keys[] = {
    {'a', command_code::add}, {'r', command_code::remove},
    {'q', command_code::quit}, {'s', command_code::show},
};
// clang-format on

inline constexpr command_table array_stack_commands{
    .bindings = array_stack_keys,
    .empty_message = "   Stack empty!\n",
    .refusal_message = "   Chr(%c) is not a q r or s!\n",
};
