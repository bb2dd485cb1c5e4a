// What a report function prints, for the unit tests: the function is handed a
// temporary file in place of standard output, and the file's whole contents come back
// as a string. std::tmpfile works alike on every system the project builds for.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

// Calls print(stream) with a fresh temporary stream and returns what it wrote.
// Throws nothing; a temporary file that cannot be made gives "<no temporary file>".
template <class Print>
std::string printed_text(Print&& print) {
    std::FILE* stream = std::tmpfile();
    if (stream == nullptr) {
        return "<no temporary file>";
    }
    std::forward<Print>(print)(stream);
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
