// list_reverse: keeps the numbers the user adds in a list, largest first, that can be
// reversed in place; driven by the one-key commands a (add), r (remove the first
// item), i (invert the list and show it), s (show) and q (quit).
#include "field_reader/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/ordered_list.hpp"

#include <cstdint>
#include <cstdio>

namespace {

list_node* list_head = nullptr;
std::int16_t new_item = 0;

bool list_empty() {
    return list_head == nullptr;
}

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

void remove_item() {
    std::printf("   Item %d removed;\n", remove_first(list_head));
}

void show_items() {
    show_list(list_head);
}

void invert_items() {
    invert_list(list_head);
    show_list(list_head);
}

void release_items() {
    release_list(list_head);
}

const command_actions actions{&list_reverse_commands, list_empty, add_item, remove_item,
                              show_items, invert_items, "Good-bye!", release_items};

}  // namespace

int main() {
    return run_program("list_reverse", [] { run_command_loop(actions); });
}
