// The reader of the terminal-session scripts: session_script.hpp describes the lines.
#include "interactive/session_script.hpp"

#include <cstdlib>
#include <sstream>
#include <utility>

namespace interactive {
namespace {

// Splits at any run of white space, so a TEXT taken from these words can hold a blank only as \s.
// Actions that take the whole rest of the line keep their blanks.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A burst's TEXT: keys, and number lines between < and >, each ending in its Enter.
void read_burst_text(const std::string& text, int line, action& into) {
    // Each pass takes one part, either a <...> number line or the plain keys up to the next <. For
    // a<12\r>b the parts are a, 12\r and b, so `text` gets five bytes and `in_line` reads false,
    // true, true, true, false.
    std::size_t at = 0;
    while (at < text.size()) {
        const bool in_line = text[at] == '<';
        const std::size_t end = in_line ? text.find('>', at) : text.find('<', at);
        if (in_line && end == std::string::npos) {
            throw script_error(line, "a number line without its >");
        }
        // With no further <, `end` is npos and the count is far too large; substr cuts it off at
        // the end of the text.
        const std::string part =
            in_line ? text.substr(at + 1, end - at - 1) : text.substr(at, end - at);
        const std::string bytes = decode_text(part, line);
        // The test is on the decoded bytes, so the Enter must be written as an escape before the
        // >. An empty <> is refused here too.
        if (in_line && (bytes.empty() || bytes.back() != '\r')) {
            throw script_error(line, "a number line ends with its Enter, \\r");
        }
        // Looks at the part as written, not at its bytes, so a > meant as a key can be given as
        // \x3e.
        if (!in_line && part.find('>') != std::string::npos) {
            throw script_error(line, "a > without its <");
        }
        into.text += bytes;
        // One flag for each decoded byte keeps `in_line` as long as `text`, whatever the escapes
        // shrank.
        into.in_line.insert(into.in_line.end(), bytes.size(), in_line);
        // A number line's > is stepped over, while the < that ended a plain part is left for the
        // next pass to open with.
        at = end == std::string::npos ? text.size() : end + (in_line ? 1 : 0);
    }
    if (into.text.empty()) {
        throw script_error(line, "burst takes at least one byte");
    }
}

long long count_from(const std::string& word, int line) {
    char* end = nullptr;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    // strtoll stops at the first character it can't use, so 12x leaves `end` on the x and is
    // refused. Zero is refused as well.
    if (word.empty() || *end != '\0' || value <= 0) {
        throw script_error(line, "expected a count, found \"" + word + "\"");
    }
    return value;
}

// A pause in microseconds: 0 or more.
int pause_from(const std::string& word, int line) {
    char* end = nullptr;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    // Zero is allowed here, so the test for an empty word matters: strtoll would read it as 0. The
    // upper limit also keeps the cast to int below from losing anything.
    if (word.empty() || *end != '\0' || value < 0 || value > 1000000) {
        throw script_error(line,
                           "expected a pause of 0 to 1000000 microseconds, found \"" + word + "\"");
    }
    return static_cast<int>(value);
}

// Reads the set-up line `word rest` into `script`; false when it is none.
bool read_set_up(const std::string& word, const std::string& rest,
                 const std::vector<std::string>& words, int line, signal_namer signal_number,
                 session_script& script) {
    if (word == "terminal" && rest == "none") {
        script.detached = true;
    } else if (word == "stdin" && rest == "closed") {
        script.input = stream_setup::closed;
    } else if (word == "stdout" && rest == "closed") {
        script.output = stream_setup::closed;
    } else if (word == "stdin" && words.size() == 3 && words[0] == "repeat") {
        // A later stdin line replaces the setting of an earlier one, whereas ignore lines add up.
        script.input = stream_setup::repeated;
        script.repeated_text = decode_text(words[1], line);
        script.repeat_count = count_from(words[2], line);
    } else if (word == "memory" && words.size() == 2 && words[0] == "limit") {
        script.memory_limit_mb = count_from(words[1], line);
    } else if (word == "ignore" && words.size() == 1 && signal_number(words[0]) != 0) {
        script.ignored_signals.push_back(signal_number(words[0]));
    } else {
        // A set-up word with wrong arguments also ends here. The caller then tries the line as an
        // action, and read_action throws.
        return false;
    }
    return true;
}

// The action of the line `word rest`.
action read_action(const std::string& word, const std::string& rest,
                   const std::vector<std::string>& words, int line, signal_namer signal_number) {
    action next{};
    next.kind = action_kind::key;
    next.script_line = line;
    if (word != "stty") {  // stty's arguments go to it as they are written
        // Decoding comes before the word is looked at, so a bad escape is reported ahead of an
        // unknown action.
        next.text = decode_text(rest, line);
    }
    if (word == "key") {
        // Counts decoded bytes: \e is one, while a letter that UTF-8 writes in two bytes is
        // refused.
        if (next.text.size() != 1) {
            throw script_error(line, "key takes exactly one byte");
        }
    } else if (word == "keys") {
        next.kind = action_kind::keys;
        if (next.text.empty()) {
            throw script_error(line, "keys takes at least one byte");
        }
    } else if (word == "burst" && words.size() == 3) {
        next.kind = action_kind::burst;
        next.rounds = static_cast<int>(count_from(words[0], line));
        // `text` still holds the whole rest, such as "3 ab 500", and read_burst_text appends to
        // it; without the clear, the count and the pause would be sent as keys.
        next.text.clear();
        read_burst_text(words[1], line, next);
        next.most_pause_us = pause_from(words[2], line);
    } else if (word == "stty" && !words.empty()) {
        next.kind = action_kind::stty;
        next.words = words;
    } else if (word == "line") {
        next.kind = action_kind::line;
    } else if (word == "eof" && rest.empty()) {
        next.kind = action_kind::eof;
    } else if (word == "stop" && rest.empty()) {
        next.kind = action_kind::stop;
    } else if (word == "bg" && rest.empty()) {
        next.kind = action_kind::background;
    } else if (word == "continue" && rest.empty()) {
        next.kind = action_kind::resume;
    } else if (word == "blink" && words.size() == 2) {
        next.kind = action_kind::blink;
        next.text.clear();
        next.rounds = static_cast<int>(count_from(words[0], line));
        // Read as a count, so unlike a burst's pause it can't be 0.
        next.most_pause_us = static_cast<int>(count_from(words[1], line));
    } else if (word == "storm" && words.size() == 2) {
        next.kind = action_kind::storm;
        next.rounds = static_cast<int>(count_from(words[0], line));
        next.text = decode_text(words[1], line);
        if (next.text.size() != 1) {
            throw script_error(line, "storm takes exactly one key");
        }
    } else if (word == "send" && words.size() == 1 && signal_number(words[0]) != 0) {
        next.kind = action_kind::send;
        next.signal_numbers.push_back(signal_number(words[0]));
    } else if (word == "signal") {
        next.kind = action_kind::signal;
        // The numbers keep the order of the names, and a name may come twice.
        for (const std::string& name : words) {
            const int number = signal_number(name);
            if (number == 0) {
                throw script_error(line, "unknown signal " + name);
            }
            next.signal_numbers.push_back(number);
        }
        if (next.signal_numbers.empty()) {
            throw script_error(line, "signal takes at least one name");
        }
    } else {
        throw script_error(line, "unknown action " + word);
    }
    return next;
}

}  // namespace

// what() carries the line number and the reason together; both are also kept apart for callers
// that word the message themselves.
script_error::script_error(int line, const std::string& why)
    : std::runtime_error("script line " + std::to_string(line) + ": " + why),
      line_(line),
      why_(why) {}

std::string decode_text(std::string_view text, int line) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        // Moves to the letter after the backslash; the loop's own step then passes that letter.
        if (++i == text.size()) {
            throw script_error(line, "lone backslash");
        }
        switch (text[i]) {
        // clang-format off
        case 'e': bytes += '\x1b'; break;
        case 'r': bytes += '\r'; break;
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 's': bytes += ' '; break;
        case '\\': bytes += '\\'; break;
        // clang-format on
        case 'x': {
            const std::string hex(text.substr(i + 1, 2));
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            // Both characters must be used up: \x4 at the end of the text is too short, and in
            // \x4g strtol stops after the 4.
            if (hex.size() != 2 || end != hex.c_str() + 2) {
                throw script_error(line, "bad \\x escape");
            }
            bytes += static_cast<char>(static_cast<unsigned char>(value));
            // Leaves `i` on the second digit, since the loop adds one more.
            i += 2;
            break;
        }
        default:
            throw script_error(line, std::string("unknown escape \\") + text[i]);
        }
    }
    return bytes;
}

