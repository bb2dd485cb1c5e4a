// The program entry: the one way a program of this system ends, normally or on a
// fatal condition.
//
// Every program's entry function hands its body to run_program. Code that meets a
// fatal condition (a Data file that cannot be opened or read, a field that is too
// long, a file that ends inside a field) throws fatal_error. Whatever ends the body,
// what it printed stays on standard output, flushed, and nothing more is printed
// there; a failure adds exactly one line on standard error and exit status 1:
//
//   PROGRAM: FILE: CAUSE            a fatal_error
//   PROGRAM: standard output: CAUSE the report could not be written in full
//   PROGRAM: out of memory          an allocation failed
//   PROGRAM: WHAT                   any other exception, by its what()
#pragma once

#include "program_entry/report.hpp"

#include <stdexcept>
#include <string>

namespace program_entry {

class fatal_error : public std::runtime_error {
public:
    // what() becomes "FILE: CAUSE".
    fatal_error(const std::string& file, const std::string& cause)
        : std::runtime_error(file + ": " + cause) {}
};

// Runs `body` with the report on standard output and returns the program's exit status: 0 when it
// completes and standard output was written in full, otherwise 1 after the one line above. An
// allocation that fails anywhere in the body ends the process at once with that line and status 1,
// without unwinding (throwing needs memory too). A program that wants to answer a failed allocation
// itself allocates with std::malloc, which never ends the process. REQUIRES: program and body are
// not null.
int run_program(const char* program, void (*body)(report& out));

}  // namespace program_entry
