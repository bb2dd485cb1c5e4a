#include "interactive/command_loop.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace interactive {
namespace {

// Flushes the prompt out and ends the program when standard output fails, as the
// report programs end: one line naming standard output and its cause.
void check_standard_output() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        throw program_entry::fatal_error("standard output", std::strerror(errno));
    }
}

}  // namespace

command_code command_for_key(const command_table& table, int key) {
    for (const key_binding& binding : table.bindings) {
        if (static_cast<unsigned char>(binding.key) == key) {
            return binding.command;
        }
    }
    return command_code::no_command;
}

int read_key(console& keyboard, program_entry::report& out) {
    out.print("Command:  ");
    check_standard_output();
    const int key = keyboard.key_read();
    out.print("\n");
    return key;
}

std::optional<std::int16_t> read_item(number_input& numbers, program_entry::report& out) {
    // A number typed at the terminal is typed as a line, with the terminal's own line
    // editing and echo, and read through the console, which reads no further than the
    // line's end.
    character_source& source = numbers.source_for_number();
    out.print("   New item:  ");
    const std::optional<std::int16_t> number = scan_integer(source);
    if (!number) {
        // What stopped the scan and the rest of its line go, so that the next add
        // waits for a new line; at the end of the input there is nothing to discard,
        // and the end is met again at once.
        int character = 0;
        do {
            character = source.next();
        } while (character != '\n' && character != EOF);
    }
    // On a terminal the end of input is one Ctrl-D, not a lasting state.
    source.clear_end();
    return number;
}

}  // namespace interactive
