// draw_structures: the pictures of the HTML manual, drawn from the structures the
// programs build, by the same library functions, on the same data.
//
//   draw_structures PROGRAM FOLDER [SESSION_SCRIPT]
//
// Builds PROGRAM's structure as the program does, by its drawing in pictures/programs/:
// from its Data file in the current folder (the bundled samples), from its built-in
// data, or, for an interactive program, from the keys and typed lines of a terminal
// session's script (the key and line actions of interactive/tests/pty_script.hpp). Writes
// FOLDER/PROGRAM-NN.dot, one Graphviz description a picture, NN counting from 01, and
// FOLDER/PROGRAM.pictures with one line a picture: "PROGRAM-NN", a tab, the caption, a tab, the
// description. A session's typed lines are kept in FOLDER/PROGRAM.typed, which the add steps read
// as the program reads standard input. What the program prints while it builds (echo
// lines, a trace, the dialogue) goes to standard output.
//
// Built with the project, never installed: it is not one of the programs. Every
// failure ends with one line on standard error and status 1, as in the programs.
#include "pictures/program_drawing.hpp"
#include "program_entry/program_entry.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The command line, for the body that run_program calls.
int argument_count = 0;
char** arguments = nullptr;

struct file_closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using open_file = std::unique_ptr<std::FILE, file_closer>;

open_file open_or_fail(const std::string& path, const char* mode) {
    open_file stream(std::fopen(path.c_str(), mode));
    if (stream == nullptr) {
        throw fatal_error(path, std::string("cannot open: ") + std::strerror(errno));
    }
    return stream;
}

// Writes `text` to the file `path` in full, or fails naming it.
void write_file(const std::string& path, std::string_view text) {
    open_file stream = open_or_fail(path, "wb");
    const bool written = std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size();
    if (!written || std::fclose(stream.release()) != 0) {
        throw fatal_error(path, std::string("cannot write: ") + std::strerror(errno));
    }
}

// The keys and typed lines of the session script at `path`. Only key and line actions
// are drawn; blank lines and # lines are skipped, as the terminal harness does.
session_input read_session(const std::string& path, std::string& typed_text) {
    const open_file stream = open_or_fail(path, "rb");
    session_input session;
    std::string line;
    int number = 0;
    int character = 0;
    do {
        character = std::fgetc(stream.get());
        if (character != '\n' && character != EOF) {
            line += static_cast<char>(character);
            continue;
        }
        ++number;
        const std::string where = path + ":" + std::to_string(number);
        if (line.rfind("key ", 0) == 0 && line.size() == 5 && line[4] != '\\') {
            session.keys += line[4];
        } else if (line.rfind("line ", 0) == 0 && line.find('\\') == std::string::npos) {
            typed_text += line.substr(5) + "\n";
        } else if (!line.empty() && line[0] != '#') {
            throw fatal_error(where,
                              "only plain key and line actions can be drawn: \"" + line + "\"");
        }
        line.clear();
    } while (character != EOF);
    return session;
}

void draw() {
    if (argument_count < 3 || argument_count > 4) {
        throw std::runtime_error("usage: draw_structures PROGRAM FOLDER [SESSION_SCRIPT]");
    }
    const std::string program = arguments[1];
    const std::string stem = std::string(arguments[2]) + "/" + program;
    drawing_function draw_program = nullptr;
    for (const program_drawing* row = program_drawings; row->program != nullptr; ++row) {
        if (program == row->program) {
            draw_program = row->draw;
        }
    }
    if (draw_program == nullptr) {
        throw fatal_error(
            program, "no drawing of this program: write pictures/programs/" + program + ".cpp");
    }

    session_input session;
    open_file typed_lines;
    if (argument_count == 4) {
        std::string typed_text;
        session = read_session(arguments[3], typed_text);
        write_file(stem + ".typed", typed_text);
        typed_lines = open_or_fail(stem + ".typed", "rb");
        session.typed_lines = typed_lines.get();
    }

    const picture_album album = draw_program(session);
    std::string list;
    for (std::size_t k = 0; k < album.size(); ++k) {
        char number[16];
        std::snprintf(number, sizeof number, "-%02u", static_cast<unsigned>(k + 1));
        const std::string name = program + number;
        write_file(std::string(arguments[2]) + "/" + name + ".dot", album[k].dot);
        list += name + "\t" + album[k].caption + "\t" + album[k].description + "\n";
    }
    write_file(stem + ".pictures", list);
}

}  // namespace

int main(int argc, char** argv) {
    argument_count = argc;
    arguments = argv;
    return run_program("draw_structures", draw);
}
