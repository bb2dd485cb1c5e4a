// array_stack: a last-in, first-out stack of at most seven numbers kept in an array,
// driven by the one-key commands a (push), r (pop), s (show) and q (quit).
//
// The items stand in slots 1 to stack_count of stack_items, slot 1 at the bottom;
// slot 0 is never used, and a slot above stack_count keeps whatever it last held but
// is not part of the stack.
#include "program_entry/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/command_tables.hpp"

#include <cassert>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int16_t stack_capacity = 7;

// The stack, built up and taken down over the whole run, one command at a time.
std::int16_t stack_items[stack_capacity + 1] = {};
std::int16_t stack_count = 0;

// The add step has read the number already, also when the stack is full.
bool store_item(std::int16_t new_item) {
    if (stack_count >= stack_capacity) {
        return false;
    }
    ++stack_count;
    stack_items[stack_count] = new_item;
    return true;
}

// REQUIRES: the stack holds an item.
void remove_item() {
    assert(stack_count > 0);
    std::printf("   Item %d removed;\n", stack_items[stack_count]);
    --stack_count;
}

void show_stack() {
    std::printf("   ");
    for (std::int16_t show_index = stack_count; show_index >= 1; --show_index) {
        std::printf("%d ", stack_items[show_index]);
    }
    std::printf("END\n");
}

bool stack_empty() {
    return stack_count == 0;
}

// array_stack holds nothing on the heap, so nothing is released at the end.
constexpr command_actions actions{
    .keys = &array_stack_commands,
    .structure_empty = stack_empty,
    .store = store_item,
    .added_format = "   Item  %d added \n",
    .full_message = "   Stack full!\n",
    .remove = remove_item,
    .show = show_stack,
    .good_bye = "Good-bye!\n",
};

}  // namespace

int main() {
    return run_program("array_stack", [] { run_command_loop(actions); });
}
