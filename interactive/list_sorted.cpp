// list_sorted: keeps the numbers the user adds in a list, largest first, driven by the
// one-key commands a (add), r (remove the first item), s (show) and q (quit).
#include "interactive/linked_program.hpp"

int main() {
    return run_linked_program<list_sorted_program>();
}
