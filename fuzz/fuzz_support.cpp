// libFuzzer calls LLVMFuzzerInitialize once before the first input. Every target
// links this file as an object, so each of them starts with standard output sent to
// /dev/null: the reports would otherwise flood the terminal, while the fuzzer's own
// messages go to standard error and stay visible.
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::perror("/dev/null");
        std::abort();
    }
    return 0;
}