session_script read_script(std::string_view text, signal_namer signal_number) {
    session_script script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int line_number = 0;
    bool stopped = false;  // the actions so far leave the program stopped
    if (text.size() > most_script_bytes) {
        throw script_error(0, "a script holds at most " + std::to_string(most_script_bytes) +
                                  " bytes (1 MB); this one holds more");
    }
    while (std::getline(lines, line)) {
        // Counted before blank and # lines are skipped, so the numbers in errors match the script
        // as an editor shows it.
        ++line_number;
        // A script written on Windows ends its lines in CR LF: the CR before the line end
        // is part of the line end. A CR anywhere else is a byte of the line, as written.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Only a # in the first column starts a comment; an indented one is read as an action line
        // and refused.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Just the first blank separates word from rest. "keys  a" with two blanks therefore sends
        // a blank and then a.
        const std::size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        const std::vector<std::string> words = words_of(rest);
        // Judged by the first word alone, so a late set-up line gets the message about order
        // instead of "unknown action".
        const bool set_up = word == "terminal" || word == "stdin" || word == "stdout" ||
                            word == "memory" || word == "ignore";
        if (set_up && !script.actions.empty()) {
            throw script_error(line_number, "set-up lines come before the actions");
        }
        if (read_set_up(word, rest, words, line_number, signal_number, script)) {
            script.set_up.push_back({line_number, line});
            continue;
        }
        action next = read_action(word, rest, words, line_number, signal_number);
        next.written = line;
        // Tested on the action before this one, so a signal may be the last line. A send doesn't
        // close the script this way.
        if (!script.actions.empty() && script.actions.back().kind == action_kind::signal) {
            throw script_error(line_number, "nothing can follow a signal that ends the program");
        }
        // bg leaves `stopped` as it is: stop, bg, stty, continue is accepted, but a stty after
        // that continue is refused.
        if (next.kind == action_kind::stop) {
            stopped = true;
        } else if (next.kind == action_kind::resume) {
            stopped = false;
        } else if ((next.kind == action_kind::stty || next.kind == action_kind::background) &&
                   !stopped) {
            throw script_error(line_number, "stty and bg come between a stop and its continue");
        }
        script.actions.push_back(std::move(next));
    }
    return script;
}

}  // namespace interactive
