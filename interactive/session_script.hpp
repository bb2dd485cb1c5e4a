// The language of the terminal-session scripts (tests/sessions/PROGRAM/CASE/script):
// their lines, set-up lines and actions, and the text escapes. One reader for every
// tool that reads a script: the terminal harness (tests/pty_script.hpp describes what
// each line does), and the drawing of a session's structure, which takes only its key
// and line actions. Portable: nothing here needs a terminal or a signal of the system,
// so a signal is named here and its number comes from the caller.
//
// A script holds one line a set-up or action (blank lines and # lines skipped):
//   set-up lines, before any action:
//     terminal none | stdin closed | stdout closed | stdin repeat TEXT N |
//     memory limit MB | ignore NAME
//   actions:
//     key TEXT | keys TEXT | burst N TEXT US | line TEXT | eof | signal NAME... |
//     send NAME | stop | stty ARGS... | bg | continue | blink N US | storm N TEXT
// TEXT is taken literally except for the escapes \e (escape), \r, \n, \t, \s (blank),
// \\ and \xHH; a burst's TEXT may also hold number lines between < and >, each ending
// in its Enter (\r). A signal NAME is one the caller's signal_number knows. Nothing follows
// a signal action, and stty and bg come between a stop and its continue.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace interactive {

// clang-format off
enum class action_kind {
    key, keys, burst, line, eof, signal, send, stop, stty, background, resume, blink, storm
};
// clang-format on

struct action {
    action_kind kind;
    std::string text;  // bytes to send
    std::vector<int> signal_numbers;
    std::vector<std::string> words;  // stty's arguments
    int rounds = 0;
    int most_pause_us = 0;  // burst, blink: the longest pause between two bytes or signals
    // burst: for each byte of `text`, whether it belongs to a number line (<LINE>)
    std::vector<bool> in_line = {};
    int script_line = 0;
    std::string written = {};  // the line as the script has it
};

enum class stream_setup { as_is, closed, repeated };

// A set-up line: its number and the line as written.
struct set_up_line {
    int number;
    std::string written;
};

struct session_script {
    std::vector<set_up_line> set_up;
    bool detached = false;
    stream_setup input = stream_setup::as_is;
    stream_setup output = stream_setup::as_is;
    std::string repeated_text;
    long long repeat_count = 0;
    long long memory_limit_mb = 0;  // 0: no limit
    std::vector<int> ignored_signals;
    std::vector<action> actions;
};

// A script line that makes no sense: what() is "script line N: WHY".
class script_error : public std::runtime_error {
public:
    script_error(int line, const std::string& why);
    int line() const { return line_; }
    const std::string& why() const { return why_; }

private:
    int line_;
    std::string why_;
};

// The number of the signal NAME ("TERM", "RTMIN+1"), or 0 for a name not known.
using signal_namer = int (*)(const std::string& name);

// The most bytes a script holds: a session typed by hand is a few kilobytes.
inline constexpr std::size_t most_script_bytes = std::size_t{1024} * 1024;

// Reads the script `text`, its lines ended by LF or CR LF. Throws script_error for the
// first line that makes no sense, or naming line 0 for a text of more than
// most_script_bytes.
session_script read_script(std::string_view text, signal_namer signal_number);

// `text` with its escapes undone. Throws script_error naming `line` for a bad escape.
std::string decode_text(std::string_view text, int line);

}  // namespace interactive
