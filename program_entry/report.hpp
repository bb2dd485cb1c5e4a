// Where a report's lines go. A program's report goes to standard output; the same
// lines, byte for byte, can be collected in a text instead, for the pictures beside each
// step and for the tests. Every line is written with a C format, as it stands in the
// print function that writes it, so the text gets exactly the conversions the file does.
//
// Failure contract: a write to a stream that fails is not reported here; the stream
// keeps its error, and run_program tells it at the end. A text takes every byte, a
// zero byte of a "%c" included.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace program_entry {

class report {
public:
    // REQUIRES: `stream` is open for writing and outlives the report.
    explicit report(std::FILE* stream) : stream_(stream) {}
    // Appends to `text`, which must outlive the report. Defined in a file of its own,
    // so that a program, which reports only to standard output, links none of the
    // code that builds texts: start-up is most of a program's cost.
    explicit report(std::string& text);

    // Writes `format` with its arguments, as std::printf does.
    [[gnu::format(printf, 2, 3)]] void print(const char* format, ...);

private:
    using text_writer = void (*)(std::string& text, const char* format, std::va_list arguments);

    std::FILE* stream_ = nullptr;
    std::string* text_ = nullptr;
    text_writer append_ = nullptr;
};

}  // namespace program_entry
