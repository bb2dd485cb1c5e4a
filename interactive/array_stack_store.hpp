// The stack of array_stack: at most seven numbers in an array, and its actions for the
// command loop.
//
// The items stand in slots 1 to the count, slot 1 at the bottom; slot 0 is never used,
// and a slot above the count keeps whatever it last held but is not part of the stack.
// The stack holds nothing on the heap, so nothing is released at the end. The actions
// write their dialogue to the stream they are given.
#pragma once

#include "interactive/command_loop.hpp"

#include <cstdint>
#include <span>

inline constexpr std::int16_t stack_capacity = 7;

// The actions of array_stack: a push answered "Stack full!" when seven items stand,
// a pop that writes the item it takes, a show from the top down.
extern const command_actions array_stack_actions;

// Slots 0 to 7 as they stand, and how many of slots 1 on hold the stack. For code that
// walks the stack itself.
std::span<const std::int16_t, stack_capacity + 1> array_stack_slots();
std::int16_t array_stack_count();
