// The case reader of pty_session, the terminal harness: a case folder read into a
// session_case. The script's lines, actions and text escapes are read by the one reader
// of the script language (session_script.hpp); this adds the system's signal names and
// the rest of the folder. What the harness does and the script it reads:
//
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
//   burst N TEXT US  wait as for key, then type TEXT N times, one byte a write, each
//                  byte 0 to US microseconds after the one before (the pauses step
//                  through that range, the same in every run), as a paste, a script or
//                  a fast typist sends keys; each byte is answered by its own prompt,
//                  but for the number lines in TEXT: <LINE> is a line typed for "New
//                  item:", its Enter (\r) written inside the brackets. A line inside a
//                  round is part of the paste. A round that begins with a line waits for
//                  the program's "   New item:  " in line mode (as line does) instead
//                  and types the line. Its Enter comes while the program is stopped
//                  (SIGSTOP), and once it is echoed the terminal's output is held back
//                  (as by Ctrl-S) and the program continued: it can read the line end
//                  but not answer it, and the terminal must be in single-key mode
//                  again before the output goes on. The rest of the round follows at
//                  once, right behind the line end. US 0 is a paste: every round in one
//                  write, so all of it reaches the terminal before the program reads
//                  any of it (a round that begins with a line is typed as above)
//   line TEXT      wait until the program waits at a fresh "   New item:  " with the
//                  terminal in line mode and in the user's settings (see stop), then
//                  type TEXT and Enter
//   eof            wait as for line, then press Ctrl-D (end of input) at the empty line
//   signal NAME... wait as for key, then send SIGNAME from outside; the program must end
//                  by that signal. With several names the whole case runs once for each.
//   send NAME      wait as for key, then send SIGNAME from outside; the program must
//                  go on (a signal it ignores)
//   stop           wait as for key, then send SIGTSTP from outside; the program must
//                  stop, and the terminal must then hold the user's settings: those
//                  from before the program started, as changed by the stty lines so
//                  far. The harness takes the terminal back, as a shell does
//   stty ARGS...   while the program is stopped, run `stty ARGS...` on the terminal,
//                  as the user would at the shell; the settings it leaves are the
//                  user's settings from then on
//   bg             send SIGCONT to the stopped program and keep the terminal, as a
//                  shell's bg does; the program must stop again by SIGTTOU, the
//                  terminal unchanged, when it would take single-key mode from the
//                  background. It stays stopped for the stty and continue lines after
//   continue       give the terminal back to the program and send SIGCONT; single-key
//                  mode must come back, the program still waiting for its key
//   blink N US     N times: wait as for key, then send SIGTSTP and, 0 to US
//                  microseconds later (stepping through that range as burst's pauses
//                  do), SIGCONT, as `kill -TSTP PID; kill -CONT PID` from elsewhere
//                  does, keeping the terminal with the program; the program must then
//                  run again in single-key mode and not be left stopped
//   storm N TEXT   N times: wait as for key, press the key TEXT and at once (after a
//                  delay that varies from round to round) stop and continue the program
//                  as above, checking the terminal each time it is stopped
// TEXT is taken literally except for the escapes \e (escape), \r, \n, \t, \s (blank),
// \\ and \xHH (\x3c and \x3e for < and > in a burst).
//
// The case passes when the program ends after the last action (with the expected
// status, or by the signal sent), its standard error is as expected, the transcript
// matches and the terminal's settings afterwards are exactly the user's settings (as
// for stop). Exit status: 0 pass, 1 fail, 2 the case or the harness is broken.
#pragma once

#include "interactive/session_script.hpp"

#include <string>

namespace interactive {

// The script, and what the run must give.
struct session_case : session_script {
    std::string expected;
    std::string expected_errors;
    int expected_status = 0;
    std::string stdin_path;  // empty: standard input is the terminal (or /dev/null)
};

// Says on standard error why the case or the harness is broken and ends the process
// with status 2, at once: no destructor runs, as in a forked child.
[[noreturn]] void broken(const std::string& why);

// The case in `folder`: its script, transcript and the optional stdin, stderr and
// status. A case that cannot be read or a script line that makes no sense is broken.
session_case load_case(const std::string& folder);

}  // namespace interactive
