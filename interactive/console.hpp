// The console of the interactive programs: single keys from the terminal, numbers and
// reports through the standard streams.
//
// Keys come from the controlling terminal, never from standard input, so characters
// that a scan of standard input left unread are never taken as keys, and numbers can
// come from a file while the keys still come from the keyboard. No control sequences
// are written; the echo of a key is the key's own byte, written to the terminal and
// not to standard output.
//
// Invariants: from the first key_read the terminal stays in single-key mode, between
// two key_reads as well, so that every byte that arrives (keys typed ahead, a paste)
// is a key, read in turn and echoed once by key_read. The terminal holds the user's
// settings whenever the program scans a number typed on it (from console_line_mode to
// the next key_read), is stopped, or ends: normally, through exit, or by a signal from
// outside that can be caught. The user's settings are those the terminal had when
// single-key mode was taken, and, once the program is continued after a stop, those
// it has then, so that a change the user makes while the program is stopped is kept.
// The console never takes standard input, output or error for itself: with one of
// them closed, the standard streams fail as they would without a console.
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
// no_key (always before console_open). Takes single-key mode if the console is not in
// it yet, and leaves it on when it returns.
int key_read();

// Call before a number is read from standard input. When standard input is a terminal
// (the user types the number), gives the console the user's settings back, with their
// line editing and echo, until the next key_read. When the numbers come from a file or
// a pipe, single-key mode stays on, so that keys typed meanwhile stay keys. Cannot
// fail; does nothing without a console.
void console_line_mode();
