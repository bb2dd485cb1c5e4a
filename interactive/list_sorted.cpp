// list_sorted: keeps the numbers the user adds in a list, largest first, driven by the
// one-key commands a (add), r (remove the first item), s (show) and q (quit).
#include "program_entry/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/linked_program.hpp"

namespace {

void add_item() {
    add_linked_item(insert_item_sorted, "   Item %d added; \n");
}

const command_actions actions{&list_sorted_commands, linked_list_empty, add_item,
                              remove_linked_item, show_linked_items, nullptr, "Good-bye!",
                              release_linked_items};

}  // namespace

int main() {
    return run_program("list_sorted", [] { run_command_loop(actions); });
}
