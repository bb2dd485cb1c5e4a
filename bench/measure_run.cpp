// measure_run: runs one program the way a user would run it on a large Data file, and
// reports what the run cost.
//
//   measure_run FOLDER PROGRAM
//
// PROGRAM starts in FOLDER with standard input from /dev/null and standard output
// into FOLDER/stdout (a file, not a terminal, so the output is fully buffered).
// Printed on one line: the wall time in seconds, user and system CPU seconds, the
// peak resident memory in KiB, the read and write system calls the program made,
// the bytes they moved and the exit status. The counts come from /proc/PID/io, read
// while the finished program still waits to be reaped; they show "-" where the
// kernel keeps no such accounting.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The fields of /proc/PID/io by name; empty when it cannot be read.
std::map<std::string, unsigned long long> read_io_counts(pid_t child) {
    std::map<std::string, unsigned long long> counts;
    const std::string path = "/proc/" + std::to_string(child) + "/io";
    std::FILE* io = std::fopen(path.c_str(), "r");
    if (io == nullptr) {
        return counts;
    }
    char name[64];
    unsigned long long value = 0;
    while (std::fscanf(io, "%63[^:]: %llu ", name, &value) == 2) {
        counts[name] = value;
    }
    std::fclose(io);
    return counts;
}

std::string shown(const std::map<std::string, unsigned long long>& counts, const char* name) {
    const auto found = counts.find(name);
    return found == counts.end() ? "-" : std::to_string(found->second);
}

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: measure_run FOLDER PROGRAM\n");
        return 2;
    }
    const char* folder = argv[1];
    const char* program = argv[2];
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        const std::string output = std::string(folder) + "/stdout";
        const int input = ::open("/dev/null", O_RDONLY);
        const int result = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (::chdir(folder) != 0 || input < 0 || result < 0 || ::dup2(input, 0) < 0 ||
            ::dup2(result, 1) < 0) {
            std::perror(folder);
            ::_exit(127);
        }
        ::execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        ::_exit(127);
    }
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0) {
        if (errno != EINTR) {
            std::perror("waitid");
            return 2;
        }
    }
    const auto ended = std::chrono::steady_clock::now();
    const auto counts = read_io_counts(child);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(ended - started).count();
    std::printf(
        "%8.3f s  user %7.3f  sys %6.3f  peak %7ld KiB  reads %s (%s bytes)  "
        "writes %s (%s bytes)  status %d\n",
        wall, seconds(usage.ru_utime), seconds(usage.ru_stime), usage.ru_maxrss,
        shown(counts, "syscr").c_str(), shown(counts, "rchar").c_str(),
        shown(counts, "syscw").c_str(), shown(counts, "wchar").c_str(),
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
