// The console of the interactive programs on POSIX systems: the contract of
// console.hpp over the controlling terminal. Single-key mode is one pair of changes,
// take_single_key_mode and give_back_users_settings, around one saved copy of the
// user's settings; the main path, the handler of every ending signal and of the stop,
// and the restore registered for exit all go through that pair.
//
// A stop from outside (SIGTSTP) must give the terminal back before the process stops,
// and must not happen when a continue (SIGCONT) comes after it. Where the system can
// report a pending signal on a descriptor (signalfd, Linux), SIGTSTP is kept blocked
// and every wait of the console (for a key, for a typed number) also waits for it:
// the console gives the terminal back and unblocks SIGTSTP, so that the very signal
// that was sent stops the process by its default action. A continue that came in
// between has discarded it, as the system discards a pending stop on every continue,
// and the program simply goes on. A stop that comes while the program is busy, or
// while it reads a number from a file or a pipe, takes effect at the next wait.
// Elsewhere a handler gives the terminal back and raises SIGTSTP again; raising a
// stop discards a pending continue, so one that comes while that raise is under way
// is lost, and the program stays stopped until it is continued once more.
//
// What the handlers and the restore at exit reach is kept here, for the process: the
// terminal, the user's settings, the settings of single-key mode and the two flags
// that say whether it is on and whether its settings are stale. They run at any point,
// after the console object is gone too (exit, a signal during the last good-bye), so
// none of it can live in the object. The object (console::reader) holds what only the
// main path reads: whether numbers are typed at the terminal, the descriptor that
// reports a pending stop, the keys that arrived behind a typed number's line and the
// reader of those lines.
#include "interactive/console.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/signalfd.h>
#endif

