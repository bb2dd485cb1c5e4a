// The command loop of the interactive programs: one key a command, the step that
// carries a command out on the program's structure and says what it did, the lines
// that answer it, and the main loop that repeats them.
//
// Each program is a row (interactive_program, command_tables.hpp has the four): its
// structure, its key table and messages, the operation that stores a new number, its
// show, and the lines of its dialogue. This module holds no program's keys. A key
// selects a command only as the exact byte of its binding, so capitals and control
// bytes are refused unless a table lists them. The key bound to remove selects it only
// while the structure holds an item: on an empty structure the answer is the table's
// empty message, so a remove never runs on an empty structure. When no key can come
// the loop ends as if quit had been chosen.
//
// A step writes only the prompt of the number it reads ("   New item:  ", which must
// show before the number is typed); everything else that answers a command is written
// after the step, from its record, by print_step. The program loops over read_key,
// answer_key and print_step on standard output; the drawing of a session runs the same
// answer_key and print_step with the session's keys and typed lines and a text report.
#pragma once

#include "interactive/console.hpp"
#include "interactive/number_scan.hpp"
#include "program_entry/program_entry.hpp"

#include <cassert>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <variant>

namespace interactive {

enum class command_code { invert, add, remove, quit, show, no_command };

struct key_binding {
    char key;
    command_code command;
};

struct command_table {
    std::span<const key_binding> bindings;
    const char* empty_message;    // written for remove on an empty structure
    const char* refusal_message;  // format written for a refused key, one %c for the key
};

// The command that `key` selects in `table`, or no_command. Emptiness is not looked at.
command_code command_for_key(const command_table& table, int key);

// Writes "Command:  " to `out`, reads one key with key_read and ends the prompt line,
// then gives the key, or no_key when none can come. Standard output that cannot be
// written ends the program with fatal_error, before a key is awaited for a prompt
// nobody sees.
int read_key(console& keyboard, program_entry::report& out);

// read_item: asks `numbers` for the source of the next number (a console gives the
// terminal its line mode then), writes "   New item:  " to `out` and scans one number
// from that source (scan_integer). When no number comes it discards the rest of the
// line that stopped the scan and gives nothing. The end of the input is not kept: on a
// terminal the next call reads a new line, on a file that has ended it meets the end
// again at once.
std::optional<std::int16_t> read_item(number_input& numbers, program_entry::report& out);

// What a structure the command loop drives offers: whether it holds no item; the
// remove, which takes the first or top item off and gives it; and the record its
// store operations give for a number they stored. A structure whose program's keys
// select invert also has an invert_list, which gives what it did.
template <class Structure>
concept command_structure = requires(Structure& structure, const Structure& held) {
    typename Structure::store_record;
    { held.empty() } -> std::same_as<bool>;
    { structure.remove_item() } -> std::same_as<std::int16_t>;
};

// One interactive program over a Structure: its name, its keys and their messages,
// the operation that stores a new number (giving nothing when the structure cannot
// take it), the line for a number stored (one %d) and for one that was not, its show,
// and its good-bye.
template <command_structure Structure>
struct interactive_program {
    const char* name;
    const command_table* keys;
    std::optional<typename Structure::store_record> (Structure::*store)(std::int16_t new_item);
    const char* added_format;
    const char* not_stored_message;
    void (*show)(program_entry::report& out, const Structure& structure);
    const char* good_bye;
};

// Whether a structure can be inverted, and what its invert_list gives (nothing where
// it has none).
template <class Structure>
concept invertible = requires(Structure& structure) {
    structure.invert_list();
};

template <class Structure>
struct inversion_of {
    using type = std::monostate;
};

template <invertible Structure>
struct inversion_of<Structure> {
    using type = decltype(std::declval<Structure&>().invert_list());
};

// How a command ended: done, or answered without changing the structure.
enum class command_outcome {
    done,               // the command ran (for quit: the loop ends)
    key_refused,        // the key selects no command
    nothing_to_remove,  // remove on an empty structure; no remove ran
    not_a_number,       // add: no number came
    not_stored,         // add: the structure could not take the number
};

// What one command did. `item` is the number the add read (stored or not) or the item
// the remove took; `stored` is what the store operation gave, for an add that stored
// its number; `inverted` what invert_list gave.
template <command_structure Structure>
struct command_step {
    command_code command = command_code::no_command;  // quit when no key could come
    int key = no_key;
    command_outcome outcome = command_outcome::done;
    std::int16_t item = 0;
    typename Structure::store_record stored{};
    typename inversion_of<Structure>::type inverted{};
};

// Answers one key as the main loop does (no_key is quit) on `structure`: chooses the
// command and carries it out, an add reading its number from `numbers` and writing its
// prompt to `out`. Nothing else is written.
// REQUIRES: the structure is invertible where program.keys can select invert.
template <command_structure Structure>
command_step<Structure> answer_key(const interactive_program<Structure>& program,
                                   Structure& structure, int key, number_input& numbers,
                                   program_entry::report& out) {
    command_step<Structure> step;
    step.key = key;
    step.command = key == no_key ? command_code::quit : command_for_key(*program.keys, key);
    switch (step.command) {
    case command_code::add:
        if (const std::optional<std::int16_t> new_item = read_item(numbers, out)) {
            step.item = *new_item;
            if (const auto stored = (structure.*program.store)(*new_item)) {
                step.stored = *stored;
            } else {
                step.outcome = command_outcome::not_stored;
            }
        } else {
            step.outcome = command_outcome::not_a_number;
        }
        break;
    case command_code::remove:
        if (structure.empty()) {
            step.outcome = command_outcome::nothing_to_remove;
        } else {
            step.item = structure.remove_item();
        }
        break;
    case command_code::invert:
        if constexpr (invertible<Structure>) {
            step.inverted = structure.invert_list();
        } else {
            assert(false && "a key table selects invert for a structure that has none");
        }
        break;
    case command_code::no_command:
        step.outcome = command_outcome::key_refused;
        break;
    case command_code::show:
    case command_code::quit:
        break;
    }
    return step;
}

// Writes the lines that answer `step` to `out`: the refusal or empty message, "Not a
// number!", the added or not-stored line, the removed item, the show (also after an
// invert) or the good-bye. The show reads the structure as the step left it.
template <command_structure Structure>
void print_step(program_entry::report& out, const interactive_program<Structure>& program,
                const Structure& structure, const command_step<Structure>& step) {
    switch (step.outcome) {
    case command_outcome::key_refused:
        out.print(program.keys->refusal_message, step.key);
        return;
    case command_outcome::nothing_to_remove:
        out.print("%s", program.keys->empty_message);
        return;
    case command_outcome::not_a_number:
        out.print("   Not a number!\n");
        return;
    case command_outcome::not_stored:
        out.print("%s", program.not_stored_message);
        return;
    case command_outcome::done:
        break;
    }
    switch (step.command) {
    case command_code::add:
        out.print(program.added_format, step.item);
        break;
    case command_code::remove:
        out.print("   Item %d removed;\n", step.item);
        break;
    case command_code::show:
    case command_code::invert:
        program.show(out, structure);
        break;
    case command_code::quit:
        out.print("%s", program.good_bye);
        break;
    case command_code::no_command:
        break;
    }
}

// The main loop of an interactive program, on `out` (standard output): opens the
// console, makes the program's structure, then reads a key, answers it and writes the
// answer until quit (or the end of the keys). The structure's destructor releases what
// it holds, also when the loop ends by an exception.
template <command_structure Structure>
void run_command_loop(const interactive_program<Structure>& program, program_entry::report& out) {
    console keyboard;
    Structure structure;
    command_code current_command = command_code::no_command;
    while (current_command != command_code::quit) {
        const int key = read_key(keyboard, out);
        const command_step<Structure> step = answer_key(program, structure, key, keyboard, out);
        print_step(out, program, structure, step);
        current_command = step.command;
    }
}

// An interactive program's entry: runs its command loop through run_program on
// standard output and gives the exit status.
template <const auto& program>
int run_interactive_program() {
    return program_entry::run_program(
        program.name, [](program_entry::report& out) { run_command_loop(program, out); });
}

}  // namespace interactive
