// What a report function prints, for the unit tests: the function is handed a
// temporary file in place of standard output, and the file's whole contents come back
// as a string. std::tmpfile works alike on every system the project builds for.
//
// printed_on_standard_output does the same for code that writes to standard output
// itself (the command loop): standard output's descriptor is pointed at the temporary
// file for the call and back afterwards.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>

// Calls print(stream) with a fresh temporary stream and returns what it wrote.
// Throws nothing; a temporary file that cannot be made gives "<no temporary file>".
inline std::string contents_of(std::FILE* stream) {
    std::string text;
    std::rewind(stream);
    char block[4096];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, stream)) > 0) {
        text.append(block, count);
    }
    std::fclose(stream);
    return text;
}

template <class Print>
std::string printed_text(Print&& print) {
    std::FILE* stream = std::tmpfile();
    if (stream == nullptr) {
        return "<no temporary file>";
    }
    std::forward<Print>(print)(stream);
    return contents_of(stream);
}

// Calls print() with standard output going to a fresh temporary file and returns what
// it wrote there.
template <class Print>
std::string printed_on_standard_output(Print&& print) {
    std::FILE* stream = std::tmpfile();
    if (stream == nullptr) {
        return "<no temporary file>";
    }
    std::fflush(stdout);
    const int saved = dup(1);
    dup2(fileno(stream), 1);
    std::forward<Print>(print)();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    return contents_of(stream);
}
