// The console of the interactive programs on Windows: the same contract as console.cpp
// on Linux (see console.hpp), over the Windows console instead of a terminal.
//
// Keys come from the console input (CONIN$), never from standard input, so numbers can
// still come from a redirected standard input and characters a formatted scan left
// unread there are never taken as keys. _getch reads one key without echo or line
// editing and with Ctrl-C as a plain key (code 3); a cursor or function key gives two
// codes, 0 or 224 and then its own code, each returned by its own call and so answered
// in turn. The echo of a key is written to the console with _putch, not to standard
// output. Nothing has to be given back at exit: _getch changes the console's input
// mode only while it waits, and sets it back before it returns.
//
// With no console (a program started with its standard streams redirected and no
// console attached), CONIN$ cannot be opened and key_read yields no_key.
#include "interactive/console.hpp"

#include <cstdio>

#include <conio.h>
#include <io.h>
#include <windows.h>

namespace {

bool console_present = false;  // CONIN$ is a console that _getch can read keys from

// True when the console input can be opened and is a console.
bool console_input_present() {
    HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD mode = 0;
    const bool present = GetConsoleMode(input, &mode) != 0;
    CloseHandle(input);
    return present;
}

}  // namespace

void console_open() {
    if (_isatty(_fileno(stdout)) != 0) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    console_present = console_input_present();
}

int key_read() {
    if (!console_present) {
        return no_key;
    }
    const int key = _getch();
    if (key < 0 || key > 255) {
        return no_key;  // the console input failed
    }
    _putch(key);
    return key;
}
