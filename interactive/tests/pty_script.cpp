// The case reader of pty_session: reads a case folder (script, transcript and the
// optional stdin, stderr and status) into a session_case, the script by read_script
// with this system's signal names. pty_script.hpp describes the script's lines.
#include "interactive/tests/pty_script.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace interactive {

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
    try {
        static_cast<session_script&>(result) = read_script(script, signal_by_name);
    } catch (const script_error& error) {
        broken(error.what());
    }
    if (result.detached && !result.actions.empty()) {
        broken("a case without a terminal takes no actions");
    }
    return result;
}

}  // namespace interactive
