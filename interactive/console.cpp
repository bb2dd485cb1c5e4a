// The console of the interactive programs on POSIX systems: the contract of
// console.hpp over the controlling terminal. Single-key mode is one pair of changes,
// take_single_key_mode and give_back_users_settings, around one saved copy of the
// user's settings; the main path, the handler of every ending signal and of the stop,
// and the restore registered for exit all go through that pair.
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
// The user's settings, given back for a number, a stop and the end; the main path and
// the handlers take them each time they take single-key mode.
termios users_settings{};
// 1 while the terminal holds single-key mode; read by the handlers at any point.
volatile std::sig_atomic_t single_key_active = 0;
// True when standard input is a terminal, so that numbers are typed as lines.
bool numbers_typed = false;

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
    sigaction(signal_number, &handler, nullptr);
    if (was_active) {
        take_single_key_mode();
    }
    errno = saved_errno;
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
    numbers_typed = isatty(STDIN_FILENO) != 0;
    for (const int signal_number : ending_signals) {
        install_handler(signal_number);
    }
#ifdef SIGRTMIN
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        install_handler(signal_number);
    }
#endif
    install_handler(SIGTSTP);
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
    if (count != 1) {
        return no_key;  // end of input (hung up) or a failing terminal
    }
    // The echo goes to the terminal only; a failed echo changes nothing for the key.
    [[maybe_unused]] const ssize_t echoed = write(terminal, &key, 1);
    return key;
}

void console_line_mode() {
    if (terminal >= 0 && numbers_typed) {
        leave_single_key_mode();
    }
}
