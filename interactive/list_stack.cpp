// list_stack: a last-in, first-out stack of the numbers the user adds, linked with its
// top first, driven by the one-key commands a (push), r (pop), s (show) and q (quit).
#include "field_reader/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/ordered_list.hpp"

#include <cstdint>
#include <cstdio>

namespace {

list_node* stack_top = nullptr;
std::int16_t new_item = 0;

bool stack_empty() {
    return stack_top == nullptr;
}

void push_new_item() {
    if (!read_item(new_item)) {
        return;
    }
    if (!push_item(stack_top, new_item)) {
        std::printf("%s", memory_full_message);
        return;
    }
    std::printf("   Item %d added;\n", new_item);
}

void pop_item() {
    std::printf("   Item %d removed;\n", remove_first(stack_top));
}

void show_items() {
    show_list(stack_top);
}

void release_items() {
    release_list(stack_top);
}

const command_actions actions{&list_stack_commands, stack_empty, push_new_item, pop_item,
                              show_items, nullptr, "Good-bye!", release_items};

}  // namespace

int main() {
    return run_program("list_stack", [] { run_command_loop(actions); });
}
