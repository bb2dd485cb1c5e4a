// list_sorted: keeps the numbers the user adds in a list, largest first, driven by the
// one-key commands a (add), r (remove the first item), s (show) and q (quit).
#include "interactive/command_tables.hpp"

int main() {
    return interactive::run_interactive_program<interactive::list_sorted_program>();
}
