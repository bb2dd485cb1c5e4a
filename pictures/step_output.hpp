// What a structure's operations print, taken a step at a time: the drawing hands
// stream() to the operations, as the program hands them standard output, and after
// each step take() gives what that step printed. So a picture carries the very lines
// that its step wrote into the report, and the report rebuilt from the pictures is the
// program's own, byte for byte.
#pragma once

#include <cstdio>
#include <string>

namespace pictures {

class step_output {
public:
    // Fails with fatal_error when no temporary file can be had.
    step_output();
    ~step_output();
    step_output(const step_output&) = delete;
    step_output& operator=(const step_output&) = delete;

    std::FILE* stream() const { return stream_; }
    // What was printed since the last take (or since the start). Fails with
    // fatal_error when the stream cannot be read back.
    std::string take();

private:
    std::FILE* stream_;
    long taken_ = 0;
};

}  // namespace pictures
