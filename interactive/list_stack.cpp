// list_stack: a last-in, first-out stack of the numbers the user adds, linked with its
// top first, driven by the one-key commands a (push), r (pop), s (show) and q (quit).
#include "field_reader/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/console.hpp"
#include "interactive/ordered_list.hpp"

#include <cstdint>
#include <cstdio>

namespace {

list_node* stack_top = nullptr;
std::int16_t new_item = 0;
command_code current_command = command_code::no_command;

void add_item() {
    if (!read_item(new_item)) {
        return;
    }
    if (!push_item(stack_top, new_item)) {
        std::printf("%s", memory_full_message);
        return;
    }
    std::printf("   Item %d added;\n", new_item);
}

void run_commands() {
    console_open();
    stack_top = nullptr;
    current_command = command_code::no_command;
    while (current_command != command_code::quit) {
        current_command = read_command(list_stack_commands, stack_top == nullptr);
        switch (current_command) {
        case command_code::add:
            add_item();
            break;
        case command_code::remove:
            std::printf("   Item %d removed;\n", remove_first(stack_top));
            break;
        case command_code::show:
            show_list(stack_top);
            break;
        case command_code::quit:
            std::printf("Good-bye!");
            break;
        case command_code::invert:
        case command_code::no_command:
            break;
        }
    }
    release_list(stack_top);
}

}  // namespace

int main() {
    return run_program("list_stack", run_commands);
}
