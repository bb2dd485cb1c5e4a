#include "program_entry/program_entry.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

int run_program(const char* program, void (*body)()) {
    try {
        body();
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