namespace interactive {
namespace {

// The controlling terminal (-1: none); opened once, read by every key_read and handler.
int terminal = -1;
// The user's settings, given back for a number, a stop and the end; the main path and
// the handlers take them each time they take single-key mode.
termios users_settings{};
// 1 while the terminal holds single-key mode; read by the handlers at any point.
volatile std::sig_atomic_t single_key_active = 0;
// The settings of single-key mode as last taken, and 1 while they may no longer fit
// the user's settings (before the first take, and after any stop, during which the
// user can change them).
termios single_key_settings{};
volatile std::sig_atomic_t single_key_settings_stale = 1;
// Every signal that can be blocked, less the two that stop a process of a background
// job touching its terminal: those must keep stopping it before a change of settings
// is made, so that a program continued in the background never takes the terminal
// from the shell. The change of settings and of single_key_active is made with this
// set blocked, by the main path and by every handler alike, so that no handler can
// find one of them changed and the other not.
sigset_t settings_change_mask() {
    sigset_t mask;
    sigfillset(&mask);
    sigdelset(&mask, SIGTTIN);
    sigdelset(&mask, SIGTTOU);
    return mask;
}

// The catchable signals whose default action ends the process, every one the system
// defines: those of POSIX, SIGPOLL (Linux, Solaris), SIGSTKFLT and SIGPWR (Linux),
// SIGEMT (the BSDs, macOS, Solaris, Linux on MIPS and SPARC) and SIGLOST (Solaris, the
// Hurd), and below the real-time signals. Each gives the terminal back, then ends the
// process as the signal would have. SIGPWR is ignored by default on NetBSD and
// Solaris: there the handler lets it be ignored and the program goes on as before.
// Signals 32 and 33 on Linux are the C library's own, and sigaction refuses them: a
// program ended by one of them, as by SIGKILL, leaves single-key mode on.
// clang-format off
constexpr int ending_signals[] = {
    SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
    SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,
    SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};
// clang-format on

// Takes the user's settings as the terminal holds them now and puts single-key mode
// on over them. A process in the background first stops in tcdrain (SIGTTOU) until
// it runs in the foreground, so that the settings are taken as the user left them
// then, and never changed under the shell. Only with settings_change_mask blocked.
// False when the terminal refuses; it is then unchanged.
bool take_single_key_mode() {
    while (tcdrain(terminal) != 0 && errno == EINTR) {
    }
    termios found{};
    if (tcgetattr(terminal, &found) != 0) {
        return false;
    }
    termios single_key = found;
    // No line editing: a key is delivered at once, without Enter. IEXTEN goes too, so
    // that no key is held back as a literal-next prefix.
    single_key.c_lflag &= ~static_cast<tcflag_t>(ICANON | IEXTEN);
    // key_read writes the echo itself, after the key is read.
    single_key.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // Ctrl-C, Ctrl-Z and Ctrl-\ arrive as keys (bytes 3, 26, 28), not as signals.
    single_key.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    // Ctrl-S and Ctrl-Q arrive as keys too, not as flow control.
    single_key.c_iflag &= ~static_cast<tcflag_t>(IXON);
    // Enter arrives as the byte it sends, 13, not translated to a line end.
    single_key.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
    // A read returns as soon as one byte is there, with no timer.
    single_key.c_cc[VMIN] = 1;
    single_key.c_cc[VTIME] = 0;
    // TCSANOW takes effect at once and discards nothing: keys typed ahead and the rest
    // of a multi-byte key are read in turn.
    if (tcsetattr(terminal, TCSANOW, &single_key) != 0) {
        return false;
    }
    users_settings = found;
    single_key_settings = single_key;
    single_key_settings_stale = 0;
    single_key_active = 1;
    return true;
}

// Puts the user's settings back when single-key mode is on. Only with
// settings_change_mask blocked.
void give_back_users_settings() {
    if (single_key_active != 0) {
        tcsetattr(terminal, TCSANOW, &users_settings);
        single_key_active = 0;
    }
}

// The main path's way into single-key mode: takes it with the handled signals blocked,
// unless it is on already. False when the terminal refuses.
bool enter_single_key_mode() {
    const sigset_t mask = settings_change_mask();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &mask, &previous);
    const bool entered = single_key_active != 0 || take_single_key_mode();
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return entered;
}

// The main path's way back into single-key mode right behind a typed number's line
// end: puts the settings of single-key mode back as they were taken, with no look at
// the terminal first, so that as little time as can be passes between the line end
// and the change, in which a key typed would still be the user's (a Ctrl-C a signal).
// After a stop the settings are taken afresh, as enter_single_key_mode takes them.
void return_to_single_key_mode() {
    const sigset_t mask = settings_change_mask();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &mask, &previous);
    if (single_key_active == 0) {
        if (single_key_settings_stale == 0 &&
            tcsetattr(terminal, TCSANOW, &single_key_settings) == 0) {
            single_key_active = 1;
        } else {
            take_single_key_mode();
        }
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

// The main path's way out: gives the user's settings back with the handled signals
// blocked.
void leave_single_key_mode() {
    const sigset_t mask = settings_change_mask();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &mask, &previous);
    give_back_users_settings();
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

extern "C" void give_terminal_back_at_exit() {
    leave_single_key_mode();
}

// The handler of every signal the console catches: gives the terminal back, lets the
// signal take its default action at once, and, when the program goes on after it (a
// stop from outside, kill -TSTP, and then a continue; or a signal the system ignores
// by default), takes single-key mode again over the user's settings as they are then.
// What the user changed while the program was stopped is kept that way. The handler
// runs with settings_change_mask blocked, its own signal included.
extern "C" void give_terminal_back_for(int signal_number) {
    const int saved_errno = errno;
    const bool was_active = single_key_active != 0;
    give_back_users_settings();
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    struct sigaction handler {};
    sigaction(signal_number, &default_action, &handler);
    sigset_t this_signal;
    sigemptyset(&this_signal);
    sigaddset(&this_signal, signal_number);
    raise(signal_number);
    // cppcheck-suppress unreachableCode ; raise returns, the signal is still blocked here
    sigprocmask(SIG_UNBLOCK, &this_signal, nullptr);  // the default action happens here
    sigprocmask(SIG_BLOCK, &this_signal, nullptr);    // still running: blocked until return
    single_key_settings_stale = 1;
    sigaction(signal_number, &handler, nullptr);
    if (was_active) {
        take_single_key_mode();
    }
    errno = saved_errno;
}

// Carries out a stop whose SIGTSTP is pending, blocked: gives the terminal back and
// unblocks SIGTSTP, whose default action then stops the process, unless a continue
// came after it and discarded it; then takes single-key mode again if it was on, over
// the user's settings as they are then. Runs with settings_change_mask blocked, as the
// handlers do.
void carry_out_stop() {
    const sigset_t mask = settings_change_mask();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &mask, &previous);
    const bool was_active = single_key_active != 0;
    give_back_users_settings();
    sigset_t stop_signal;
    sigemptyset(&stop_signal);
    sigaddset(&stop_signal, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop_signal, nullptr);  // the stop happens here
    sigprocmask(SIG_BLOCK, &stop_signal, nullptr);
    single_key_settings_stale = 1;
    if (was_active) {
        take_single_key_mode();
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

// Waits until `descriptor` can be read (or has hung up, or fails: the read then says
// so), carrying out every stop that `stop_requests` reports meanwhile (-1: none does).
void wait_for_input(int descriptor, int stop_requests) {
    for (;;) {
        pollfd waits[2] = {{descriptor, POLLIN, 0}, {stop_requests, POLLIN, 0}};
        const nfds_t count = stop_requests >= 0 ? 2 : 1;
        if (poll(waits, count, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (count == 2 && (waits[1].revents & POLLIN) != 0) {
            carry_out_stop();
            continue;
        }
        return;
    }
}

// True when a byte can be read from `descriptor` at once.
bool input_waiting(int descriptor) {
    pollfd wait{descriptor, POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&wait, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (wait.revents & POLLIN) != 0;
}

// Reads up to `size` bytes from `descriptor` into `into` once wait_for_input lets it;
// 0 at the end of the input (a Ctrl-D at the start of a line, or a hang-up) or on a
// failure.
std::size_t read_bytes(int descriptor, int stop_requests, unsigned char* into, std::size_t size) {
    wait_for_input(descriptor, stop_requests);
    ssize_t count = 0;
    do {
        count = read(descriptor, into, size);
    } while (count < 0 && errno == EINTR);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Keys that arrived with a typed number's line, behind its end, in one read: given by
// key_read before anything more is read from the terminal. Only a key typed in the
// instant the user's settings came back, or settings without line editing, can land
// here.
class keys_typed_ahead {
public:
    void keep(const unsigned char* first, const unsigned char* last) {
        if (next_ == count_) {
            next_ = count_ = 0;
        }
        while (first != last && count_ < sizeof keys_) {
            keys_[count_++] = *first++;
        }
    }

    // Gives the next key kept into `key`; false when none is left.
    bool take(unsigned char& key) {
        if (next_ == count_) {
            return false;
        }
        key = keys_[next_++];
        return true;
    }

private:
    unsigned char keys_[4096] = {};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

bool is_line_end(unsigned char byte) {
    return byte == '\r' || byte == '\n';
}

bool is_blank(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f';
}

// The reader of the numbers typed at the terminal. Bytes that were typed ahead,
// before the number was asked for, are read in single-key mode, one at a time and
// echoed here, as nobody else echoes them; once none is waiting, the user's settings
// come back and the kernel's line editing delivers the rest, a line a read. The end
// of a line that holds more than white space (Enter, which arrives as a carriage
// return in single-key mode and as a line feed in the user's settings) ends the
// reading, and single-key mode is taken again at once, before anything else is done,
// so that whatever arrives after the line end is read as keys; an empty line lets the
// number's reading go on in the user's settings. The lines are kept until used up:
// what follows a number on its line is there for the next number.
class typed_lines final : public character_source {
public:
    // `stop_requests` is read at every wait, as the console sets it up.
    typed_lines(keys_typed_ahead& keys_ahead, const int& stop_requests)
        : keys_ahead_(keys_ahead), stop_requests_(stop_requests) {}

    int next() override {
        if (next_ == count_ && !at_end_) {
            read_lines();
        }
        if (next_ == count_) {
            return EOF;
        }
        return line_[next_++];
    }

    void put_back(int character) override {
        if (character != EOF && next_ > 0) {
            line_[--next_] = static_cast<unsigned char>(character);
        }
    }

    void clear_end() override { at_end_ = false; }

private:
    // Reads up to and including the first line end behind something other than white
    // space (kept as a line feed), or to the end of the input, or as much as the
    // buffer holds.
    void read_lines() {
        next_ = count_ = 0;
        bool blank = true;  // nothing but white space and line ends so far
        while (count_ < sizeof line_) {
            unsigned char* const from = line_ + count_;
            const bool typed_ahead = single_key_active != 0 && input_waiting(STDIN_FILENO);
            if (!typed_ahead && single_key_active != 0) {
                leave_single_key_mode();
            }
            const std::size_t count = read_bytes(STDIN_FILENO, stop_requests_, from,
                                                 typed_ahead ? 1 : sizeof line_ - count_);
            if (count == 0) {
                at_end_ = count_ == 0;
                return_to_single_key_mode();
                return;
            }
            unsigned char* const end = from + count;
            unsigned char* line_end = from;
            for (; line_end != end; ++line_end) {
                if (is_line_end(*line_end) && !blank) {
                    break;
                }
                blank = blank && (is_blank(*line_end) || is_line_end(*line_end));
            }
            if (line_end != end) {
                return_to_single_key_mode();
            }
            if (typed_ahead) {
                // Nobody else echoes a byte typed ahead; a line end shows as one.
                const auto shown = static_cast<unsigned char>(is_line_end(*from) ? '\n' : *from);
                [[maybe_unused]] const ssize_t echoed = write(terminal, &shown, 1);
            }
            for (unsigned char* byte = from; byte != end && byte <= line_end; ++byte) {
                if (is_line_end(*byte)) {
                    *byte = '\n';
                }
            }
            if (line_end == end) {
                count_ += count;
                continue;
            }
            keys_ahead_.keep(line_end + 1, end);
            count_ = static_cast<std::size_t>(line_end + 1 - line_);
            return;
        }
    }

    keys_typed_ahead& keys_ahead_;
    const int& stop_requests_;
    // A typed line is at most what the kernel's line editing holds, 4095 bytes and
    // its end; a longer one is read in pieces.
    unsigned char line_[4096] = {};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    bool at_end_ = false;
};

// True when `descriptor` is the controlling terminal: a terminal tells its foreground
// process group only to a process whose controlling terminal it is.
bool is_controlling_terminal(int descriptor) {
    return tcgetpgrp(descriptor) >= 0;
}

// Installs give_terminal_back_for for a signal whose disposition is still the default.
// A signal ignored at start (nohup, say) stays ignored, and one that someone else
// handles (a sanitizer's fault handler) keeps its handler. A read the signal
// interrupts (a stop while a key is awaited) goes on when the program does.
void install_handler(int signal_number) {
    struct sigaction previous {};
    if (sigaction(signal_number, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = give_terminal_back_for;
    action.sa_mask = settings_change_mask();
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

// `descriptor` moved above standard error, so that a standard stream that was closed
// at start stays closed instead of becoming one of the console's descriptors; -1 when
// it is -1 or cannot be moved.
int above_standard_streams(int descriptor) {
    if (descriptor < 0 || descriptor > STDERR_FILENO) {
        return descriptor;
    }
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(descriptor);
    return moved;
}

// Opens the controlling terminal, above standard error; -1 when there is none.
int open_terminal() {
    return above_standard_streams(open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
}

// Keeps SIGTSTP blocked and gives a descriptor that is readable while SIGTSTP is
// pending, where the system has signalfd; leaves SIGTSTP as it was and gives -1 where
// it has not, or where the descriptor does not report the program's signals, as under
// an emulator (qemu-user) or valgrind, which take every signal themselves: a SIGTSTP
// raised here must show on it, and reading it there takes that signal away again.
int open_stop_requests() {
#ifdef __linux__
    sigset_t stop_signal;
    sigemptyset(&stop_signal);
    sigaddset(&stop_signal, SIGTSTP);
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &stop_signal, &previous);
    const int requests =
        above_standard_streams(signalfd(-1, &stop_signal, SFD_CLOEXEC | SFD_NONBLOCK));
    if (requests >= 0) {
        raise(SIGTSTP);
        signalfd_siginfo raised{};
        if (input_waiting(requests) && read(requests, &raised, sizeof raised) == sizeof raised) {
            return requests;
        }
        close(requests);
    }
    // Ignoring a pending signal discards it.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction found {};
    sigaction(SIGTSTP, &ignore, &found);
    sigaction(SIGTSTP, &found, nullptr);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
#endif
    return -1;
}

}  // namespace

// What the console reads for the main path alone.
struct console::reader {
    // True when standard input is the terminal itself, so that numbers are typed as
    // lines there.
    bool numbers_typed = false;
    // A descriptor that is readable while SIGTSTP is pending, which it is then kept
    // blocked for (see the top); -1 where stops go through give_terminal_back_for
    // instead.
    int stop_requests = -1;
    keys_typed_ahead keys_ahead;
    typed_lines typed_numbers{keys_ahead, stop_requests};
    stream_source standard_input{stdin};
};

console::console() : reader_(std::make_unique<reader>()) {
    if (isatty(STDOUT_FILENO) != 0) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    terminal = open_terminal();
    if (terminal < 0) {
        return;
    }
    reader_->numbers_typed = isatty(STDIN_FILENO) != 0 && is_controlling_terminal(STDIN_FILENO);
    for (const int signal_number : ending_signals) {
        install_handler(signal_number);
    }
#ifdef SIGRTMIN
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        install_handler(signal_number);
    }
#endif
    // A stop is carried out through stop_requests where it can be, and by the handler
    // elsewhere; either way only while SIGTSTP has its default action, so that an
    // ignored SIGTSTP stays ignored.
    struct sigaction stop_action {};
    if (sigaction(SIGTSTP, nullptr, &stop_action) == 0 && stop_action.sa_handler == SIG_DFL) {
        reader_->stop_requests = open_stop_requests();
        // cppcheck-suppress knownConditionTrueFalse ; always true only without signalfd
        if (reader_->stop_requests < 0) {
            install_handler(SIGTSTP);
        }
    }
    std::atexit(give_terminal_back_at_exit);
}

// SIGTSTP stays blocked to the end, as it was while the console read: a stop asked for
// from now on is discarded when the program ends, as one asked for during the last
// good-bye always was.
console::~console() {
    if (reader_->stop_requests >= 0) {
        close(reader_->stop_requests);
    }
}

int console::key_read() {
    if (terminal < 0 || !enter_single_key_mode()) {
        return no_key;
    }
    unsigned char key = 0;
    if (!reader_->keys_ahead.take(key) &&
        read_bytes(terminal, reader_->stop_requests, &key, 1) == 0) {
        return no_key;  // end of input (hung up) or a failing terminal
    }
    // The echo goes to the terminal only; a failed echo changes nothing for the key.
    [[maybe_unused]] const ssize_t echoed = write(terminal, &key, 1);
    return key;
}

character_source& console::source_for_number() {
    if (terminal >= 0 && reader_->numbers_typed) {
        return reader_->typed_numbers;
    }
    return reader_->standard_input;
}

}  // namespace interactive
