// The command loop shared by list_reverse, list_sorted, list_stack and array_stack:
// one key a command, the main loop that carries the commands out, and the step that
// reads a new number.
//
// Each program has a key table: the exact lower-case letters a, q, r and s (and i in
// list_reverse) select a command; every other code, capitals and control bytes
// included, is refused. The key r selects remove only while the structure holds an
// item; on an empty structure read_command answers it with the program's empty message
// and prompts again at once.
#pragma once

#include <cstdint>
#include <span>

enum class command_code { invert, add, remove, quit, show, no_command };

struct key_binding {
    char key;
    command_code command;
};

struct command_table {
    std::span<const key_binding> bindings;
    const char* empty_message;     // written for r on an empty structure
    const char* refusal_message;   // format written for a refused key, one %c for the key
};

extern const command_table list_reverse_commands;
extern const command_table list_sorted_commands;
extern const command_table list_stack_commands;
extern const command_table array_stack_commands;

// The command that `key` selects in `table`, or no_command. Emptiness is not looked at.
command_code command_for_key(const command_table& table, int key);

// Writes "Command:  ", reads one key with key_read and ends the prompt line, then
// returns the command the key selects. A refused key is answered with the refusal
// message and gives no_command. r while `structure_empty` is answered with the empty
// message and a new prompt. When no key can come the result is quit, as if q had been
// pressed.
command_code read_command(const command_table& table, bool structure_empty);

// What one program does for each command. The loop calls only the actions its key
// table can select: remove only on a structure that holds an item, invert only where
// the table has the key i.
struct command_actions {
    const command_table* keys;
    bool (*structure_empty)();
    void (*add)();
    void (*remove)();
    void (*show)();
    void (*invert)();       // none where the program has no invert
    const char* good_bye;   // written for q
    void (*release)();      // releases what the structure still holds; none if nothing
};

// The main loop of an interactive program: opens the console, then reads a command
// and carries out its action until q (or the end of the keys, taken as q), writes the
// good-bye text and releases what is left.
void run_command_loop(const command_actions& actions);

// Writes "   New item:  " and scans one number with "%d" from standard input; stores
// its low 16 bits in `new_item` (40000 becomes -25536) and returns true. When the scan
// converts nothing (a word, or the end of standard input) it writes "   Not a number!\n",
// discards the rest of that input line, leaves `new_item` as it was and returns false.
bool read_item(std::int16_t& new_item);
