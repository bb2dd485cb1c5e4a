// array_stack: a last-in, first-out stack of at most seven numbers kept in an array,
// driven by the one-key commands a (push), r (pop), s (show) and q (quit).
//
// The items stand in slots 1 to stack_count of stack_items, slot 1 at the bottom;
// slot 0 is never used, and a slot above stack_count keeps whatever it last held but
// is not part of the stack.
#include "program_entry/program_entry.hpp"
#include "interactive/command_loop.hpp"

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int16_t stack_capacity = 7;

std::int16_t stack_items[stack_capacity + 1] = {};
std::int16_t stack_count = 0;
std::int16_t new_item = 0;
std::int16_t show_index = 0;

// The number is read first, also when the stack is full.
void add_item() {
    if (!read_item(new_item)) {
        return;
    }
    if (stack_count >= stack_capacity) {
        std::printf("   Stack full!\n");
        return;
    }
    ++stack_count;
    stack_items[stack_count] = new_item;
    std::printf("   Item  %d added \n", new_item);
}

void remove_item() {
    std::printf("   Item %d removed;\n", stack_items[stack_count]);
    --stack_count;
}

void show_stack() {
    std::printf("   ");
    for (show_index = stack_count; show_index >= 1; --show_index) {
        std::printf("%d ", stack_items[show_index]);
    }
    std::printf("END\n");
}

bool stack_empty() {
    return stack_count == 0;
}

// array_stack holds nothing on the heap, so nothing is released at the end.
const command_actions actions{&array_stack_commands, stack_empty, add_item, remove_item,
                              show_stack, nullptr, "Good-bye!\n", nullptr};

}  // namespace

int main() {
    return run_program("array_stack", [] { run_command_loop(actions); });
}
