/*
 * Writes to the stream when there is one, otherwise through the append_ pointer, so this code
 * names no text-building function itself.
 */
#include "program_entry/report.hpp"

#include <cassert>
#include <cstdarg>

namespace program_entry {

void report::print(const char* format, ...) {
    assert(format != nullptr);
    std::va_list arguments;
    va_start(arguments, format);
    if (stream_ != nullptr) {
        std::vfprintf(stream_, format, arguments);
    } else {
        append_(*text_, format, arguments);
    }
    va_end(arguments);
}

}  // namespace program_entry
