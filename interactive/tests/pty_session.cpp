// pty_session: runs one interactive program as it runs in a terminal under a shell
// with job control, and compares what the terminal shows with the expected transcript.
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
//   stderr      optional: what standard error must hold (empty when absent)
//   status      optional: the exit status the program must end with (0 when absent)
//
// The harness leads the terminal's session, as a shell does, and starts the program as
// the foreground job in a process group of its own, so that stop signals stop it.
//
// Set-up lines, before any action:
//   terminal none          run the program detached (setsid) with no controlling
//                          terminal and standard output to a pipe; no action may follow
//   stdin closed           start the program with standard input closed
//   stdout closed          the same for standard output
//   stdin repeat TEXT N    standard input is a pipe that carries TEXT N times, then ends
//   memory limit MB        the program's address space is limited to MB mebibytes
//   ignore NAME            the program starts with SIGNAME ignored
// Actions:
//   key TEXT       wait until the program waits at a fresh "Command:  " with the
//                  terminal in single-key mode, then press the one key TEXT
//   keys TEXT      the same, but the bytes of TEXT arrive in one write, as from one key
//                  that sends several codes; each byte is answered by its own prompt
//   line TEXT      wait until the program waits at a fresh "   New item:  " with the
//                  terminal in line mode, then type TEXT and Enter
//   eof            wait as for line, then press Ctrl-D (end of input) at the empty line
//   signal NAME... wait as for key, then send SIGNAME from outside; the program must end
//                  by that signal. With several names the whole case runs once for each.
//   send NAME      wait as for key, then send SIGNAME from outside; the program must
//                  go on (a signal it ignores)
//   stop           wait as for key, then send SIGTSTP from outside; the program must
//                  stop, and the terminal must then hold the settings from before the
//                  program started. The harness takes the terminal back, as a shell does
//   continue       give the terminal back to the program and send SIGCONT; single-key
//                  mode must come back, the program still waiting for its key
//   storm N TEXT   N times: wait as for key, press the key TEXT and at once (after a
//                  delay that varies from round to round) stop and continue the program
//                  as above, checking the terminal each time it is stopped
// TEXT is taken literally except for the escapes \e (escape), \r, \n, \t, \s (blank),
// \\ and \xHH.
//
// The case passes when the program ends after the last action (with the expected
// status, or by the signal sent), its standard error is as expected, the transcript
// matches and the terminal's settings afterwards are exactly those it had before the
// program started. Exit status: 0 pass, 1 fail, 2 the case or the harness is broken.
#include <algorithm>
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
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#if __has_include(<sys/ioctl.h>)
#include <sys/ioctl.h>
#endif

