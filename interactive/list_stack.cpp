// list_stack: a last-in, first-out stack of the numbers the user adds, linked with its
// top first, driven by the one-key commands a (push), r (pop), s (show) and q (quit).
#include "program_entry/program_entry.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/linked_program.hpp"
#include "interactive/list_stack_commands.hpp"

namespace {

// A push makes the new node the first one, the top; its line has no blank before the
// line end, unlike the list programs'.
void push_new_item() {
    add_linked_item(stdin, stdout, push_item, "   Item %d added;\n");
}

constexpr command_actions actions{
    .keys = &list_stack_commands,
    .structure_empty = linked_list_empty,
    .add = push_new_item,
    .remove = remove_linked_item,
    .show = show_linked_items,
    .good_bye = "Good-bye!",
    .release = release_linked_items,
};

}  // namespace

int main() {
    return run_program("list_stack", [] { run_command_loop(actions); });
}
