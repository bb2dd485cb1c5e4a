#include "interactive/console.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

int terminal = -1;                  // the controlling terminal, or -1 when there is none
termios saved_settings{};           // the terminal's settings from before single-key mode
termios single_key_settings{};      // the same in single-key mode
volatile std::sig_atomic_t single_key_active = 0;   // saved_settings must be put back

// Saves the terminal's settings and puts it into single-key mode. False when the
// terminal refuses; it is then unchanged.
bool enter_single_key_mode() {
    if (tcgetattr(terminal, &saved_settings) != 0) {
        return false;
    }
    single_key_settings = saved_settings;
    single_key_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | IEXTEN | ECHO | ISIG);
    single_key_settings.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    single_key_settings.c_cc[VMIN] = 1;
    single_key_settings.c_cc[VTIME] = 0;
    // Marked before the change, so that a signal arriving in between restores settings
    // that are already the saved ones, which is harmless.
    single_key_active = 1;
    if (tcsetattr(terminal, TCSANOW, &single_key_settings) != 0) {
        single_key_active = 0;
        return false;
    }
    return true;
}

// Puts the saved settings back when single-key mode is on. Async-signal-safe.
void leave_single_key_mode() {
    if (single_key_active != 0) {
        tcsetattr(terminal, TCSANOW, &saved_settings);
        single_key_active = 0;
    }
}

extern "C" void give_terminal_back_at_exit() {
    leave_single_key_mode();
}

// Gives the terminal back, then lets the signal end the program as it would have: the
// handler was installed with SA_RESETHAND, so the signal raised here is delivered
// with its default action as soon as the handler returns.
extern "C" void give_terminal_back_and_end(int signal_number) {
    const int saved_errno = errno;
    leave_single_key_mode();
    raise(signal_number);
    // cppcheck-suppress unreachableCode ; raise returns, the signal is still blocked here
    errno = saved_errno;
}

// A stop sent from outside (kill -TSTP; the key Ctrl-Z is only byte 26 while a key is
// awaited) gives the terminal back for the shell, stops, and takes single-key mode
// again when the program is continued, still waiting for its key.
extern "C" void give_terminal_back_and_stop(int signal_number) {
    const int saved_errno = errno;
    const bool waiting = single_key_active != 0;
    leave_single_key_mode();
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
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);   // the stop happens here
    sigprocmask(SIG_BLOCK, &unblocked, nullptr);     // continued: block until return
    sigaction(signal_number, &handler, nullptr);
    if (waiting) {
        single_key_active = 1;
        tcsetattr(terminal, TCSANOW, &single_key_settings);
    }
    errno = saved_errno;
}

void install_handler(int signal_number, void (*handler)(int), unsigned flags) {
    struct sigaction previous {};
    sigaction(signal_number, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) {
        return;   // started with the signal ignored (nohup, say): it stays ignored
    }
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(flags);   // SA_RESETHAND is an unsigned constant
    sigaction(signal_number, &action, nullptr);
}

}  // namespace

void console_open() {
    if (isatty(STDOUT_FILENO) != 0) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) {
        return;
    }
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        install_handler(signal_number, give_terminal_back_and_end, SA_RESETHAND);
    }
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
        return no_key;   // end of input (hung up) or a failing terminal
    }
    // The echo goes to the terminal only; a failed echo changes nothing for the key.
    [[maybe_unused]] const ssize_t echoed = write(terminal, &key, 1);
    return key;
}
