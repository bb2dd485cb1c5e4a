// pty_session: runs one interactive program as it runs in a terminal and compares
// what the terminal shows with the expected transcript.
//
//   pty_session CASE_FOLDER COMMAND...
//
// COMMAND is the program, perhaps behind a wrapper (valgrind ... PROGRAM). CASE_FOLDER
// holds:
//   script      what the user does, one action a line (blank lines and # lines skipped)
//   transcript  everything the terminal must show, byte for byte, with the terminal's
//               "\r\n" read as "\n"
//   stdin       optional: a file given to the program as its standard input; the keys
//               still come from the terminal
//
// Actions:
//   terminal none  run the program detached (setsid) with no controlling terminal and
//                  standard output to a pipe; no other action may be given
//   key TEXT       wait until the program waits at a fresh "Command:  " with the
//                  terminal in single-key mode, then press the one key TEXT
//   keys TEXT      the same, but the bytes of TEXT arrive in one write, as from one key
//                  that sends several codes; each byte is answered by its own prompt
//   line TEXT      wait until the program waits at a fresh "   New item:  " with the
//                  terminal in line mode, then type TEXT and Enter
//   signal NAME    wait as for key, then send SIGNAME (TERM, HUP, INT) from outside;
//                  the program must end by that signal
// TEXT is taken literally except for the escapes \e (escape), \r, \n, \t, \s (blank),
// \\ and \xHH.
//
// The case passes when the program ends after the last action (status 0, or by the
// signal sent), its standard error stays empty, the transcript matches and the
// terminal's settings afterwards are exactly those it had before the program started.
// Exit status: 0 pass, 1 fail, 2 the case or the harness is broken.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <utmp.h>

namespace {

constexpr int wait_limit_ms = 30000;
const std::string command_prompt = "Command:  ";
const std::string item_prompt = "   New item:  ";

enum class action_kind { key, keys, line, signal };

struct action {
    action_kind kind;
    std::string text;   // bytes to send, or the signal's name
    int signal_number = 0;
    int script_line = 0;
};

struct session_case {
    bool detached = false;
    std::vector<action> actions;
    std::string expected;
    std::string stdin_path;   // empty: standard input is the terminal (or /dev/null)
};

[[noreturn]] void broken(const std::string& why) {
    std::fprintf(stderr, "pty_session: %s\n", why.c_str());
    std::exit(2);
}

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
        case 'e': bytes += '\x1b'; break;
        case 'r': bytes += '\r'; break;
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 's': bytes += ' '; break;
        case '\\': bytes += '\\'; break;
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

int signal_by_name(const std::string& name) {
    if (name == "TERM") {
        return SIGTERM;
    }
    if (name == "HUP") {
        return SIGHUP;
    }
    if (name == "INT") {
        return SIGINT;
    }
    return 0;
}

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
    std::istringstream lines(script);
    std::string line;
    int line_number = 0;
    while (std::getline(lines, line)) {
        ++line_number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        const std::string where = "script line " + std::to_string(line_number) + ": ";
        if (word == "terminal" && rest == "none") {
            result.detached = true;
            continue;
        }
        action next{action_kind::key, decode_text(rest, line_number), 0, line_number};
        if (word == "key") {
            if (next.text.size() != 1) {
                broken(where + "key takes exactly one byte");
            }
        } else if (word == "keys") {
            next.kind = action_kind::keys;
            if (next.text.empty()) {
                broken(where + "keys takes at least one byte");
            }
        } else if (word == "line") {
            next.kind = action_kind::line;
        } else if (word == "signal") {
            next.kind = action_kind::signal;
            next.text = rest;
            next.signal_number = signal_by_name(rest);
            if (next.signal_number == 0) {
                broken(std::string(where).append("unknown signal ").append(rest));
            }
        } else {
            broken(std::string(where).append("unknown action ").append(word));
        }
        result.actions.push_back(next);
    }
    if (result.detached && !result.actions.empty()) {
        broken("a case without a terminal takes no actions");
    }
    return result;
}

// --- showing a difference -------------------------------------------------------

