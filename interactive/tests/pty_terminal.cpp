// The terminal side of pty_session: opens the pseudo-terminal, starts the program as
// its foreground job (or detached, with standard output to a pipe) with the standard
// streams the case sets up, carries out the script's actions (keys, lines, signals,
// stop and continue as a shell's job control does them, stty while the program is
// stopped), waits for the prompts and the program's end, collects what the terminal
// shows and checks the terminal's settings whenever the program has given it back.
#include "interactive/tests/pty_terminal.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

namespace interactive {

namespace {

constexpr int wait_limit_ms = 30000;
constexpr const char* command_prompt = "Command:  ";
constexpr const char* item_prompt = "   New item:  ";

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
        tcgetattr(slave_, &users_settings_);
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

    // Waits as for a key prompt, at "   New item:  " in line mode; the number is then
    // typed in the user's settings, with their line editing and echo.
    bool wait_for_item_prompt(const std::string& where) {
        const bool ready = wait_for("a fresh \"   New item:  \" in line mode" + where, [&] {
            const std::string shown = read_as_shown(raw_);
            return count_of(shown, item_prompt) > item_prompts_answered_ &&
                   shown.ends_with(item_prompt) && !single_key_mode();
        });
        item_prompts_answered_ = count_of(read_as_shown(raw_), item_prompt);
        if (ready && !holds_users_settings()) {
            result_.failure = "the terminal was not in the user's settings for the number" + where;
            return false;
        }
        return ready;
    }

