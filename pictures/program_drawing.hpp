// The drawing of one program for the HTML manual: pictures/programs/PROGRAM.cpp defines
// pictures_of_PROGRAM, which builds the program's structure as the program does and
// draws it. The build writes the table of the drawings from the program list: a listed
// program with a drawing has a row, in the list's order, and one without fails the test
// pictures.PROGRAM.drawing_missing instead of the build.
#pragma once

#include "pictures/dot_writer.hpp"

#include <cstdio>
#include <string>

// What the drawing of an interactive program is fed: the keys of its session and the
// stream of the session's typed lines, which the add steps read as the program reads
// standard input. A report program's drawing reads its Data file, if it has one, from
// the current folder and ignores these.
struct session_input {
    std::string keys;
    std::FILE* typed_lines = nullptr;
};

using drawing_function = picture_album (*)(const session_input& session);

struct program_drawing {
    const char* program;
    drawing_function draw;
};

// The drawings, ended by a row whose program is null.
extern const program_drawing program_drawings[];
