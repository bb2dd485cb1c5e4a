// The console of the interactive programs: single keys from the terminal, numbers and
// reports through the standard streams.
//
// Assumptions: a POSIX terminal with termios settings, reached as /dev/tty (the
// controlling terminal, which need not be standard input or standard output). Keys are
// read from it with read(), never through the standard input buffer, so characters
// that a formatted scan left unread in standard input are never taken as keys. No
// control sequences are written; the echo of a key is the key's own byte.
//
// Single-key mode is held only while key_read waits. One pair of functions sets it and
// gives the terminal back around one saved copy of the settings: the set clears line
// editing (ICANON, IEXTEN), the terminal's echo (ECHO), keys that raise signals (ISIG,
// so Ctrl-C arrives as byte 3), flow-control keys (IXON) and the translation of Enter
// (ICRNL, so Enter arrives as byte 13), and reads one byte at a time (VMIN 1, VTIME 0);
// the restore puts the saved copy back. Both take effect at once without discarding
// input, so keys typed ahead and the rest of a multi-byte key are read in turn.
// SIGTERM, SIGHUP and SIGINT sent from outside while a key is awaited restore the saved
// copy before they end the program as they would have; so does every return of
// key_read and every exit. SIGTSTP from outside restores it before the stop and takes
// single-key mode again when the program is continued.
#pragma once

// key_read's result when no key can come: there is no controlling terminal, or it has
// hung up or fails.
inline constexpr int no_key = -1;

// Prepares the console; call once, before anything is printed. Makes standard output
// unbuffered when it is a terminal, opens the controlling terminal for key_read and
// installs the signal handlers that give the terminal back. Cannot fail: without a
// terminal, key_read yields no_key.
void console_open();

// Waits for one key without line editing or Enter, then writes the key's byte to the
// terminal as its echo (not to standard output) and yields its code, 0 to 255; or
// no_key. The terminal's settings are as before when it returns.
int key_read();