// Every byte visible: control bytes as ^X, bytes above 127 as M-x, a line end as $.
std::string visible(const std::string& line) {
    std::string shown;
    for (const char c : line) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 128) {
            shown += "M-";
            byte = static_cast<unsigned char>(byte - 128);
        }
        if (byte == '\n') {
            shown += '$';
        } else if (byte < 32) {
            shown += '^';
            shown += static_cast<char>(byte + 64);
        } else if (byte == 127) {
            shown += "^?";
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

// A line diff by longest common subsequence; the transcripts are a few dozen lines.
void print_diff(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = split_lines(expected);
    const std::vector<std::string> b = split_lines(actual);
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::printf("transcript differs (- expected, + actual, $ marks a line end):\n");
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            std::printf("  %s\n", visible(a[i++]).c_str());
            ++j;
        } else if (j < b.size() && (i == a.size() || common[i][j + 1] >= common[i + 1][j])) {
            std::printf("+ %s\n", visible(b[j++]).c_str());
        } else {
            std::printf("- %s\n", visible(a[i++]).c_str());
        }
    }
}

// --- running the program ----------------------------------------------------------

std::string read_as_shown(const std::string& raw) {
    std::string shown;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') {
            continue;
        }
        shown += raw[i];
    }
    return shown;
}

std::size_t count_of(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

long long now_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Appends what is ready on `fd` within `timeout_ms`. False once the other side is gone.
bool collect(int fd, std::string& into, int timeout_ms) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) {
        return true;
    }
    char buffer[4096];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
        into.append(buffer, static_cast<std::size_t>(count));
        return true;
    }
    return count < 0 && (errno == EINTR || errno == EAGAIN);
}

struct outcome {
    std::string transcript;
    int status = 0;
    bool ended = false;
    std::string failure;   // empty when the session ran as scripted
};

