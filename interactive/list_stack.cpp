// list_stack: a last-in, first-out stack of the numbers the user adds, linked with its
// top first, driven by the one-key commands a (push), r (pop), s (show) and q (quit).
#include "interactive/linked_program.hpp"

int main() {
    return run_linked_program<list_stack_program>();
}
