// The script reader of pty_session: reads a case folder (script, transcript and the
// optional stdin, stderr and status) into a session_case. pty_script.hpp describes the
// script's lines.
#include "interactive/tests/pty_script.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

void broken(const std::string& why) {
    std::fprintf(stderr, "pty_session: %s\n", why.c_str());
    std::fflush(stdout);
    std::_Exit(2);
}

namespace {

bool read_file(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    contents = bytes.str();
    return true;
}

std::string decode_text(const std::string& text, int line_number) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i == text.size()) {
            broken("script line " + std::to_string(line_number) + ": lone backslash");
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
            const std::string hex = text.substr(i + 1, 2);
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (hex.size() != 2 || end != hex.c_str() + 2) {
                broken("script line " + std::to_string(line_number) + ": bad \\x escape");
            }
            bytes += static_cast<char>(static_cast<unsigned char>(value));
            i += 2;
            break;
        }
        default:
            broken("script line " + std::to_string(line_number) + ": unknown escape \\" + text[i]);
        }
    }
    return bytes;
}

// A burst's TEXT: keys, and number lines between < and >, each ending in its Enter.
void read_burst_text(const std::string& text, int line_number, action& into) {
    const std::string where = "script line " + std::to_string(line_number) + ": ";
    std::size_t at = 0;
    while (at < text.size()) {
        const bool line = text[at] == '<';
        const std::size_t end = line ? text.find('>', at) : text.find('<', at);
        if (line && end == std::string::npos) {
            broken(where + "a number line without its >");
        }
        const std::string part =
            line ? text.substr(at + 1, end - at - 1) : text.substr(at, end - at);
        const std::string bytes = decode_text(part, line_number);
        if (line && (bytes.empty() || bytes.back() != '\r')) {
            broken(where + "a number line ends with its Enter, \\r");
        }
        if (!line && part.find('>') != std::string::npos) {
            broken(where + "a > without its <");
        }
        into.text += bytes;
        into.in_line.insert(into.in_line.end(), bytes.size(), line);
        at = end == std::string::npos ? text.size() : end + (line ? 1 : 0);
    }
    if (into.text.empty()) {
        broken(where + "burst takes at least one byte");
    }
}

struct named_signal {
    const char* name;
    int number;
};

// clang-format off
constexpr named_signal signal_names[] = {
    {"HUP", SIGHUP},     {"INT", SIGINT},     {"QUIT", SIGQUIT},   {"ABRT", SIGABRT},
    {"USR1", SIGUSR1},   {"USR2", SIGUSR2},   {"PIPE", SIGPIPE},   {"ALRM", SIGALRM},
    {"TERM", SIGTERM},   {"XCPU", SIGXCPU},   {"XFSZ", SIGXFSZ},   {"VTALRM", SIGVTALRM},
    {"PROF", SIGPROF},   {"SYS", SIGSYS},     {"TRAP", SIGTRAP},
    // The ending signals that only some systems define.
#ifdef SIGPOLL
    {"POLL", SIGPOLL},
#endif
#ifdef SIGSTKFLT
    {"STKFLT", SIGSTKFLT},
#endif
#ifdef SIGPWR
    {"PWR", SIGPWR},
#endif
#ifdef SIGEMT
    {"EMT", SIGEMT},
#endif
#ifdef SIGLOST
    {"LOST", SIGLOST},
#endif
};
// clang-format on

// A name from the table, or RTMIN+N / RTMAX-N where the system has real-time signals.
int signal_by_name(const std::string& name) {
    for (const named_signal& known : signal_names) {
        if (name == known.name) {
            return known.number;
        }
    }
#ifdef SIGRTMIN
    if (name.starts_with("RTMIN+") || name.starts_with("RTMAX-")) {
        const int offset = std::atoi(name.c_str() + 6);
        const int number = name[2] == 'M' && name[3] == 'I' ? SIGRTMIN + offset : SIGRTMAX - offset;
        if (number >= SIGRTMIN && number <= SIGRTMAX) {
            return number;
        }
    }
#endif
    return 0;
}

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

long long count_from(const std::string& word, const std::string& where) {
    char* end = nullptr;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || value <= 0) {
        broken(where + "expected a count, found \"" + word + "\"");
    }
    return value;
}

}  // namespace