void start_command(char** command, const std::string& stdin_path, int error_fd) {
    if (!stdin_path.empty()) {
        const int in = open(stdin_path.c_str(), O_RDONLY);
        if (in < 0 || dup2(in, STDIN_FILENO) < 0) {
            _exit(126);
        }
        close(in);
    }
    dup2(error_fd, STDERR_FILENO);
    close(error_fd);
    execvp(command[0], command);
    std::fprintf(stderr, "cannot start %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
}

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

outcome run_detached(const session_case& c, char** command, int error_fd) {
    outcome result;
    int out[2];
    if (pipe(out) != 0) {
        broken("pipe failed");
    }
    const pid_t child = fork();
    if (child < 0) {
        broken("fork failed");
    }
    if (child == 0) {
        setsid();
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        close(out[1]);
        start_command(command, c.stdin_path.empty() ? "/dev/null" : c.stdin_path, error_fd);
    }
    close(out[1]);
    const long long deadline = now_ms() + wait_limit_ms;
    while (now_ms() < deadline && collect(out[0], result.transcript, 50)) {
    }
    close(out[0]);
    // Standard output closes a moment before the program can be waited for.
    pid_t ended = 0;
    while ((ended = waitpid(child, &result.status, WNOHANG)) == 0 && now_ms() < deadline) {
        usleep(1000);
    }
    if (ended != child) {
        kill(child, SIGKILL);
        waitpid(child, &result.status, 0);
        result.failure = "the program did not end by itself";
        return result;
    }
    result.ended = true;
    return result;
}

outcome run_in_terminal(const session_case& c, char** command, int error_fd) {
    outcome result;
    int master = -1;
    int slave = -1;
    winsize size{24, 80, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        broken(std::string("openpty failed: ") + std::strerror(errno));
    }
    termios before{};
    tcgetattr(slave, &before);
    const pid_t child = fork();
    if (child < 0) {
        broken("fork failed");
    }
    if (child == 0) {
        close(master);
        if (login_tty(slave) != 0) {
            _exit(126);
        }
        start_command(command, c.stdin_path, error_fd);
    }
    // This side keeps the terminal open, so that its settings outlive the program and
    // can be compared afterwards.
    std::string raw;
    bool exited = false;
    auto child_ended = [&] {
        if (!exited && waitpid(child, &result.status, WNOHANG) == child) {
            exited = true;
        }
        return exited;
    };
    auto mode_is = [&](bool single_key) {
        termios now{};
        tcgetattr(slave, &now);
        return ((now.c_lflag & ICANON) == 0) == single_key;
    };
    auto wait_for = [&](const std::string& what, auto condition) {
        const long long deadline = now_ms() + wait_limit_ms;
        for (;;) {
            if (condition()) {
                return true;
            }
            if (child_ended()) {
                collect(master, raw, 50);
                if (condition()) {
                    return true;
                }
                result.failure = "the program ended while the harness waited for " + what;
                return false;
            }
            if (now_ms() > deadline) {
                result.failure = "timed out waiting for " + what;
                return false;
            }
            collect(master, raw, 5);
        }
    };

    std::size_t keys_sent = 0;
    std::size_t item_prompts_answered = 0;
    int expected_signal = 0;
    for (const action& next : c.actions) {
        const std::string where = " (script line " + std::to_string(next.script_line) + ")";
        bool ready = false;
        if (next.kind == action_kind::line) {
            ready = wait_for("a fresh \"   New item:  \" in line mode" + where, [&] {
                const std::string shown = read_as_shown(raw);
                return count_of(shown, item_prompt) > item_prompts_answered &&
                       shown.ends_with(item_prompt) && mode_is(false);
            });
            item_prompts_answered = count_of(read_as_shown(raw), item_prompt);
        } else {
            ready = wait_for("a fresh \"Command:  \" in single-key mode" + where, [&] {
                return count_of(read_as_shown(raw), command_prompt) > keys_sent && mode_is(true);
            });
        }
        if (!ready) {
            break;
        }
        if (next.kind == action_kind::signal) {
            kill(child, next.signal_number);
            expected_signal = next.signal_number;
            break;
        }
        std::string bytes = next.text;
        if (next.kind == action_kind::line) {
            bytes += '\r';
        } else {
            keys_sent += bytes.size();
        }
        if (write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            broken("cannot write to the terminal");
        }
    }

    if (result.failure.empty()) {
        wait_for("the program to end", [&] { return exited; });
    }
    if (!child_ended()) {
        kill(child, SIGKILL);
        waitpid(child, &result.status, 0);
    } else {
        result.ended = true;
        termios after{};
        tcgetattr(slave, &after);
        if (result.failure.empty() && !same_settings(before, after)) {
            result.failure = "the terminal's settings were not given back";
        }
        if (result.failure.empty() && expected_signal != 0 &&
            !(WIFSIGNALED(result.status) && WTERMSIG(result.status) == expected_signal)) {
            result.failure = "the program did not end by the signal sent";
        }
        if (expected_signal != 0 && WIFSIGNALED(result.status) &&
            WTERMSIG(result.status) == expected_signal) {
            result.status = 0;   // ended as it should
        }
    }
    close(slave);
    const long long deadline = now_ms() + wait_limit_ms;
    while (now_ms() < deadline && collect(master, raw, 100)) {
    }
    close(master);
    result.transcript = read_as_shown(raw);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        broken("usage: pty_session CASE_FOLDER COMMAND...");
    }
    const session_case c = load_case(argv[1]);
    char error_name[] = "/tmp/pty_session_stderr_XXXXXX";
    const int error_fd = mkstemp(error_name);
    if (error_fd < 0) {
        broken("cannot make a file for standard error");
    }
    unlink(error_name);

    const outcome result = c.detached ? run_detached(c, argv + 2, error_fd)
                                      : run_in_terminal(c, argv + 2, error_fd);
    std::string errors;
    lseek(error_fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t count; (count = read(error_fd, buffer, sizeof buffer)) > 0;) {
        errors.append(buffer, static_cast<std::size_t>(count));
    }

    bool failed = false;
    if (!result.failure.empty()) {
        std::printf("%s\n", result.failure.c_str());
        failed = true;
    }
    if (result.transcript != c.expected) {
        print_diff(c.expected, result.transcript);
        failed = true;
    }
    if (result.ended && result.status != 0) {
        if (WIFSIGNALED(result.status)) {
            std::printf("the program ended by signal %d\n", WTERMSIG(result.status));
        } else {
            std::printf("exit status is %d, expected 0\n", WEXITSTATUS(result.status));
        }
        failed = true;
    }
    if (!errors.empty()) {
        std::printf("standard error should be empty, holds:\n%s", errors.c_str());
        failed = true;
    }
    return failed ? 1 : 0;
}
