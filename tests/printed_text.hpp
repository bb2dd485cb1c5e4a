// What a report function prints, for the unit tests: the function is handed a
// temporary file in place of standard output, and the file's whole contents come back
// as a string. std::tmpfile works alike on every system the project builds for.
//
// printed_on_standard_output does the same for code that writes to standard output
// itself (the command loop): standard output's descriptor is pointed at the temporary
// file for the call and back afterwards, also when the call ends by an exception.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

// A temporary file that is closed (and so removed) however the scope that holds it
// is left.
struct file_closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using temporary_file = std::unique_ptr<std::FILE, file_closer>;

// The whole contents of `stream`, read from its start.
inline std::string contents_of(std::FILE* stream) {
    std::string text;
    std::rewind(stream);
    char block[4096];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, stream)) > 0) {
        text.append(block, count);
    }
    return text;
}

// Calls print(stream) with a fresh temporary stream and returns what it wrote. A
// temporary file that cannot be made gives "<no temporary file>".
template <class Print>
std::string printed_text(Print&& print) {
    const temporary_file stream(std::tmpfile());
    if (stream == nullptr) {
        return "<no temporary file>";
    }
    std::forward<Print>(print)(stream.get());
    return contents_of(stream.get());
}

// Points standard output's descriptor back at the copy `saved` of it and closes the
// copy when it goes out of scope, whichever way the scope is left: a test whose code
// throws still leaves standard output where the test runner writes.
class standard_output_restorer {
public:
    explicit standard_output_restorer(int saved) : saved_(saved) {}
    standard_output_restorer(const standard_output_restorer&) = delete;
    standard_output_restorer& operator=(const standard_output_restorer&) = delete;
    ~standard_output_restorer() {
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
    }

private:
    int saved_;
};

// Calls print() with standard output going to a fresh temporary file and returns what
// it wrote there. An exception from print() comes through, with standard output put
// back first.
template <class Print>
std::string printed_on_standard_output(Print&& print) {
    const temporary_file stream(std::tmpfile());
    if (stream == nullptr) {
        return "<no temporary file>";
    }
    std::fflush(stdout);
    {
        const standard_output_restorer restorer(dup(1));
        dup2(fileno(stream.get()), 1);
        std::forward<Print>(print)();
    }
    return contents_of(stream.get());
}