    bool holds_users_settings() const {
        termios now{};
        tcgetattr(slave_, &now);
        return same_settings(users_settings_, now);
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

    // Types the bytes of `next` one a write, each up to most_pause_us after the one
    // before. The pause is waited out on the clock, since a sleep lasts longer than
    // the shortest pauses. The k-th pause is (37 k) mod (most_pause_us + 1)
    // microseconds: the step of 37 spreads the pauses of even a short burst over the
    // whole range, the same in every run. A round that begins with a number line waits
    // for its "New item:" prompt, types the line's Enter with send_enter_held, and the
    // byte after the line follows at once.
    bool send_burst(const action& next, const std::string& where) {
        const auto pauses = static_cast<long long>(next.most_pause_us) + 1;
        const std::size_t leading_line = leading_line_length(next);
        // A paste: every round in one write, so that the terminal takes in every byte
        // while the program still waits at the prompt, whatever the machine's load.
        if (next.most_pause_us == 0 && leading_line == 0) {
            std::string pasted;
            for (int round = 0; round < next.rounds; ++round) {
                pasted += next.text;
            }
            send(pasted);
            return true;
        }
        long long sent = 0;
        for (int round = 0; round < next.rounds; ++round) {
            const std::string at = " (round " + std::to_string(round + 1) + ", " + where.substr(2);
            std::size_t line_from = raw_.size();
            for (std::size_t i = 0; i < next.text.size(); ++i) {
                if (leading_line > 0 && i == 0) {
                    if (round > 0 && !wait_for_item_prompt(at)) {
                        return false;
                    }
                    line_from = raw_.size();
                }
                if (leading_line > 0 && i + 1 == leading_line) {
                    if (!send_enter_held(next.text[i], line_from, leading_line, at)) {
                        return false;
                    }
                    ++sent;
                    continue;
                }
                if (i != leading_line || leading_line == 0) {
                    const long long until = now_us() + (sent * 37) % pauses;
                    while (sent > 0 && now_us() < until) {
                    }
                }
                send(std::string(1, next.text[i]));
                ++sent;
            }
        }
        return true;
    }

    // Types `enter`, the last byte of a number line begun at raw_'s size `line_from`
    // and `length` bytes long, so that the program cannot answer the line before the
    // harness has looked at the terminal: the program is stopped (SIGSTOP) while the
    // terminal takes the byte in and echoes the line, the terminal's output is then
    // held back (as by Ctrl-S) and the program continued. It has read the line end
    // and cannot write its answer yet, so the terminal must be in single-key mode
    // again at once; then the output goes on.
    bool send_enter_held(char enter, std::size_t line_from, std::size_t length,
                         const std::string& where) {
        kill(child_, SIGSTOP);
        if (!wait_until_stopped_by(SIGSTOP, where)) {
            return false;
        }
        send(std::string(1, enter));
        // The echo shows one character a byte, Enter as a line end.
        if (!wait_for("the echo of the number line" + where,
                      [&] { return read_as_shown(raw_.substr(line_from)).size() >= length; })) {
            return false;
        }
        tcflow(slave_, TCOOFF);
        kill(child_, SIGCONT);
        const bool back = wait_for("single-key mode right behind the number line" + where,
                                   [&] { return single_key_mode(); });
        tcflow(slave_, TCOON);
        return back;
    }

    // The length of the number line a burst's rounds begin with, 0 when they begin
    // with a key.
    static std::size_t leading_line_length(const action& next) {
        std::size_t length = 0;
        while (length < next.text.size() && next.in_line[length]) {
            ++length;
        }
        return length;
    }

    // Runs `stty ARGS...` on the terminal from the harness's process group, which holds
    // the terminal while the program is stopped; what stty leaves are the user's
    // settings from then on.
    void run_stty(const std::vector<std::string>& words, const std::string& where) {
        std::vector<std::string> texts{"stty"};
        texts.insert(texts.end(), words.begin(), words.end());
        std::vector<char*> arguments;
        arguments.reserve(texts.size() + 1);
        for (std::string& text : texts) {
            arguments.push_back(text.data());
        }
        arguments.push_back(nullptr);
        std::fflush(stdout);
        const pid_t stty = fork();
        if (stty < 0) {
            broken("fork failed");
        }
        if (stty == 0) {
            dup2(slave_, STDIN_FILENO);
            close(master_);
            if (slave_ > STDERR_FILENO) {
                close(slave_);
            }
            execvp(arguments[0], arguments.data());
            std::fprintf(stderr, "cannot start stty: %s\n", std::strerror(errno));
            _exit(127);
        }
        int status = 0;
        while (waitpid(stty, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            broken("stty failed" + where);
        }
        tcgetattr(slave_, &users_settings_);
    }

    // Sends SIGTSTP, waits until the program has stopped, takes the terminal back and
    // checks that the program gave it back in the user's settings.
    bool stop_program(const std::string& where) {
        kill(child_, SIGTSTP);
        if (!wait_until_stopped_by(SIGTSTP, where)) {
            return false;
        }
        tcsetpgrp(slave_, getpgrp());
        if (!holds_users_settings()) {
            result_.failure =
                "the terminal was not given back while the program was stopped" + where;
            return false;
        }
        stopped_ = true;
        return true;
    }

    // Waits until the program has stopped, by `stop_signal`.
    bool wait_until_stopped_by(int stop_signal, const std::string& where) {
        const long long deadline = now_ms() + wait_limit_ms;
        int status = 0;
        for (;;) {
            const pid_t changed = waitpid(child_, &status, WNOHANG | WUNTRACED);
            if (changed == child_ && WIFSTOPPED(status) && WSTOPSIG(status) == stop_signal) {
                return true;
            }
            if (changed == child_ && WIFSTOPPED(status)) {
                result_.failure = "the program stopped by another signal" + where;
                return false;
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
    }

    // True while the program is stopped. The system keeps a stop to report only until
    // the program is continued, so a stop seen here came after the last continue.
    bool stopped_now() const {
        int status = 0;
        return !exited_ && waitpid(child_, &status, WNOHANG | WUNTRACED) == child_ &&
               WIFSTOPPED(status);
    }

    // One round of blink: a stop and, `pause_us` later, a continue, sent from outside
    // with the program kept in the foreground; then the program must run at its prompt
    // in single-key mode again. A stop that comes after the continue leaves the
    // program stopped with the terminal in the user's settings: the round fails, at
    // once when the stop is seen, at the latest after the harness's wait.
    bool stop_and_continue(long long pause_us, const std::string& where) {
        kill(child_, SIGTSTP);
        const long long until = now_us() + pause_us;
        while (now_us() < until) {
        }
        kill(child_, SIGCONT);
        return wait_for("the program running in single-key mode after the continue" + where, [&] {
            if (stopped_now()) {
                result_.failure = "the program stayed stopped after the continue" + where;
                return true;
            }
            return single_key_mode();
        });
    }

    void continue_program() {
        tcsetpgrp(slave_, child_);
        kill(child_, SIGCONT);
        stopped_ = false;
    }

    // Continues the stopped program in the background, as a shell's bg does: it must
    // stop again (SIGTTOU) before it changes the terminal, which the harness keeps.
    bool continue_in_background(const std::string& where) {
        kill(child_, SIGCONT);
        if (!wait_until_stopped_by(SIGTTOU, where)) {
            return false;
        }
        if (!holds_users_settings()) {
            result_.failure = "the program changed the terminal from the background" + where;
            return false;
        }
        return true;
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
        case action_kind::burst: {
            const bool begins_with_a_line = next.in_line.front();
            if (!(begins_with_a_line ? wait_for_item_prompt(where) : wait_for_key_prompt(where))) {
                return false;
            }
            const auto rounds = static_cast<std::size_t>(next.rounds);
            const auto line_bytes = static_cast<std::size_t>(
                std::count(next.in_line.begin(), next.in_line.end(), true));
            keys_sent_ += (next.text.size() - line_bytes) * rounds;
            if (!send_burst(next, where)) {
                return false;
            }
            // The prompts of the lines pasted inside a round are answered by the burst.
            if (!begins_with_a_line) {
                for (std::size_t i = 0; i < next.text.size(); ++i) {
                    if (next.in_line[i] && (i + 1 == next.text.size() || !next.in_line[i + 1])) {
                        item_prompts_answered_ += rounds;
                    }
                }
            }
            return true;
        }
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
        case action_kind::stty:
            if (!stopped_) {
                broken("stty" + where + " while the program is not stopped");
            }
            run_stty(next.words, where);
            return true;
        case action_kind::background:
            if (!stopped_) {
                broken("bg" + where + " without a stop before it");
            }
            return continue_in_background(where);
        case action_kind::resume:
            if (!stopped_) {
                broken("continue" + where + " without a stop before it");
            }
            continue_program();
            return wait_for("single-key mode after the continue" + where,
                            [&] { return single_key_mode(); });
        case action_kind::blink:
            for (int round = 0; round < next.rounds; ++round) {
                const std::string at =
                    " (round " + std::to_string(round + 1) + ", " + where.substr(2);
                const long long pause_us = (round * 37LL) % (next.most_pause_us + 1LL);
                if (!wait_for_key_prompt(at) || !stop_and_continue(pause_us, at) ||
                    !result_.failure.empty()) {
                    return false;
                }
            }
            return true;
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
            if (result_.failure.empty() && !holds_users_settings()) {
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
    termios users_settings_{};  // before the program started, then as stty left them
    pid_t child_ = -1;
    pid_t writer_ = -1;
    std::string raw_;
    bool exited_ = false;
    bool stopped_ = false;
    std::size_t keys_sent_ = 0;
    std::size_t item_prompts_answered_ = 0;
    outcome result_;
};

}  // namespace

void lead_new_session() {
    if (setsid() < 0) {
        broken(std::string("setsid failed: ") + std::strerror(errno));
    }
    // Taking the terminal back from the stopped program, as a shell does, is done
    // from the background; and closing the terminal at the end hangs up its leader.
    signal(SIGTTOU, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
}

outcome run_case(const session_case& c, char** command, int signal_number) {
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
    lseek(error_fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t count; (count = read(error_fd, buffer, sizeof buffer)) > 0;) {
        result.errors.append(buffer, static_cast<std::size_t>(count));
    }
    close(error_fd);
    return result;
}

}  // namespace interactive
