#include "interactive/console.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The controlling terminal (-1: none); opened once, read by every key_read and handler.
int terminal = -1;
// The settings from before single-key mode; the handlers put them back mid-key_read.
termios saved_settings{};
// The single-key settings of this key_read; the stop handler retakes them on continue.
termios single_key_settings{};
// 1 while the terminal holds single_key_settings; read by the handlers mid-key_read.
volatile std::sig_atomic_t single_key_active = 0;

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

// The catchable signals whose default action ends the process. Each gives the terminal
// back first, then ends the process as the signal would have.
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
};
// clang-format on

// Saves the terminal's settings and takes single-key mode, both with the handled
// signals blocked. False when the terminal refuses; it is then unchanged.
bool enter_single_key_mode() {
    const sigset_t mask = settings_change_mask();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &mask, &previous);
    bool entered = false;
    if (tcgetattr(terminal, &saved_settings) == 0) {
        single_key_settings = saved_settings;
        // No line editing: a key is delivered at once, without Enter. IEXTEN goes too,
        // so that no key is held back as a literal-next prefix.
        single_key_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | IEXTEN);
        // key_read writes the echo itself, after the key is read.
        single_key_settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // Ctrl-C, Ctrl-Z and Ctrl-\ arrive as keys (bytes 3, 26, 28), not as signals.
        single_key_settings.c_lflag &= ~static_cast<tcflag_t>(ISIG);
        // Ctrl-S and Ctrl-Q arrive as keys too, not as flow control.
        single_key_settings.c_iflag &= ~static_cast<tcflag_t>(IXON);
        // Enter arrives as the byte it sends, 13, not translated to a line end.
        single_key_settings.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
        // A read returns as soon as one byte is there, with no timer.
        single_key_settings.c_cc[VMIN] = 1;
        single_key_settings.c_cc[VTIME] = 0;
        // TCSANOW takes effect at once and discards nothing: keys typed ahead and the
        // rest of a multi-byte key are read in turn.
        entered = tcsetattr(terminal, TCSANOW, &single_key_settings) == 0;
        single_key_active = entered ? 1 : 0;
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return entered;
}

// Puts the saved settings back when single-key mode is on. Only for code that runs
// with settings_change_mask blocked: the handlers.
void restore_saved_settings() {
    if (single_key_active != 0) {
        tcsetattr(terminal, TCSANOW, &saved_settings);
        single_key_active = 0;
    }
}

// The same for the main path.
void leave_single_key_mode() {
    const sigset_t mask = settings_change_mask();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &mask, &previous);
    restore_saved_settings();
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

extern "C" void give_terminal_back_at_exit() {
    leave_single_key_mode();
}

// Gives the terminal back, then lets the signal end the program as it would have: the
// handler was installed with SA_RESETHAND, so the signal raised here is delivered
// with its default action as soon as the handler returns and unblocks it.
extern "C" void give_terminal_back_and_end(int signal_number) {
    const int saved_errno = errno;
    restore_saved_settings();
    raise(signal_number);
    // cppcheck-suppress unreachableCode ; raise returns, the signal is still blocked here
    errno = saved_errno;
}

// A stop sent from outside (kill -TSTP; the key Ctrl-Z is only byte 26 while a key is
// awaited) gives the terminal back for the shell, stops, and takes single-key mode
// again when the program is continued, still waiting for its key. It takes the
// settings of the key_read under way and never saves any: what it finds on the
// terminal after the stop belongs to the shell.
extern "C" void give_terminal_back_and_stop(int signal_number) {
    const int saved_errno = errno;
    const bool waiting = single_key_active != 0;
    restore_saved_settings();
    struct sigaction stopping {};
    stopping.sa_handler = SIG_DFL;
    sigemptyset(&stopping.sa_mask);
    struct sigaction handler {};
    sigaction(signal_number, &stopping, &handler);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal_number);
    raise(signal_number);
    // cppcheck-suppress unreachableCode ; raise returns, the signal is still blocked here
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);  // the stop happens here
    sigprocmask(SIG_BLOCK, &unblocked, nullptr);    // continued: block until return
    sigaction(signal_number, &handler, nullptr);
    if (waiting && tcsetattr(terminal, TCSANOW, &single_key_settings) == 0) {
        single_key_active = 1;
    }
    errno = saved_errno;
}

// Installs `handler` for a signal whose disposition is still the default. A signal
// ignored at start (nohup, say) stays ignored, and one that someone else handles (a
// sanitizer's fault handler) keeps its handler.
void install_handler(int signal_number, void (*handler)(int), unsigned flags) {
    struct sigaction previous {};
    if (sigaction(signal_number, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = settings_change_mask();
    action.sa_flags = static_cast<int>(flags);  // SA_RESETHAND is an unsigned constant
    sigaction(signal_number, &action, nullptr);
}

// Opens the controlling terminal on a descriptor above standard error, so that a
// standard stream that was closed at start stays closed instead of becoming the
// terminal. -1 when there is none.
int open_terminal() {
    const int opened = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (opened <= STDERR_FILENO) {
        if (opened < 0) {
            return -1;
        }
        const int moved = fcntl(opened, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        close(opened);
        return moved;
    }
    return opened;
}

}  // namespace

void console_open() {
    if (isatty(STDOUT_FILENO) != 0) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    terminal = open_terminal();
    if (terminal < 0) {
        return;
    }
    for (const int signal_number : ending_signals) {
        install_handler(signal_number, give_terminal_back_and_end, SA_RESETHAND);
    }
#ifdef SIGRTMIN
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        install_handler(signal_number, give_terminal_back_and_end, SA_RESETHAND);
    }
#endif
    install_handler(SIGTSTP, give_terminal_back_and_stop, SA_RESTART);
    std::atexit(give_terminal_back_at_exit);
}

int key_read() {
    if (terminal < 0 || !enter_single_key_mode()) {
        return no_key;
    }
    unsigned char key = 0;
    ssize_t count = 0;
    do {
        count = read(terminal, &key, 1);
    } while (count < 0 && errno == EINTR);
    leave_single_key_mode();
    if (count != 1) {
        return no_key;  // end of input (hung up) or a failing terminal
    }
    // The echo goes to the terminal only; a failed echo changes nothing for the key.
    [[maybe_unused]] const ssize_t echoed = write(terminal, &key, 1);
    return key;
}