session_case load_case(const std::string& folder) {
    session_case result;
    std::string script;
    if (!read_file(folder + "/script", script)) {
        broken("cannot read " + folder + "/script");
    }
    if (!read_file(folder + "/transcript", result.expected)) {
        broken("cannot read " + folder + "/transcript");
    }
    if (access((folder + "/stdin").c_str(), R_OK) == 0) {
        result.stdin_path = folder + "/stdin";
    }
    read_file(folder + "/stderr", result.expected_errors);
    std::string status_text;
    if (read_file(folder + "/status", status_text)) {
        result.expected_status = std::atoi(status_text.c_str());
    }
    std::istringstream lines(script);
    std::string line;
    int line_number = 0;
    bool stopped = false;  // the actions so far leave the program stopped
    while (std::getline(lines, line)) {
        ++line_number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        const std::string where = "script line " + std::to_string(line_number) + ": ";
        const std::vector<std::string> words = words_of(rest);
        const bool set_up = word == "terminal" || word == "stdin" || word == "stdout" ||
                            word == "memory" || word == "ignore";
        if (set_up && !result.actions.empty()) {
            broken(where + "set-up lines come before the actions");
        }
        if (word == "terminal" && rest == "none") {
            result.detached = true;
            continue;
        }
        if (word == "stdin" && rest == "closed") {
            result.input = stream_setup::closed;
            continue;
        }
        if (word == "stdout" && rest == "closed") {
            result.output = stream_setup::closed;
            continue;
        }
        if (word == "stdin" && words.size() == 3 && words[0] == "repeat") {
            result.input = stream_setup::repeated;
            result.repeated_text = decode_text(words[1], line_number);
            result.repeat_count = count_from(words[2], where);
            continue;
        }
        if (word == "memory" && words.size() == 2 && words[0] == "limit") {
            result.memory_limit_mb = count_from(words[1], where);
            continue;
        }
        if (word == "ignore" && words.size() == 1 && signal_by_name(words[0]) != 0) {
            result.ignored_signals.push_back(signal_by_name(words[0]));
            continue;
        }
        action next{};
        next.kind = action_kind::key;
        next.script_line = line_number;
        if (word != "stty") {  // stty's arguments go to it as they are written
            next.text = decode_text(rest, line_number);
        }
        if (word == "key") {
            if (next.text.size() != 1) {
                broken(where + "key takes exactly one byte");
            }
        } else if (word == "keys") {
            next.kind = action_kind::keys;
            if (next.text.empty()) {
                broken(where + "keys takes at least one byte");
            }
        } else if (word == "burst" && words.size() == 3) {
            next.kind = action_kind::burst;
            next.rounds = static_cast<int>(count_from(words[0], where));
            next.text.clear();
            read_burst_text(words[1], line_number, next);
            next.most_pause_us = static_cast<int>(count_from(words[2], where));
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
            next.rounds = static_cast<int>(count_from(words[0], where));
            next.most_pause_us = static_cast<int>(count_from(words[1], where));
        } else if (word == "storm" && words.size() == 2) {
            next.kind = action_kind::storm;
            next.rounds = static_cast<int>(count_from(words[0], where));
            next.text = decode_text(words[1], line_number);
            if (next.text.size() != 1) {
                broken(where + "storm takes exactly one key");
            }
        } else if (word == "send" && words.size() == 1 && signal_by_name(words[0]) != 0) {
            next.kind = action_kind::send;
            next.signal_numbers.push_back(signal_by_name(words[0]));
        } else if (word == "signal") {
            next.kind = action_kind::signal;
            for (const std::string& name : words) {
                const int number = signal_by_name(name);
                if (number == 0) {
                    broken(std::string(where).append("unknown signal ").append(name));
                }
                next.signal_numbers.push_back(number);
            }
            if (next.signal_numbers.empty()) {
                broken(where + "signal takes at least one name");
            }
        } else {
            broken(std::string(where).append("unknown action ").append(word));
        }
        if (!result.actions.empty() && result.actions.back().kind == action_kind::signal) {
            broken(where + "nothing can follow a signal that ends the program");
        }
        if (next.kind == action_kind::stop) {
            stopped = true;
        } else if (next.kind == action_kind::resume) {
            stopped = false;
        } else if ((next.kind == action_kind::stty || next.kind == action_kind::background) &&
                   !stopped) {
            broken(where + "stty and bg come between a stop and its continue");
        }
        result.actions.push_back(next);
    }
    if (result.detached && !result.actions.empty()) {
        broken("a case without a terminal takes no actions");
    }
    return result;
}
