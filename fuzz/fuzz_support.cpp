#include "fuzz/fuzz_support.hpp"

#include <cstdio>
#include <cstdlib>

void silence_standard_output() {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::perror("/dev/null");
        std::abort();
    }
}