namespace {

constexpr int wait_limit_ms = 30000;
constexpr const char* command_prompt = "Command:  ";
constexpr const char* item_prompt = "   New item:  ";

enum class action_kind { key, keys, line, eof, signal, send, stop, resume, storm };

struct action {
    action_kind kind;
    std::string text;  // bytes to send
    std::vector<int> signal_numbers;
    int rounds = 0;
    int script_line = 0;
};

enum class stream_setup { as_is, closed, repeated };

struct session_case {
    bool detached = false;
    std::vector<action> actions;
    std::string expected;
    std::string expected_errors;
    int expected_status = 0;
    std::string stdin_path;  // empty: standard input is the terminal (or /dev/null)
    stream_setup input = stream_setup::as_is;
    stream_setup output = stream_setup::as_is;
    std::string repeated_text;
    long long repeat_count = 0;
    long long memory_limit_mb = 0;  // 0: no limit
    std::vector<int> ignored_signals;
};

[[noreturn]] void broken(const std::string& why) {
    std::fprintf(stderr, "pty_session: %s\n", why.c_str());
    std::fflush(stdout);
    std::_Exit(2);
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
        action next{action_kind::key, decode_text(rest, line_number), {}, 0, line_number};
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
        } else if (word == "eof" && rest.empty()) {
            next.kind = action_kind::eof;
        } else if (word == "stop" && rest.empty()) {
            next.kind = action_kind::stop;
        } else if (word == "continue" && rest.empty()) {
            next.kind = action_kind::resume;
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

// A line diff by longest common subsequence; the transcripts are at most a few
// thousand lines.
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

long long now_us() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

long long now_ms() {
    return now_us() / 1000;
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
    int expected_signal = 0;  // the program must have ended by it
    std::string failure;      // empty when the session ran as scripted
};

// A pipe that carries `text` `count` times, written by a process of its own; the
// result is the end to read from, and `writer` is that process.
int start_repeated_input(const std::string& text, long long count, pid_t& writer) {
    int ends[2];
    if (pipe(ends) != 0) {
        broken("pipe failed");
    }
    writer = fork();
    if (writer < 0) {
        broken("fork failed");
    }
    if (writer == 0) {
        close(ends[0]);
        std::string block;
        while (block.size() < 65536) {
            block += text;
        }
        const long long per_block = static_cast<long long>(block.size() / text.size());
        for (long long left = count; left > 0;) {
            const long long now = std::min(left, per_block);
            const auto bytes = static_cast<std::size_t>(now) * text.size();
            std::size_t written = 0;
            while (written < bytes) {
                const ssize_t step = write(ends[1], block.data() + written, bytes - written);
                if (step <= 0) {
                    _exit(0);  // the program stopped reading
                }
                written += static_cast<std::size_t>(step);
            }
            left -= now;
        }
        _exit(0);
    }
    close(ends[1]);
    return ends[0];
}

// In the program's process: standard streams as the case sets them up, then the
// program. `input` is a descriptor for standard input, or -1 to keep it.
void start_command(const session_case& c, char** command, int input, int error_fd) {
    if (input >= 0) {
        if (dup2(input, STDIN_FILENO) < 0) {
            _exit(126);
        }
        close(input);
    }
    dup2(error_fd, STDERR_FILENO);
    close(error_fd);
    if (c.input == stream_setup::closed) {
        close(STDIN_FILENO);
    }
    if (c.output == stream_setup::closed) {
        close(STDOUT_FILENO);
    }
    for (const int ignored : c.ignored_signals) {
        signal(ignored, SIG_IGN);
    }
    // Signals that dump core leave no file behind in the test folder.
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    if (c.memory_limit_mb > 0) {
        const auto bytes = static_cast<rlim_t>(c.memory_limit_mb) * 1024 * 1024;
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    }
    execvp(command[0], command);
    std::fprintf(stderr, "cannot start %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
}

int open_input_file(const std::string& path) {
    const int in = open(path.c_str(), O_RDONLY);
    if (in < 0) {
        broken("cannot open " + path);
    }
    return in;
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
        start_command(c, command,
                      open_input_file(c.stdin_path.empty() ? "/dev/null" : c.stdin_path), error_fd);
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

// The terminal the harness leads, with the program as its foreground job.
class terminal_session {
public:
    terminal_session(const session_case& c, char** command, int error_fd) : case_(c) {
        open_terminal();
        tcgetattr(slave_, &before_);
        int input = -1;
        if (c.input == stream_setup::repeated) {
            input = start_repeated_input(c.repeated_text, c.repeat_count, writer_);
        } else if (!c.stdin_path.empty()) {
            input = open_input_file(c.stdin_path);
        }
        child_ = fork();
        if (child_ < 0) {
            broken("fork failed");
        }
        if (child_ == 0) {
            become_foreground_job();
            start_command(c, command, input, error_fd);
        }
        setpgid(child_, child_);
        tcsetpgrp(slave_, child_);
        if (input >= 0) {
            close(input);
        }
    }

    terminal_session(const terminal_session&) = delete;
    terminal_session& operator=(const terminal_session&) = delete;

    ~terminal_session() {
        if (writer_ > 0) {
            kill(writer_, SIGKILL);
            waitpid(writer_, nullptr, 0);
        }
    }

    outcome run(int signal_number) {
        for (const action& next : case_.actions) {
            if (!carry_out(next, signal_number) || !result_.failure.empty()) {
                break;
            }
        }
        finish();
        return result_;
    }

private:
    // Leads a new session whose controlling terminal is a fresh pseudo-terminal, as a
    // login shell does; stop signals then stop the program instead of being discarded.
    void open_terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            broken(std::string("cannot open a pseudo-terminal: ") + std::strerror(errno));
        }
        const char* name = ptsname(master_);
        if (name == nullptr) {
            broken("ptsname failed");
        }
        // A session leader that opens a terminal without O_NOCTTY makes it its
        // controlling terminal on System V-style systems; the BSDs need TIOCSCTTY.
        slave_ = open(name, O_RDWR);
        if (slave_ < 0) {
            broken(std::string("cannot open ") + name + ": " + std::strerror(errno));
        }
#ifdef TIOCSCTTY
        ioctl(slave_, TIOCSCTTY, 0);
#endif
    }

    // In the program's process, before it starts: its own process group, in the
    // foreground, with the terminal as its standard streams.
    void become_foreground_job() const {
        setpgid(0, 0);
        tcsetpgrp(slave_, getpid());
        signal(SIGTTOU, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        close(master_);
        dup2(slave_, STDIN_FILENO);
        dup2(slave_, STDOUT_FILENO);
        if (slave_ > STDERR_FILENO) {
            close(slave_);
        }
    }

    bool child_ended() {
        if (!exited_ && waitpid(child_, &result_.status, WNOHANG) == child_) {
            exited_ = true;
        }
        return exited_;
    }

    bool single_key_mode() const {
        termios now{};
        tcgetattr(slave_, &now);
        return (now.c_lflag & ICANON) == 0;
    }

    template <class Condition>
    bool wait_for(const std::string& what, Condition condition) {
        const long long deadline = now_ms() + wait_limit_ms;
        for (;;) {
            if (condition()) {
                return true;
            }
            if (child_ended()) {
                collect(master_, raw_, 50);
                if (condition()) {
                    return true;
                }
                result_.failure = "the program ended while the harness waited for " + what;
                return false;
            }
            if (now_ms() > deadline) {
                result_.failure = "timed out waiting for " + what;
                return false;
            }
            collect(master_, raw_, 1);
        }
    }

    bool wait_for_key_prompt(const std::string& where) {
        return wait_for("a fresh \"Command:  \" in single-key mode" + where, [&] {
            return count_of(read_as_shown(raw_), command_prompt) > keys_sent_ && single_key_mode();
        });
    }

    bool wait_for_item_prompt(const std::string& where) {
        const bool ready = wait_for("a fresh \"   New item:  \" in line mode" + where, [&] {
            const std::string shown = read_as_shown(raw_);
            return count_of(shown, item_prompt) > item_prompts_answered_ &&
                   shown.ends_with(item_prompt) && !single_key_mode();
        });
        item_prompts_answered_ = count_of(read_as_shown(raw_), item_prompt);
        return ready;
    }

    // True when the key just sent waits in the terminal's input queue, to be read.
    bool key_queued() const {
#ifdef FIONREAD
        int queued = 0;
        return ioctl(slave_, FIONREAD, &queued) == 0 && queued > 0;
#else
        return false;
#endif
    }

    // Waits until the terminal has taken in the key just sent: it is queued for the
    // program, or the program has read it (it left single-key mode, or its next prompt
    // is out). A key the terminal takes in only once the program is stopped would be
    // echoed by the terminal itself, as any key typed for a stopped job is; the storm
    // stops the program only after that point, so that its transcript is fixed.
    bool wait_until_key_arrived(const std::string& where) {
        const long long deadline = now_ms() + wait_limit_ms;
        // cppcheck-suppress knownConditionTrueFalse ; FIONREAD is in a system header it skips
        while (!key_queued() && single_key_mode()) {
            collect(master_, raw_, 0);
            if (count_of(read_as_shown(raw_), command_prompt) > keys_sent_ || child_ended()) {
                return true;
            }
            if (now_ms() > deadline) {
                result_.failure = "timed out waiting for the key to arrive" + where;
                return false;
            }
        }
        return true;
    }

    void send(const std::string& bytes) const {
        if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            broken("cannot write to the terminal");
        }
    }

    // Sends SIGTSTP, waits until the program has stopped, takes the terminal back and
    // checks that the program gave it back in the settings it found.
    bool stop_program(const std::string& where) {
        kill(child_, SIGTSTP);
        const long long deadline = now_ms() + wait_limit_ms;
        int status = 0;
        for (;;) {
            const pid_t changed = waitpid(child_, &status, WNOHANG | WUNTRACED);
            if (changed == child_ && WIFSTOPPED(status)) {
                break;
            }
            if (changed == child_) {
                exited_ = true;
                result_.status = status;
                result_.failure = "the program ended instead of stopping" + where;
                return false;
            }
            if (now_ms() > deadline) {
                result_.failure = "timed out waiting for the program to stop" + where;
                return false;
            }
            collect(master_, raw_, 1);
        }
        tcsetpgrp(slave_, getpgrp());
        termios stopped{};
        tcgetattr(slave_, &stopped);
        if (!same_settings(before_, stopped)) {
            result_.failure =
                "the terminal was not given back while the program was stopped" + where;
            return false;
        }
        stopped_ = true;
        return true;
    }

    void continue_program() {
        tcsetpgrp(slave_, child_);
        kill(child_, SIGCONT);
        stopped_ = false;
    }

    bool carry_out(const action& next, int signal_number) {
        const std::string where = " (script line " + std::to_string(next.script_line) + ")";
        switch (next.kind) {
        case action_kind::line:
        case action_kind::eof:
            if (!wait_for_item_prompt(where)) {
                return false;
            }
            send(next.kind == action_kind::line ? next.text + '\r' : std::string("\x04"));
            return true;
        case action_kind::key:
        case action_kind::keys:
            if (!wait_for_key_prompt(where)) {
                return false;
            }
            keys_sent_ += next.text.size();
            send(next.text);
            return true;
        case action_kind::signal:
            if (!wait_for_key_prompt(where)) {
                return false;
            }
            result_.expected_signal = signal_number;
            kill(child_, signal_number);
            return false;
        case action_kind::send:
            if (!wait_for_key_prompt(where)) {
                return false;
            }
            kill(child_, next.signal_numbers.front());
            return true;
        case action_kind::stop:
            return wait_for_key_prompt(where) && stop_program(where);
        case action_kind::resume:
            if (!stopped_) {
                broken("continue" + where + " without a stop before it");
            }
            continue_program();
            return wait_for("single-key mode after the continue" + where,
                            [&] { return single_key_mode(); });
        case action_kind::storm:
            for (int round = 0; round < next.rounds; ++round) {
                const std::string at =
                    " (round " + std::to_string(round + 1) + ", " + where.substr(2);
                if (!wait_for_key_prompt(at)) {
                    return false;
                }
                keys_sent_ += 1;
                send(next.text);
                if (!wait_until_key_arrived(at)) {
                    return false;
                }
                // The stop lands anywhere from the key's arrival to the next prompt.
                const long long until = now_us() + (round * 7) % 60;
                while (now_us() < until) {
                }
                if (!stop_program(at)) {
                    return false;
                }
                continue_program();
            }
            return true;
        }
        return false;
    }

    void finish() {
        if (result_.failure.empty()) {
            wait_for("the program to end", [&] { return exited_; });
        }
        if (!child_ended()) {
            kill(child_, SIGKILL);
            waitpid(child_, &result_.status, 0);
        } else {
            result_.ended = true;
            termios after{};
            tcgetattr(slave_, &after);
            if (result_.failure.empty() && !same_settings(before_, after)) {
                result_.failure = "the terminal's settings were not given back";
            }
        }
        close(slave_);
        const long long deadline = now_ms() + wait_limit_ms;
        while (now_ms() < deadline && collect(master_, raw_, 100)) {
        }
        close(master_);
        result_.transcript = read_as_shown(raw_);
    }

    const session_case& case_;
    int master_ = -1;
    int slave_ = -1;
    termios before_{};
    pid_t child_ = -1;
    pid_t writer_ = -1;
    std::string raw_;
    bool exited_ = false;
    bool stopped_ = false;
    std::size_t keys_sent_ = 0;
    std::size_t item_prompts_answered_ = 0;
    outcome result_;
};

std::string signal_text(int signal_number) {
    const char* name = strsignal(signal_number);
    return std::to_string(signal_number) + " (" + (name != nullptr ? name : "?") + ")";
}

// Runs the case once (with `signal_number` for its signal action) and says what is
// wrong with the run; true when nothing is.
bool run_once(const session_case& c, char** command, int signal_number) {
    char error_name[] = "/tmp/pty_session_stderr_XXXXXX";
    const int error_fd = mkstemp(error_name);
    if (error_fd < 0) {
        broken("cannot make a file for standard error");
    }
    unlink(error_name);

    outcome result;
    if (c.detached) {
        result = run_detached(c, command, error_fd);
    } else {
        terminal_session session(c, command, error_fd);
        result = session.run(signal_number);
    }
    std::string errors;
    lseek(error_fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t count; (count = read(error_fd, buffer, sizeof buffer)) > 0;) {
        errors.append(buffer, static_cast<std::size_t>(count));
    }
    close(error_fd);

    const std::string with = signal_number != 0 ? " with signal " + signal_text(signal_number) : "";
    bool failed = false;
    if (!result.failure.empty()) {
        std::printf("%s%s\n", result.failure.c_str(), with.c_str());
        failed = true;
    }
    if (result.transcript != c.expected) {
        if (!with.empty()) {
            std::printf("run%s:\n", with.c_str());
        }
        print_diff(c.expected, result.transcript);
        failed = true;
    }
    if (result.ended && result.expected_signal != 0) {
        if (!WIFSIGNALED(result.status) || WTERMSIG(result.status) != result.expected_signal) {
            std::printf("the program did not end by the signal sent%s\n", with.c_str());
            failed = true;
        }
    } else if (result.ended) {
        if (WIFSIGNALED(result.status)) {
            std::printf("the program ended by signal %s\n",
                        signal_text(WTERMSIG(result.status)).c_str());
            failed = true;
        } else if (WEXITSTATUS(result.status) != c.expected_status) {
            std::printf("exit status is %d, expected %d\n", WEXITSTATUS(result.status),
                        c.expected_status);
            failed = true;
        }
    }
    if (errors != c.expected_errors) {
        std::printf("standard error%s should hold:\n%s---\nholds:\n%s---\n", with.c_str(),
                    c.expected_errors.c_str(), errors.c_str());
        failed = true;
    }
    return !failed;
}

// The harness in its own session, as the terminal's leader; the exit status as main's.
[[noreturn]] void run_as_session_leader(const session_case& c, char** command) {
    if (setsid() < 0) {
        broken(std::string("setsid failed: ") + std::strerror(errno));
    }
    // Taking the terminal back from the stopped program, as a shell does, is done
    // from the background; and closing the terminal at the end hangs up its leader.
    signal(SIGTTOU, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    std::vector<int> signal_numbers{0};
    if (!c.actions.empty() && c.actions.back().kind == action_kind::signal) {
        signal_numbers = c.actions.back().signal_numbers;
    }
    bool passed = true;
    for (const int signal_number : signal_numbers) {
        passed = run_once(c, command, signal_number) && passed;
    }
    std::fflush(stdout);
    std::_Exit(passed ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        broken("usage: pty_session CASE_FOLDER COMMAND...");
    }
    const session_case c = load_case(argv[1]);
    std::fflush(stdout);
    // setsid needs a process that leads no process group, which a fresh child is not.
    const pid_t leader = fork();
    if (leader < 0) {
        broken("fork failed");
    }
    if (leader == 0) {
        run_as_session_leader(c, argv + 2);
    }
    int status = 0;
    while (waitpid(leader, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
