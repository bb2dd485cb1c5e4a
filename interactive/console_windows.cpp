// The console of the interactive programs on Windows: the same contract as console.cpp
// on Linux (see console.hpp), over the Windows console instead of a terminal.
//
// Keys come from the console input (CONIN$), never from standard input, so numbers can
// still come from a redirected standard input and characters a formatted scan left
// unread there are never taken as keys. _getch reads one key without echo or line
// editing and with Ctrl-C as a plain key (code 3); a cursor or function key gives two
// codes, 0 or 224 and then its own code, each returned by its own call and so answered
// in turn. The echo of a key is written to the console with _putch, not to standard
// output.
//
// Keys that arrive between two _getch calls wait in the console's input buffer as
// key events and are read in turn, all but Ctrl-C: with processed input on (the
// console's usual mode) the console turns it into a signal that ends the program as it
// arrives. Single-key mode here is processed input off: key_read takes it, keeping
// the rest of the user's input mode, and it stays on until source_for_number gives the
// user's mode back for a number typed at the console, or the program ends (a restore
// registered for exit). _getch sets a mode of its own while it waits and puts back the
// one it found.
//
// With no console (a program started with its standard streams redirected and no
// console attached), CONIN$ cannot be opened and key_read yields no_key.
//
// The restore at exit reaches the console input, the user's mode and whether
// single-key mode is on, so those are kept here for the process; the object
// (console::reader) holds whether numbers are typed and standard input as their source.
#include "interactive/console.hpp"

#include <cstdio>
#include <cstdlib>

#include <conio.h>
#include <io.h>
#include <windows.h>

namespace interactive {
namespace {

// The console input, kept open for its mode; INVALID_HANDLE_VALUE without a console.
HANDLE console_input = INVALID_HANDLE_VALUE;
// The user's input mode, given back for a number and at the end.
DWORD users_mode = 0;
bool single_key_active = false;  // the console holds users_mode less processed input

// The console input when it can be opened and is a console, else INVALID_HANDLE_VALUE.
HANDLE open_console_input() {
    HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE) {
        return input;
    }
    DWORD mode = 0;
    if (GetConsoleMode(input, &mode) == 0) {
        CloseHandle(input);
        return INVALID_HANDLE_VALUE;
    }
    return input;
}

// Takes single-key mode over the user's mode as the console holds it now. When the
// console refuses, _getch still reads single keys; only a Ctrl-C typed ahead is lost.
void enter_single_key_mode() {
    if (single_key_active || GetConsoleMode(console_input, &users_mode) == 0) {
        return;
    }
    single_key_active =
        SetConsoleMode(console_input, users_mode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT)) !=
        0;
}

void leave_single_key_mode() {
    if (single_key_active) {
        SetConsoleMode(console_input, users_mode);
        single_key_active = false;
    }
}

extern "C" void give_console_back_at_exit() {
    leave_single_key_mode();
}

}  // namespace

struct console::reader {
    bool numbers_typed = false;  // standard input is the console: numbers are typed
    stream_source standard_input{stdin};
};

console::console() : reader_(std::make_unique<reader>()) {
    if (_isatty(_fileno(stdout)) != 0) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    console_input = open_console_input();
    if (console_input == INVALID_HANDLE_VALUE) {
        return;
    }
    reader_->numbers_typed = _isatty(_fileno(stdin)) != 0;
    std::atexit(give_console_back_at_exit);
}

console::~console() = default;

int console::key_read() {
    if (console_input == INVALID_HANDLE_VALUE) {
        return no_key;
    }
    enter_single_key_mode();
    const int key = _getch();
    if (key < 0 || key > 255) {
        return no_key;  // the console input failed
    }
    _putch(key);
    return key;
}

character_source& console::source_for_number() {
    if (console_input != INVALID_HANDLE_VALUE && reader_->numbers_typed) {
        leave_single_key_mode();
    }
    return reader_->standard_input;
}

}  // namespace interactive
