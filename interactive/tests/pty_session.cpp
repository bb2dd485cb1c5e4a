// pty_session, the terminal harness: reads the case (pty_script.hpp, which also tells
// how the harness is used and what a script holds), runs it in a session of its own
// on a pseudo-terminal (pty_terminal.hpp), once for each signal its signal action
// names, and judges every run (pty_compare.hpp). The exit status is the harness's: 0
// pass, 1 fail, 2 the case or the harness is broken.
#include "interactive/tests/pty_compare.hpp"
#include "interactive/tests/pty_script.hpp"
#include "interactive/tests/pty_terminal.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace interactive {
namespace {

// The harness in its own session, as the terminal's leader; the exit status as main's.
[[noreturn]] void run_as_session_leader(const session_case& c, char** command) {
    lead_new_session();
    std::vector<int> signal_numbers{0};
    if (!c.actions.empty() && c.actions.back().kind == action_kind::signal) {
        signal_numbers = c.actions.back().signal_numbers;
    }
    bool passed = true;
    for (const int signal_number : signal_numbers) {
        const outcome result = run_case(c, command, signal_number);
        passed = run_as_expected(c, result, signal_number) && passed;
    }
    std::fflush(stdout);
    std::_Exit(passed ? 0 : 1);
}

}  // namespace
}  // namespace interactive

int main(int argc, char** argv) {
    using namespace interactive;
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
