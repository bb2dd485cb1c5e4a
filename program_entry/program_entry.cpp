#include "program_entry/program_entry.hpp"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace program_entry {

namespace {

// The running program's name, for the two handlers below: they are called from
// wherever memory runs out, long after run_program was entered.
const char* running_program = "";

// Writes "PROGRAM: out of memory" and ends the process with status 1. Standard
// output is flushed first, so what the report printed stays; its buffer exists
// already, so the flush needs no memory.
[[noreturn]] void end_out_of_memory() {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: out of memory\n", running_program);
    std::_Exit(1);
}

// Every exception the body throws is caught below, so the runtime ends the process
// with no exception in flight only when it could not allocate one: memory is out.
[[noreturn]] void on_terminate() {
    if (std::current_exception() == nullptr) {
        end_out_of_memory();
    }
    std::fflush(stdout);
    std::fprintf(stderr, "%s: unexpected end\n", running_program);
    std::_Exit(1);
}

}  // namespace

int run_program(const char* program, void (*body)(report& out)) {
    assert(program != nullptr && body != nullptr);
    running_program = program;
    // A failed operator new ends the process at once rather than throwing
    // std::bad_alloc, whose own allocation may fail when memory is that short.
    std::set_new_handler(end_out_of_memory);
    std::set_terminate(on_terminate);
    try {
        report out(stdout);
        body(out);
    } catch (const std::bad_alloc&) {
        end_out_of_memory();
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", program, failure.what());
        return 1;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: standard output: %s\n", program, std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace program_entry
