// list_stack: a last-in, first-out stack of the numbers the user adds, linked with its
// top first, driven by the one-key commands a (push), r (pop), s (show) and q (quit).
#include "interactive/command_tables.hpp"

int main() {
    return interactive::run_interactive_program<interactive::list_stack_program>();
}
