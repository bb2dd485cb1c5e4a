// array_stack: a last-in, first-out stack of at most seven numbers kept in an array
// (array_stack_store.hpp), driven by the one-key commands a (push), r (pop), s (show)
// and q (quit).
#include "interactive/command_tables.hpp"

int main() {
    return interactive::run_interactive_program<interactive::array_stack_program>();
}
