// The console of the interactive programs: single keys from the terminal, numbers and
// reports through the standard streams.
//
// Keys come from the controlling terminal, never from standard input, so characters
// that a scan of standard input left unread are never taken as keys, and numbers can
// come from a file while the keys still come from the keyboard. No control sequences
// are written; the echo of a key is the key's own byte, written to the terminal and
// not to standard output.
//
// Invariants: the terminal is in single-key mode only while key_read waits for a key.
// Whenever the program does anything else (prints, scans a number, is stopped, ends
// normally or by a signal from outside) the terminal holds the settings it had before
// single-key mode was taken. The console never takes standard input, output or error
// for itself: with one of them closed, the standard streams fail as they would
// without a console.
#pragma once

// key_read's result when no key can come: there is no console, or it has hung up or
// fails.
inline constexpr int no_key = -1;

// Prepares the console; call once, before anything is printed. Makes standard output
// unbuffered when it is a terminal and gets ready to read keys. Cannot fail: without a
// console, key_read yields no_key.
void console_open();

// Waits for one key without line editing or Enter, then writes the key's byte to the
// console as its echo (not to standard output) and yields its code, 0 to 255; or
// no_key (always before console_open). The console's settings are as before when it
// returns.
int key_read();
