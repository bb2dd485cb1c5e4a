// time_pairs: times the start-up of one program against a reference, in pairs.
//
//   time_pairs FOLDER PAIRS PROGRAM REFERENCE
//
// Runs PROGRAM and REFERENCE alternately, PAIRS times each, both started in FOLDER
// with standard input from /dev/null and standard output to /dev/null. A pair is one
// run of each, taken back to back (the order swaps from pair to pair, so that neither
// always runs on a warmer machine); its ratio is PROGRAM's wall time over
// REFERENCE's. Printed on one line: the median wall time of PROGRAM and of REFERENCE
// in microseconds and the median of the pair ratios. A run that does not end with
// status 0 stops the measurement with status 1.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Wall time of one run in microseconds, or a negative value when it failed.
double time_run(const char* folder, const char* program) {
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        const int nothing = open("/dev/null", O_RDWR);
        if (nothing < 0 || chdir(folder) != 0) {
            _exit(126);
        }
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) {
        return -1.0;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e6 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e3;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: time_pairs FOLDER PAIRS PROGRAM REFERENCE\n");
        return 2;
    }
    const char* folder = argv[1];
    const long pairs = std::strtol(argv[2], nullptr, 10);
    const char* program = argv[3];
    const char* reference = argv[4];
    if (pairs < 1) {
        std::fprintf(stderr, "time_pairs: PAIRS must be at least 1\n");
        return 2;
    }
    std::vector<double> program_times;
    std::vector<double> reference_times;
    std::vector<double> ratios;
    for (long pair = 0; pair < pairs; ++pair) {
        double program_time = 0.0;
        double reference_time = 0.0;
        if (pair % 2 == 0) {
            program_time = time_run(folder, program);
            reference_time = time_run(folder, reference);
        } else {
            reference_time = time_run(folder, reference);
            program_time = time_run(folder, program);
        }
        if (program_time < 0.0 || reference_time < 0.0) {
            std::fprintf(stderr, "time_pairs: %s failed\n",
                         program_time < 0.0 ? program : reference);
            return 1;
        }
        program_times.push_back(program_time);
        reference_times.push_back(reference_time);
        ratios.push_back(program_time / reference_time);
    }
    std::printf("%8.1f %8.1f %6.3f\n", median(program_times), median(reference_times),
                median(ratios));
    return 0;
}
