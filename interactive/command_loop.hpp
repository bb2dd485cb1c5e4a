// The command loop of the interactive programs: one key a command, the main loop that
// carries the commands out, and the add step that reads a new number and stores it.
//
// Each program brings its own key table and messages (command_table) and its actions
// (command_actions); this module holds no program's keys. A key selects a command only
// as the exact byte of its binding, so capitals and control bytes are refused unless a
// table lists them. The key bound to remove selects it only while the structure holds
// an item: on an empty structure the loop answers it with the table's empty message
// and prompts again at once, so a remove action never runs on an empty structure.
// When no key can come the loop ends as if quit had been chosen.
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

// Writes "Command:  ", reads one key with key_read and ends the prompt line, then
// returns the command the key selects. A refused key is answered with the refusal
// message and gives no_command; remove while `structure_empty` is answered with the
// empty message and a new prompt. When no key can come the result is quit. Standard
// output that cannot be written ends the program with fatal_error, before a key is
// awaited for a prompt nobody sees.
// REQUIRES: table.empty_message and table.refusal_message are set.
command_code read_command(const command_table& table, bool structure_empty);

// What one program does for each command, built with designated initializers; an
// action the program does not have stays none.
struct command_actions {
    const command_table* keys = nullptr;
    bool (*structure_empty)() = nullptr;
    // The add: a number that was read goes to store, which gives false when the
    // structure cannot take it (it is then unchanged). A stored number is reported
    // with added_format (one %d), one that was not with full_message.
    bool (*store)(std::int16_t) = nullptr;
    const char* added_format = "";
    const char* full_message = "";
    void (*remove)() = nullptr;  // only ever run on a structure that holds an item
    void (*show)() = nullptr;
    void (*invert)() = nullptr;   // none where the key table has no invert
    const char* good_bye = "";    // written for quit
    void (*release)() = nullptr;  // releases what the structure still holds; none if nothing
};

// The main loop of an interactive program: opens the console, then reads a command and
// carries out its action until quit (or the end of the keys), writes the good-bye text
// and releases what is left, also when the loop ends by an exception.
// REQUIRES: keys, structure_empty, store, added_format, full_message, remove, show and
// good_bye are set, and invert is set when the key table can select it.
void run_command_loop(const command_actions& actions);

// Carries out one command that read_command chose: the add step (numbers from `in`,
// its dialogue to `out`), remove, show, invert, or the good-bye text for quit, written
// to `out`; no_command does nothing. The remove, show and invert actions write to
// standard output themselves.
// REQUIRES: what run_command_loop requires of `actions`; remove only on a structure
// that holds an item, as read_command makes sure.
void carry_out_command(const command_actions& actions, command_code command, std::FILE* in,
                       std::FILE* out);

// The add command: read_item from `in`; a number that comes is handed to
// actions.store and reported on `out`. When no number comes nothing is stored.
// REQUIRES: actions.store, added_format and full_message are set; `in` and `out` are
// open streams.
void add_item(const command_actions& actions, std::FILE* in, std::FILE* out);

// Gives the console its line mode for the number (console_line_mode), writes
// "   New item:  " to `out` and scans one number from `in` (scan_integer), or from the
// console's reader of typed lines when `in` is standard input typed at the terminal.
// When no number comes it discards the rest of the line that stopped the scan, writes
// "   Not a number!\n" and gives nothing. The end of `in` is not kept: on a terminal the
// next call reads a new line, on a file that has ended it meets the end again at once.
// REQUIRES: `in` and `out` are open streams.
std::optional<std::int16_t> read_item(std::FILE* in, std::FILE* out);
