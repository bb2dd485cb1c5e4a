// list_reverse: keeps the numbers the user adds in a list, largest first, that can be
// reversed in place; driven by the one-key commands a (add), r (remove the first
// item), i (invert the list and show it), s (show) and q (quit).
#include "program_entry/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/linked_program.hpp"

namespace {

void add_item() {
    add_linked_item(insert_item_reverse, "   Item %d added; \n");
}

const command_actions actions{&list_reverse_commands, linked_list_empty, add_item,
                              remove_linked_item, show_linked_items, invert_linked_items,
                              "Good-bye!", release_linked_items};

}  // namespace

int main() {
    return run_program("list_reverse", [] { run_command_loop(actions); });
}
