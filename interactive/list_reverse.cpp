// list_reverse: keeps the numbers the user adds in a list, largest first, that can be
// reversed in place; driven by the one-key commands a (add), r (remove the first
// item), i (invert the list and show it), s (show) and q (quit).
#include "interactive/linked_program.hpp"

int main() {
    return run_linked_program<list_reverse_program>();
}
