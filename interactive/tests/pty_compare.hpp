// The judge of pty_session: a run's outcome held against what its case expects, and
// what differs shown on standard output, the transcripts and standard error as
// `diff -u` shows them, as the golden runner does (tests/run_golden_case.sh).
#pragma once

#include "interactive/tests/pty_script.hpp"
#include "interactive/tests/pty_terminal.hpp"

namespace interactive {

// Says on standard output everything that is wrong with `result` as a run of `c` with
// `signal_number` for its signal action (0 when it has none); true when nothing is.
bool run_as_expected(const session_case& c, const outcome& result, int signal_number);

}  // namespace interactive
