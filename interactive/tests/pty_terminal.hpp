// The terminal side of pty_session: the pseudo-terminal the harness leads as a shell
// leads its terminal, the program started on it as a foreground job (or detached, with
// no terminal), the script's actions carried out on it with job control, and what the
// terminal showed and standard error held collected for the comparison.
#pragma once

#include "interactive/tests/pty_script.hpp"

#include <string>

namespace interactive {

// What one run of a case came to.
struct outcome {
    std::string transcript;   // what the terminal showed, its "\r\n" read as "\n"
    std::string errors;       // what the program wrote to standard error
    int status = 0;           // as waitpid gives it, once the program has ended
    bool ended = false;       // the program ended by itself, not killed by the harness
    int expected_signal = 0;  // the program must have ended by it
    std::string failure;      // empty when the session ran as scripted
};

// Makes the calling process the leader of a session of its own, which the terminal of
// each run joins as its controlling terminal, as a login shell's does. The caller must
// lead no process group, which a freshly forked child does not.
void lead_new_session();

// Runs the case once with COMMAND (a null-terminated argument list), carrying out its
// actions with `signal_number` for its signal action (0 when it has none).
outcome run_case(const session_case& c, char** command, int signal_number);

}  // namespace interactive
