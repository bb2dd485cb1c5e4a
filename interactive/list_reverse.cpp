// list_reverse: keeps the numbers the user adds in a list, largest first, that can be
// reversed in place; driven by the one-key commands a (add), r (remove the first
// item), i (invert the list and show it), s (show) and q (quit).
#include "program_entry/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/linked_program.hpp"
#include "interactive/list_reverse_commands.hpp"

namespace {

void add_item() {
    add_linked_item(stdin, stdout, insert_item_reverse, "   Item %d added; \n");
}

constexpr command_actions actions{
    .keys = &list_reverse_commands,
    .structure_empty = linked_list_empty,
    .add = add_item,
    .remove = remove_linked_item,
    .show = show_linked_items,
    .invert = invert_linked_items,
    .good_bye = "Good-bye!",
    .release = release_linked_items,
};

}  // namespace

int main() {
    return run_program("list_reverse", [] { run_command_loop(actions); });
}
