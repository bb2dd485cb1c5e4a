// list_reverse: keeps the numbers the user adds in a list, largest first, that can be
// reversed in place; driven by the one-key commands a (add), r (remove the first
// item), i (invert the list and show it), s (show) and q (quit).
#include "field_reader/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/console.hpp"
#include "interactive/ordered_list.hpp"

#include <cstdint>
#include <cstdio>

namespace {

list_node* list_head = nullptr;
std::int16_t new_item = 0;
command_code current_command = command_code::no_command;

void add_item() {
    if (!read_item(new_item)) {
        return;
    }
    if (!insert_item_reverse(list_head, new_item)) {
        std::printf("%s", memory_full_message);
        return;
    }
    std::printf("   Item %d added; \n", new_item);
}

void run_commands() {
    console_open();
    list_head = nullptr;
    current_command = command_code::no_command;
    while (current_command != command_code::quit) {
        current_command = read_command(list_reverse_commands, list_head == nullptr);
        switch (current_command) {
        case command_code::add:
            add_item();
            break;
        case command_code::remove:
            std::printf("   Item %d removed;\n", remove_first(list_head));
            break;
        case command_code::show:
            show_list(list_head);
            break;
        case command_code::quit:
            std::printf("Good-bye!");
            break;
        case command_code::invert:
            invert_list(list_head);
            show_list(list_head);
            break;
        case command_code::no_command:
            break;
        }
    }
    release_list(list_head);
}

}  // namespace

int main() {
    return run_program("list_reverse", run_commands);
}
