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
// is a key, read in turn and echoed once by key_read, unless it belongs to a number's
// line: bytes that arrived before a number typed at the terminal is asked for, up to
// and including the first line end among them, are that number's line, read and
// echoed by the console as the number is scanned. The terminal holds the user's
// settings whenever the program waits for the rest of a number typed on it (from the
// moment nothing typed ahead is left until that line's end has been read; single-key
// mode is back before anything else is read or written), is stopped, or ends:
// normally, through exit, or by a signal from outside that can be caught. The user's
// settings are those the terminal had when single-key mode was taken, and, once the
// program is continued after a stop, those it has then, so that a change the user
// makes while the program is stopped is kept. A stop that a continue follows does
// not happen if the continue comes before the stop can take effect.
// The console never takes standard input, output or error for itself: with one of
// them closed, the standard streams fail as they would without a console.
#pragma once

#include "interactive/number_scan.hpp"

#include <memory>

namespace interactive {

// key_read's result when no key can come: there is no console, or it has hung up or
// fails.
inline constexpr int no_key = -1;

// The console of one run of a command loop. A program makes one, before anything is
// printed, and reads its keys and typed numbers through it. The terminal's state that
// the handlers of signals and the restore at exit must reach (the terminal, the user's
// settings and whether single-key mode is on) is the process's and stays set up until
// the program ends; the object holds the rest: whether numbers are typed, the keys
// that arrived behind a typed number's line and the reader of those lines.
class console final : public number_input {
public:
    // Makes standard output unbuffered when it is a terminal and gets ready to read
    // keys. Cannot fail: without a console, key_read yields no_key.
    console();
    ~console();
    console(const console&) = delete;
    console& operator=(const console&) = delete;

    // Waits for one key without line editing or Enter, then writes the key's byte to
    // the console as its echo (not to standard output) and yields its code, 0 to 255;
    // or no_key. Takes single-key mode if the console is not in it yet, and leaves it
    // on when it returns.
    int key_read();

    // Call before a number is read, right before its prompt is written; gives the
    // source the number is to be scanned from. When standard input is the terminal
    // the keys come from (the user types the number), that is the console's reader of
    // the lines typed there, which first takes what was typed ahead, then gives the
    // user's settings back for the rest of the line, with their line editing and
    // echo, and takes single-key mode again as soon as the line's end has been read.
    // It reads no further than the line's end, so what arrives after it stays keys;
    // the rest of the line after a number stays for the next number. Otherwise it is
    // standard input itself; when the numbers come from a file or a pipe, single-key
    // mode stays on, so that keys typed meanwhile stay keys.
    character_source& source_for_number() override;

private:
    struct reader;
    std::unique_ptr<reader> reader_;
};

}  // namespace interactive
