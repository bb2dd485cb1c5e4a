// The stack of array_stack, one for a run: at most seven numbers in an array. Its
// operations change the stack and return what they did; show_stack writes it out.
//
// The items stand in slots 1 to stack_count, slot 1 at the bottom; slot 0 is never
// used, and a slot above the count keeps whatever it last held but is not part of the
// stack. The stack holds nothing on the heap.
#pragma once

#include "program_entry/report.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace interactive {

inline constexpr std::int16_t stack_capacity = 7;

// Where push_item put its item: the slot it filled, which is the new stack_count.
struct stack_push {
    std::int16_t slot = 0;
};

class array_stack {
public:
    // What the add of a number gives (push_item).
    using store_record = stack_push;

    bool empty() const { return stack_count == 0; }
    // How many of slots 1 on hold the stack, which is also the slot of the top item.
    std::int16_t count() const { return stack_count; }
    // Slots 0 to 7 as they stand.
    std::span<const std::int16_t, stack_capacity + 1> slots() const { return stack_items; }

    // Puts `new_item` on top and gives the slot it filled; nothing when the stack
    // holds seven items already (it is then unchanged).
    std::optional<stack_push> push_item(std::int16_t new_item);

    // Takes the top item off and gives it; its slot keeps it.
    // REQUIRES: the stack is not empty.
    std::int16_t remove_item();

private:
    std::array<std::int16_t, static_cast<std::size_t>(stack_capacity) + 1> stack_items{};
    std::int16_t stack_count = 0;
};

// Writes "   ", each item from the top down with "%d ", then "END\n".
void show_stack(program_entry::report& out, const array_stack& stack);

}  // namespace interactive
