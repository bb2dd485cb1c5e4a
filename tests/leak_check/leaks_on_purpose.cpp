// A program that loses one block of 100 bytes and prints one line. The memcheck
// build runs it under valgrind through the golden-case runner to show that valgrind
// still sees the heap of a program linked the way this build links its programs.
#include <cstdio>
#include <cstdlib>

namespace {

void* volatile last_block = nullptr;  // volatile: the allocation cannot be left out

}  // namespace

int main() {
    last_block = std::malloc(100);
    last_block = nullptr;  // the only pointer to the block is gone: definitely lost
    std::printf("lost 100 bytes\n");
    return 0;
}
