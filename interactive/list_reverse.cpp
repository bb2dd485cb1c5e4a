// list_reverse: keeps the numbers the user adds in a list, largest first, that can be
// reversed in place; driven by the one-key commands a (add), r (remove the first
// item), i (invert the list and show it), s (show) and q (quit).
#include "interactive/command_tables.hpp"

int main() {
    return interactive::run_interactive_program<interactive::list_reverse_program>();
}
