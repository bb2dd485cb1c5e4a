#include "interactive/command_loop.hpp"

#include "interactive/console.hpp"
#include "interactive/number_scan.hpp"
#include "program_entry/program_entry.hpp"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>

namespace {

// Flushes the prompt out and ends the program when standard output fails, as the
// report programs end: one line naming standard output and its cause.
void check_standard_output() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        throw program_entry::fatal_error("standard output", std::strerror(errno));
    }
}

[[maybe_unused]] bool table_selects(const command_table& table, command_code command) {
    return std::any_of(
        table.bindings.begin(), table.bindings.end(),
        [command](const key_binding& binding) { return binding.command == command; });
}

void carry_out_commands(const command_actions& actions) {
    while (answer_key(actions, read_key(), stdin, stdout).command != command_code::quit) {
    }
}

}  // namespace

command_step carry_out_command(const command_actions& actions, command_code command, std::FILE* in,
                               std::FILE* out) {
    command_step step{command};
    switch (command) {
    case command_code::add:
        if (const std::optional<std::int16_t> stored = add_item(actions, in, out)) {
            step.changed = true;
            step.item = *stored;
        }
        break;
    case command_code::remove:
        step.item = actions.remove(out);
        step.changed = true;
        break;
    case command_code::show:
        actions.show(out);
        break;
    case command_code::invert:
        actions.invert(out);
        step.changed = true;
        break;
    case command_code::quit:
        std::fprintf(out, "%s", actions.good_bye);
        break;
    case command_code::no_command:
        break;
    }
    return step;
}

command_code command_for_key(const command_table& table, int key) {
    for (const key_binding& binding : table.bindings) {
        if (static_cast<unsigned char>(binding.key) == key) {
            return binding.command;
        }
    }
    return command_code::no_command;
}

int read_key() {
    std::printf("Command:  ");
    check_standard_output();
    const int key = key_read();
    std::printf("\n");
    return key;
}

command_step answer_key(const command_actions& actions, int key, std::FILE* in, std::FILE* out) {
    const command_table& table = *actions.keys;
    assert(table.empty_message != nullptr && table.refusal_message != nullptr);
    if (key == no_key) {
        return carry_out_command(actions, command_code::quit, in, out);
    }
    const command_code command = command_for_key(table, key);
    if (command == command_code::remove && actions.structure_empty()) {
        std::fprintf(out, "%s", table.empty_message);
        return command_step{command};
    }
    if (command == command_code::no_command) {
        std::fprintf(out, table.refusal_message, key);
    }
    return carry_out_command(actions, command, in, out);
}

void run_command_loop(const command_actions& actions) {
    assert(actions.keys != nullptr && actions.structure_empty != nullptr &&
           actions.store != nullptr && actions.added_format != nullptr &&
           actions.full_message != nullptr && actions.remove != nullptr &&
           actions.show != nullptr && actions.good_bye != nullptr);
    assert(actions.invert != nullptr || !table_selects(*actions.keys, command_code::invert));
    console_open();
    try {
        carry_out_commands(actions);
    } catch (...) {
        if (actions.release != nullptr) {
            actions.release();
        }
        throw;
    }
    if (actions.release != nullptr) {
        actions.release();
    }
}

std::optional<std::int16_t> read_item(std::FILE* in, std::FILE* out) {
    assert(in != nullptr && out != nullptr);
    // A number typed at the terminal is typed as a line, with the terminal's own line
    // editing and echo, and read through the console, which reads no further than the
    // line's end.
    character_source* const typed = console_line_mode(in);
    std::fprintf(out, "   New item:  ");
    stream_source from_stream(in);
    character_source* const source = typed != nullptr ? typed : &from_stream;
    const std::optional<std::int16_t> number = scan_integer(*source);
    if (!number) {
        // What stopped the scan and the rest of its line go, so that the next add
        // waits for a new line; at the end of the input there is nothing to discard,
        // and the end is met again at once.
        int character = 0;
        do {
            character = source->next();
        } while (character != '\n' && character != EOF);
        std::fprintf(out, "   Not a number!\n");
    }
    // On a terminal the end of input is one Ctrl-D, not a lasting state.
    source->clear_end();
    return number;
}

std::optional<std::int16_t> add_item(const command_actions& actions, std::FILE* in,
                                     std::FILE* out) {
    assert(actions.store != nullptr && actions.added_format != nullptr &&
           actions.full_message != nullptr);
    const std::optional<std::int16_t> new_item = read_item(in, out);
    if (!new_item) {
        return std::nullopt;
    }
    if (!actions.store(*new_item)) {
        std::fprintf(out, "%s", actions.full_message);
        return std::nullopt;
    }
    std::fprintf(out, actions.added_format, *new_item);
    return new_item;
}
