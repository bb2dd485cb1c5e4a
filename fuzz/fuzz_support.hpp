// What every fuzz target shares: the reports go nowhere, and the fuzzer's bytes are
// handed over as the contents of a Data file.
//
// Each target's entry reads the bytes through data_file's in-memory constructor, runs
// one program's load-and-report path over them, treats fatal_error as an ordinary
// outcome (the program would stop with its one-line message) and then releases what
// that path built, so LeakSanitizer sees every allocation come back.
#pragma once

// Sends standard output to /dev/null for the rest of the process; the fuzzer's own
// messages go to standard error and stay visible. Aborts when /dev/null cannot be
// opened, since running on would flood the terminal with reports.
void silence_standard_output();
