// The one way a program of this system stops on a fatal condition.
//
// Code that meets a fatal condition (a Data file that cannot be opened, a field that
// is too long, a file that ends inside a field) throws fatal_error. The program's
// entry function hands its body to run_program, which turns the exception into one
// line on standard error and exit status 1. What the program printed before stays on
// standard output, flushed; nothing more is printed there.
#pragma once

#include <stdexcept>
#include <string>

class fatal_error : public std::runtime_error {
public:
    // what() becomes "FILE: CAUSE".
    fatal_error(const std::string& file, const std::string& cause)
        : std::runtime_error(file + ": " + cause) {}
};

// Runs `body`. Returns 0 when it completes and standard output was written in full.
// On fatal_error (or any other exception) it flushes standard output, writes
// "PROGRAM: FILE: CAUSE" and a line end on standard error and returns 1; a failed
// write to standard output is reported the same way.
int run_program(const char* program, void (*body)());
