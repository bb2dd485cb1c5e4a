// The judge of pty_session: holds a run's outcome against its case (the harness's own
// failure, the transcript, how the program ended, standard error) and shows each
// difference. Two texts that differ are written to temporary files and compared by
// `diff -u` over `cat -A` through bash, exactly as the golden runner compares, so a
// line end shows as $, a tab as ^I and other control bytes as ^X.
#include "interactive/tests/pty_compare.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace interactive {

namespace {

// A file in /tmp that holds `contents` for the object's life and is removed with it.
class temporary_file {
public:
    temporary_file(const char* role, const std::string& contents)
        : path_(std::string("/tmp/pty_session_") + role + "_XXXXXX") {
        const int fd = mkstemp(path_.data());
        if (fd < 0) {
            path_.clear();
            return;
        }
        std::size_t done = 0;
        while (done < contents.size()) {
            const ssize_t step = write(fd, contents.data() + done, contents.size() - done);
            if (step < 0 && errno == EINTR) {
                continue;
            }
            if (step <= 0) {
                break;
            }
            done += static_cast<std::size_t>(step);
        }
        written_ = close(fd) == 0 && done == contents.size();
    }
    temporary_file(const temporary_file&) = delete;
    temporary_file& operator=(const temporary_file&) = delete;
    ~temporary_file() {
        if (!path_.empty()) {
            unlink(path_.c_str());
        }
    }

    const std::string& path() const { return path_; }
    bool written() const { return written_; }

private:
    std::string path_;
    bool written_ = false;
};

// The golden runner's show_diff, word for word: $1 names what is compared, $2 and $3
// are the expected and the actual file.
constexpr const char* diff_command =
    R"(diff -u --label "expected $1" --label "actual $1" <(cat -A "$2") <(cat -A "$3"))";

// Runs diff_command through bash with its output on the harness's standard output; the
// result is diff's exit status (0 alike, 1 different), or -1 when bash did not run.
int run_diff(const std::string& what, const std::string& expected, const std::string& actual) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        execlp("bash", "bash", "-c", diff_command, "bash", what.c_str(), expected.c_str(),
               actual.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "pty_session: cannot start bash: %s\n", std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Shows how `actual` differs from `expected`, both named `what`. The temporary files
// are gone before a harness that cannot show the difference ends as broken.
void show_difference(const std::string& what, const std::string& expected,
                     const std::string& actual) {
    int status = -1;
    {
        const temporary_file expected_file("expected", expected);
        const temporary_file actual_file("actual", actual);
        if (expected_file.written() && actual_file.written()) {
            status = run_diff(what, expected_file.path(), actual_file.path());
        }
    }
    if (status == 0) {
        // cat -A shows a byte above 127 as M- and the byte below it: "M-a" is shown as
        // the byte 0xE1 is.
        std::printf("(the bytes differ where cat -A shows them alike)\n");
    } else if (status != 1) {
        broken("cannot compare the " + what + " with diff -u");
    }
}

std::string signal_text(int signal_number) {
    const char* name = strsignal(signal_number);
    return std::to_string(signal_number) + " (" + (name != nullptr ? name : "?") + ")";
}

}  // namespace

bool run_as_expected(const session_case& c, const outcome& result, int signal_number) {
    const std::string with = signal_number != 0 ? " with signal " + signal_text(signal_number) : "";
    bool failed = false;
    if (!result.failure.empty()) {
        std::printf("%s%s\n", result.failure.c_str(), with.c_str());
        failed = true;
    }
    if (result.transcript != c.expected) {
        std::printf("transcript differs%s ($ marks a line end):\n", with.c_str());
        show_difference("transcript", c.expected, result.transcript);
        failed = true;
    }
    if (result.ended && result.expected_signal != 0) {
        if (!WIFSIGNALED(result.status) || WTERMSIG(result.status) != result.expected_signal) {
            std::printf("the program did not end by the signal sent%s\n", with.c_str());
            failed = true;
        }
    } else if (result.ended) {
        if (WIFSIGNALED(result.status)) {
            std::printf("the program ended by signal %s\n",
                        signal_text(WTERMSIG(result.status)).c_str());
            failed = true;
        } else if (WEXITSTATUS(result.status) != c.expected_status) {
            std::printf("exit status is %d, expected %d\n", WEXITSTATUS(result.status),
                        c.expected_status);
            failed = true;
        }
    }
    if (result.errors != c.expected_errors) {
        std::printf("standard error differs%s ($ marks a line end):\n", with.c_str());
        show_difference("standard error", c.expected_errors, result.errors);
        failed = true;
    }
    return !failed;
}

}  // namespace interactive
