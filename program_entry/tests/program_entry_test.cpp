#include "program_entry/program_entry.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Each case runs in a child process: run_program installs process-wide handlers and
// may end the process itself, and its status is what a user sees.
[[noreturn]] void exit_with(void (*body)(program_entry::report&)) {
    std::exit(program_entry::run_program("demo_program", body));
}

TEST(RunProgram, ACompletedBodyEndsWithStatusZeroAndNothingOnStandardError) {
    EXPECT_EXIT(exit_with([](program_entry::report& out) { out.print("report\n"); }),
                testing::ExitedWithCode(0), "^$");
}

struct ending_case {
    const char* name;
    void (*body)(program_entry::report&);
    const char* standard_error;  // a regular expression for the whole of it
    friend void PrintTo(const ending_case& each, std::ostream* out) { *out << each.name; }
};

void throw_fatal_error(program_entry::report& out) {
    out.print("printed before the stop\n");
    throw program_entry::fatal_error("thredmat.dat", "file ends inside a field");
}
void throw_other_exception(program_entry::report& /*out*/) {
    throw std::logic_error("an unforeseen condition");
}
void throw_bad_alloc(program_entry::report& /*out*/) {
    throw std::bad_alloc();
}
void ask_for_too_much(program_entry::report& /*out*/) {
    // More than any machine has: operator new fails at once. The allocations of a
    // new-expression or a std::vector may be left out when their memory is not needed,
    // and clang at -O3 leaves out a vector's even when an element is read; a direct
    // call of ::operator new is a call like any other, and the volatile keeps its
    // result observable.
    void* volatile impossible = ::operator new (std::size_t{1} << 62U);
    ::operator delete(impossible);
}

class RunProgramEnding : public testing::TestWithParam<ending_case> {};

TEST_P(RunProgramEnding, EndsWithStatusOneAndOneLineOnStandardError) {
#if defined(__SANITIZE_ADDRESS__)
    if (GetParam().body == ask_for_too_much) {
        GTEST_SKIP() << "AddressSanitizer reports an impossible allocation itself";
    }
#endif
    EXPECT_EXIT(exit_with(GetParam().body), testing::ExitedWithCode(1), GetParam().standard_error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Endings, RunProgramEnding,
    testing::Values(
        ending_case{"fatal_error", throw_fatal_error,
                    "^demo_program: thredmat\\.dat: file ends inside a field\n$"},
        ending_case{"other_exception", throw_other_exception,
                    "^demo_program: an unforeseen condition\n$"},
        ending_case{"bad_alloc", throw_bad_alloc, "^demo_program: out of memory\n$"},
        ending_case{"failed_allocation", ask_for_too_much, "^demo_program: out of memory\n$"}),
    case_name{});
// clang-format on

}  // namespace

// A report into a text gets exactly the bytes that printf gives: the C conversions,
// a zero byte of a %c, and a line longer than any buffer; what the text held stays.
TEST(Report, ATextGetsEveryByteOfEachLine) {
    const std::string long_value(1000, 'x');
    std::string text = "kept ";
    program_entry::report out(text);
    out.print("R%5.1f%6d%4d\n", 2.25, -32768, 7);
    out.print("   Chr(%c) is not a q r or s!\n", 0);
    out.print("%s|%10.5f\n", long_value.c_str(), -0.0);
    EXPECT_EQ(text, std::string("kept R  2.2-32768   7\n") +
                        std::string("   Chr(\0) is not a q r or s!\n", 29) + long_value +
                        "|  -0.00000\n");
}
