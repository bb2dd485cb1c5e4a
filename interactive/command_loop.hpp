// The command loop of the interactive programs: one key a command, the main loop that
// carries the commands out, and the add step that reads a new number and stores it.
//
// Each program brings its own key table and messages (command_table) and its actions
// (command_actions); this module holds no program's keys. A key selects a command only
// as the exact byte of its binding, so capitals and control bytes are refused unless a
// table lists them. The key bound to remove selects it only while the structure holds
// an item: on an empty structure the loop answers it with the table's empty message
// and prompts again, so a remove action never runs on an empty structure. When no key
// can come the loop ends as if quit had been chosen.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>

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

// Writes "Command:  " to standard output, reads one key with key_read and ends the
// prompt line, then returns the key, or no_key when none can come. Standard output
// that cannot be written ends the program with fatal_error, before a key is awaited
// for a prompt nobody sees.
int read_key();

// What one command did: the command that ran (quit when no key could come), whether it
// changed the structure (a number stored, an item removed, the list inverted), and the
// item it stored or removed.
struct command_step {
    command_code command = command_code::no_command;
    bool changed = false;
    std::int16_t item = 0;
};

// What one program does for each command, built with designated initializers; an
// action the program does not have stays none. Every action writes its dialogue to
// `out`.
struct command_actions {
    const command_table* keys = nullptr;
    bool (*structure_empty)() = nullptr;
    // The add: a number that was read goes to store, which gives false when the
    // structure cannot take it (it is then unchanged). A stored number is reported
    // with added_format (one %d), one that was not with full_message.
    bool (*store)(std::int16_t) = nullptr;
    const char* added_format = "";
    const char* full_message = "";
    // Reports the item it takes and gives it; only ever run on a structure that holds
    // an item.
    std::int16_t (*remove)(std::FILE* out) = nullptr;
    void (*show)(std::FILE* out) = nullptr;
    void (*invert)(std::FILE* out) = nullptr;  // none where the key table has no invert
    const char* good_bye = "";                 // written for quit
    void (*release)() = nullptr;  // releases what the structure still holds; none if nothing
};

// The main loop of an interactive program: opens the console, then reads a key and
// answers it (answer_key, on standard input and output) until quit (or the end of the
// keys), and releases what is left, also when the loop ends by an exception.
// REQUIRES: keys, structure_empty, store, added_format, full_message, remove, show and
// good_bye are set, and invert is set when the key table can select it.
void run_command_loop(const command_actions& actions);

// Answers one key as the main loop does: no_key is quit. The key bound to remove
// selects it only while the structure holds an item: on an empty structure the answer
// is the table's empty message and nothing runs. A key that selects nothing is
// answered with the refusal message. Any other command is carried out. The answers go
// to `out`, and an add reads its number from `in`.
// REQUIRES: what run_command_loop requires of `actions`.
command_step answer_key(const command_actions& actions, int key, std::FILE* in, std::FILE* out);

// Carries out one command that answer_key chose: the add step (numbers from `in`),
// remove, show, invert, or the good-bye text for quit, each writing to `out`;
// no_command does nothing.
// REQUIRES: what run_command_loop requires of `actions`; remove only on a structure
// that holds an item, as answer_key makes sure.
command_step carry_out_command(const command_actions& actions, command_code command, std::FILE* in,
                               std::FILE* out);

// The add command: read_item from `in`; a number that comes is handed to
// actions.store and reported on `out`. Gives the number stored; nothing when no number
// came or the structure could not take it.
// REQUIRES: actions.store, added_format and full_message are set; `in` and `out` are
// open streams.
std::optional<std::int16_t> add_item(const command_actions& actions, std::FILE* in, std::FILE* out);

// Gives the console its line mode for the number (console_line_mode), writes
// "   New item:  " to `out` and scans one number from `in` (scan_integer), or from the
// console's reader of typed lines when `in` is standard input typed at the terminal.
// When no number comes it discards the rest of the line that stopped the scan, writes
// "   Not a number!\n" and gives nothing. The end of `in` is not kept: on a terminal the
// next call reads a new line, on a file that has ended it meets the end again at once.
// REQUIRES: `in` and `out` are open streams.
std::optional<std::int16_t> read_item(std::FILE* in, std::FILE* out);
