/*
 * Pushes, pops and prints a bounded stack through one counter, which is both the item count and
 * the top item's slot.
 */
#include "interactive/array_stack_store.hpp"

#include <cassert>

namespace interactive {

std::optional<stack_push> array_stack::push_item(std::int16_t new_item) {
    // Slot 7 is the array's last, so a push at count 7 must return before the increment.
    if (stack_count >= stack_capacity) {
        return std::nullopt;
    }
    ++stack_count;
    stack_items[static_cast<std::size_t>(stack_count)] = new_item;
    return stack_push{stack_count};
}

std::int16_t array_stack::remove_item() {
    assert(stack_count > 0);
    const std::int16_t removed = stack_items[static_cast<std::size_t>(stack_count)];
    --stack_count;
    return removed;
}

void show_stack(program_entry::report& out, const array_stack& stack) {
    out.print("   ");
    const std::span<const std::int16_t, stack_capacity + 1> stack_items = stack.slots();
    // With three items this prints slots 3, 2, 1; an empty stack skips the loop.
    for (std::int16_t show_index = stack.count(); show_index >= 1; --show_index) {
        out.print("%d ", stack_items[static_cast<std::size_t>(show_index)]);
    }
    out.print("END\n");
}

}  // namespace interactive
