// The drawing of one program for the HTML manual: pictures/programs/PROGRAM.cpp defines
// pictures_of_PROGRAM, which runs the program's own step operations on the program's
// data, as the program does, and draws the structure between the steps. The build
// writes the table of the drawings from the program list: a listed program with a
// drawing has a row, in the list's order, and one without fails the test
// pictures.PROGRAM.drawing_missing instead of the build.
#pragma once

#include "pictures/dot_writer.hpp"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace pictures {

// Which pictures of the album a drawing draws in full: every one when `chosen` is
// empty, else picture k (from 0) when k < chosen.size() and chosen[k]. A picture not
// drawn still comes in its place in the album, with its caption and what its step
// printed, and an empty `dot`: so a run of the program's own steps stays whole and
// every picture keeps its number. A drawing that does not look at it draws them all.
struct drawn_pictures {
    std::vector<bool> chosen = {};
    // The most nodes a picture drawn in full may hold, 0 for any number: past it the
    // picture is left out however it was chosen, for Graphviz would take minutes over it.
    // A drawing whose pictures grow with the data looks at it.
    std::size_t most_nodes = 0;
    bool draws(std::size_t k) const { return chosen.empty() || (k < chosen.size() && chosen[k]); }
    bool draws(std::size_t k, std::size_t nodes) const {
        return draws(k) && (most_nodes == 0 || nodes <= most_nodes);
    }
    // A run with some pictures left out asks no questions of its own: their facts
    // would be taken at every step, and most would fall on pictures left out.
    bool bounded() const { return !chosen.empty(); }
};

// What the drawing of an interactive program is fed: the keys of its session and the
// text of the session's typed lines, each with its line end, which the add steps read
// as the program reads standard input. A report program's drawing reads its Data file,
// if it has one, from the current folder and ignores these.
struct session_input {
    std::string keys;
    std::string typed_lines = {};
    // True when the data are a reader's own (structure_pictures): a drawing then adds no
    // example of the manual and speaks of no bundled sample.
    bool own_data = false;
    drawn_pictures drawn = {};
};

// What a mark of the pictures means on this program's page: a fill (a box or a cell in
// that ink) or a line (an edge in that ink), and the words for it.
struct legend_entry {
    ink colour;
    bool line;
    std::string meaning;
};

// A question the page asks at one step of a run, its answer taken from the run's own
// records, so that it cannot be wrong: what the next step will do ("Which slot does key
// 337 take?") or why a step did what it did. The learner picks one of `choices`, or,
// when there are none, types a whole number; the page says whether that is right, then
// shows `explanation` and the program's own next picture with its lines. Texts are one
// line each and hold no tab.
struct question {
    std::size_t after = 0;  // asked after picture `after`, counted over the whole album from 1
    bool why = false;       // a question of why, rather than of what comes next
    std::string text;
    std::vector<std::string> choices = {};  // none: the answer is a number typed
    std::string answer = {};                // the right choice as written there, or the number
    std::string explanation = {};           // why the answer is right
};

// An example that the manual's page draws after the program's own run: another run of
// the same structure on other data. Its pictures are the album's from `first` to the
// next example's first (or the end), its report their `printed`, then `printed_after`.
struct example_run {
    std::string title;  // what data it runs on: "the letters d, c, c and a"
    std::size_t first = 0;
    std::string printed_after = {};
};

// A program's pictures: in the order drawn; whether they are the steps of one run, a
// picture a step (as opposed to views of one finished structure); the legend of every
// ink they use besides plain; and what the program printed after the last picture's
// step of its own run. The program's report is the `printed` of every picture of its
// own run (those before the first example), in order, then `printed_after`. The
// examples, none for a reader's own data, follow; the questions belong to the run that
// holds their picture.
struct program_pictures {
    picture_album album;
    bool steps = false;
    std::vector<legend_entry> legend;
    std::string printed_after = {};
    std::vector<example_run> examples = {};
    std::vector<question> questions = {};
    // The work of each picture's step, as its record counts it (tries, nodes passed,
    // exchanges): where the drawing counts it, one a picture; empty where it does not.
    std::vector<std::size_t> work = {};
};

using drawing_function = program_pictures (*)(const session_input& session);

struct program_drawing {
    const char* program;
    drawing_function draw;
    bool interactive;  // drawn from a session's keys and lines, which it must be given
    const char* data;  // the Data file it reads from the current folder, or "-" for none
};

// The drawings, ended by a row whose program is null.
extern const program_drawing program_drawings[];

}  // namespace pictures
