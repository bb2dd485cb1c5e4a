// draw_structures: the pictures of the HTML manual, drawn from the structures the
// programs build, by the same library functions, on the same data.
//
//   draw_structures [--own-data] PROGRAM FOLDER [SESSION_SCRIPT]
//   draw_structures --programs
//
// Builds PROGRAM's structure as the program does, by its drawing in pictures/programs/:
// from its Data file in the current folder (the bundled samples), from its built-in
// data, or, for an interactive program, from the keys and typed lines of a terminal
// session's script (its key and line actions, read by
// interactive/session_script.hpp), the lines read by the add steps as the program
// reads standard input.
// Writes into FOLDER:
//   PROGRAM-NN.dot      one Graphviz description a picture, NN counting from 01;
//   PROGRAM-NN.printed  what the program printed for that picture's step;
//   PROGRAM.legend      first "steps" (the pictures are the steps of one run) or
//                       "views" (of one finished structure), then one line a mark:
//                       fill or line, its line and fill colours, its second cue
//                       (thick, dashed or -) and its meaning, apart by tabs;
//   PROGRAM.report      the report of the program's own run a line at a time, each
//                       line after the number of the picture whose step printed its
//                       first byte (0: after the run's last picture) and a tab;
//   PROGRAM.examples    one line an example run of the manual's page (none for own
//                       data): the numbers of its first and last pictures and what it
//                       runs on, apart by tabs;
//   PROGRAM-example-K.report  the report of example K (from 1), as PROGRAM.report;
//   PROGRAM.questions   one line a question: the number of the picture after which it
//                       is asked, "next" or "why", the answer, the question, the
//                       explanation, then its choices (none: the answer is a number),
//                       apart by tabs;
//   PROGRAM.listed      with --own-data, one line a step listed instead of drawn:
//                       its picture's number, its caption and its first two lines,
//                       each cut at 60 bytes, apart by tabs (empty when all are drawn);
//   PROGRAM.warnings    with --own-data, one sentence a line: what in the data is
//                       almost surely not what was meant (each also said on standard
//                       error as "NAME: warning: SENTENCE", NAME the one it is run
//                       under);
//   PROGRAM.pictures    last, one line a picture: "PROGRAM-NN", the parts it shows,
//                       the caption and the description, apart by tabs.
// With --own-data a run of more than 60 pictures is drawn in part: the first, the
// last, the 15 with the most work (as the steps' records count it) and the rest spread
// evenly, each small enough for Graphviz, all within what a page of under 10 MB holds;
// the others are listed, their lines in PROGRAM.report under "-", and standard error
// says in one line how many were drawn and how many listed. Every file but the .dot
// files is valid UTF-8, other bytes and control bytes written as \xHH.
// Every file is written aside and renamed into place, so each is whole or not there.
// The report, what the program's operations printed, goes to standard output. With
// --own-data the data are a reader's own: the drawings add no example of the manual. With
// --programs it prints the programs it draws instead, one a line: the name, report or
// interactive, and the Data file (- for none), apart by tabs.
//
// Built with the project and installed as the engine of structure_pictures (in
// libexec/, not bin/): it is not one of the programs. Every failure ends with one line
// on standard error and status 1, as in the programs, and under PROGRAM's name once
// PROGRAM is one it draws.
#include "interactive/session_script.hpp"
#include "field_reader/data_file.hpp"
#include "pictures/program_drawing.hpp"
#include "pictures/warnings_drawing.hpp"
#include "program_entry/program_entry.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {
namespace {

// The command line, for the body that run_program calls.
int argument_count = 0;
// The data are a reader's own (structure_pictures): no example of the manual is drawn.
bool own_data = false;
// The name it is run under, for its own lines on standard error.
std::string own_name = "draw_structures";
char** arguments = nullptr;

struct file_closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using open_file = std::unique_ptr<std::FILE, file_closer>;

open_file open_or_fail(const std::string& path, const char* mode) {
    open_file stream(std::fopen(path.c_str(), mode));
    if (stream == nullptr) {
        throw program_entry::fatal_error(path, std::string("cannot open: ") + std::strerror(errno));
    }
    return stream;
}

// `text` as valid UTF-8 with no control byte but the line end and the tab: every other
// byte, one of a sequence that is not UTF-8 or a control byte (a refused key such as
// Ctrl-C or Escape, a byte 0xFF), becomes the text \xHH, as the pictures write them.
// So a page says UTF-8 and is, and a line copied from it to a terminal is only text.
std::string page_text(std::string_view text) {
    std::string written;
    written.reserve(text.size());
    std::size_t k = 0;
    while (k < text.size()) {
        const auto byte = static_cast<unsigned char>(text[k]);
        std::size_t length = 0;
        if (byte == '\n' || byte == '\t' || (byte >= 0x20 && byte < 0x7F)) {
            length = 1;
        } else if (byte >= 0xC2 && byte <= 0xF4) {
            length = byte <= 0xDF ? 2 : byte <= 0xEF ? 3 : 4;
            for (std::size_t j = 1; j < length; ++j) {
                if (k + j >= text.size() ||
                    (static_cast<unsigned char>(text[k + j]) & 0xC0U) != 0x80U) {
                    length = 0;
                }
            }
            if (length > 1) {
                const auto second = static_cast<unsigned char>(text[k + 1]);
                if ((byte == 0xE0 && second < 0xA0) || (byte == 0xED && second > 0x9F) ||
                    (byte == 0xF0 && second < 0x90) || (byte == 0xF4 && second > 0x8F)) {
                    length = 0;  // too long a form, a surrogate, or past U+10FFFF
                }
            }
        }
        if (length == 0) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(byte));
            written += code;
            ++k;
        } else {
            written.append(text.substr(k, length));
            k += length;
        }
    }
    return written;
}

// Writes `text` to the file `path` in full, or fails naming it. The text is written
// aside and renamed into place, so that `path` is whole or not there: a full disk or a
// file size limit never leaves half a picture where the build would take it.
void write_file(const std::string& path, std::string_view original) {
    // What the page shows as text is made valid UTF-8 here, once for every file; a
    // picture's Graphviz text writes its own bytes so already.
    const bool graphviz = path.size() >= 4 && path.compare(path.size() - 4, 4, ".dot") == 0;
    const std::string made = graphviz ? std::string() : page_text(original);
    const std::string_view text = graphviz ? original : std::string_view(made);
    const std::string aside = path + ".part";
    open_file stream = open_or_fail(aside, "wb");
    const bool written = std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size();
    if (!written || std::fclose(stream.release()) != 0) {
        const int cause = errno;
        std::remove(aside.c_str());
        throw program_entry::fatal_error(path,
                                         std::string("cannot write: ") + std::strerror(cause));
    }
    // A rename over a file that is there fails on some systems (Windows): the old file
    // goes first there, and the new one is still never seen half written.
    if (std::rename(aside.c_str(), path.c_str()) != 0 &&
        (std::remove(path.c_str()) != 0 || std::rename(aside.c_str(), path.c_str()) != 0)) {
        const int cause = errno;
        std::remove(aside.c_str());
        throw program_entry::fatal_error(path,
                                         std::string("cannot write: ") + std::strerror(cause));
    }
}

// Writes `text` to standard output in full, or fails.
void print(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        throw program_entry::fatal_error("standard output",
                                         std::string("cannot write: ") + std::strerror(errno));
    }
}

// The drawing refuses every signal action, so any name is taken for a signal here and
// the script reads alike on every system, one with POSIX signals or not.
int any_signal(const std::string& /*name*/) {
    return 1;
}

// `text` for a line on standard error: every byte outside printable ASCII as \xHH.
std::string terminal_text(std::string_view text) {
    std::string written;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x20 && byte < 0x7F) {
            written += character;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(byte));
            written += code;
        }
    }
    return written;
}

// The keys and typed lines of the session script at `path`, read by the one reader of
// the script language (interactive/session_script.hpp). Only key and line
// actions are drawn; any other line fails, naming it.
session_input read_session(const std::string& path) {
    const std::string named = terminal_text(path);  // the path as a line may say it
    // A script is a regular file of at most 1 MB: a device, a FIFO or a folder is
    // refused before it is opened, and the reading stops past the bound.
    std::error_code fault;
    if (!std::filesystem::is_regular_file(path, fault)) {
        throw program_entry::fatal_error(named, "a session script must be a regular file");
    }
    std::string text;
    {
        const open_file stream = open_or_fail(path, "rb");
        char block[4096];
        std::size_t count = 0;
        while (text.size() <= interactive::most_script_bytes &&
               (count = std::fread(block, 1, sizeof block, stream.get())) > 0) {
            text.append(block, count);
        }
        if (text.size() > interactive::most_script_bytes) {
            throw program_entry::fatal_error(named, "a session script holds at most 1 MB");
        }
        if (std::ferror(stream.get()) != 0) {
            throw program_entry::fatal_error(named, "cannot read");
        }
    }
    interactive::session_script script;
    try {
        script = interactive::read_script(text, any_signal);
    } catch (const interactive::script_error& error) {
        throw program_entry::fatal_error(named + ":" + std::to_string(error.line()),
                                         terminal_text(error.why()));
    }
    // The line is said with its bytes outside printable ASCII as \xHH: an escape
    // sequence in a script never reaches the terminal raw.
    const auto refuse = [&](int line, const std::string& written) {
        return program_entry::fatal_error(
            named + ":" + std::to_string(line),
            "only key and line actions can be drawn: \"" + terminal_text(written) + "\"");
    };
    if (!script.set_up.empty()) {
        throw refuse(script.set_up.front().number, script.set_up.front().written);
    }
    session_input session;
    for (const interactive::action& next : script.actions) {
        if (next.kind == interactive::action_kind::key) {
            session.keys += next.text;
        } else if (next.kind == interactive::action_kind::line) {
            session.typed_lines += next.text + "\n";
        } else {
            throw refuse(next.script_line, next.written);
        }
    }
    return session;
}

// A text of a question as one field of a line: a tab or a line end becomes a blank.
std::string one_field(std::string text) {
    for (char& character : text) {
        if (character == '\t' || character == '\n' || character == '\r') {
            character = ' ';
        }
    }
    return text;
}

// `line` cut at `cut` bytes (0: never), the cut said: "... (N more bytes)". A cut
// never splits a character of several bytes.
std::string cut_line(const std::string& line, std::size_t cut) {
    if (cut == 0 || line.size() <= cut) {
        return line;
    }
    std::size_t end = cut;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    return line.substr(0, end) + " ... (" + std::to_string(line.size() - end) + " more bytes)";
}

// The report of the pictures [first, last) and then `after`, as lines, each with the
// step that printed its first byte: "N\tTEXT" for picture N (from 1, counted over the
// whole album), "0\tTEXT" for what came after the run's last picture. So the page can
// mark, beside each picture, the lines its step wrote.
// With `shown` given (a page that draws some pictures and lists the rest), picture k's
// lines go under the number shown[k] it has on the page, or "-" for one listed, and
// each line is cut at `cut` bytes (0: never).
std::string report_lines(const program_pictures& pictures, std::size_t first, std::size_t last,
                         std::string_view after, const std::vector<std::size_t>* shown = nullptr,
                         std::size_t cut = 0) {
    std::string lines;
    bool line_open = false;
    std::string line;
    const auto end_line = [&]() {
        lines += cut_line(line, cut);
        lines += '\n';
        line.clear();
        line_open = false;
    };
    const auto add = [&](std::string_view printed, const std::string& step) {
        for (const char character : printed) {
            if (!line_open) {
                lines += step + "\t";
                line_open = true;
            }
            if (character == '\n') {
                end_line();
            } else {
                line += character;
            }
        }
    };
    for (std::size_t k = first; k < last; ++k) {
        const std::size_t number = shown == nullptr ? k + 1 : (*shown)[k];
        add(pictures.album[k].printed, number == 0 ? std::string("-") : std::to_string(number));
    }
    add(after, "0");
    if (line_open) {
        end_line();
    }
    return lines;
}

// Where each run's pictures end: the program's own run up to the first example, each
// example up to the next. Fails naming the program's drawing when the examples do not
// stand in order within the album.
std::vector<std::size_t> run_ends(const program_pictures& pictures) {
    std::vector<std::size_t> ends;
    for (const example_run& example : pictures.examples) {
        if (example.first > pictures.album.size() ||
            (!ends.empty() && example.first < ends.back())) {
            throw std::runtime_error(
                "the drawing's examples do not stand in order in its pictures");
        }
        ends.push_back(example.first);
    }
    ends.push_back(pictures.album.size());
    return ends;
}

// How much of a reader's own data a page draws. Past `most_drawn` pictures in a run,
// only a chosen set is drawn in full: the first, the last, the `costliest` with the
// most work, and the rest spread evenly over the run; the others are listed by their
// captions and lines. A picture of more than `largest_picture` bytes of Graphviz text
// is listed too (Graphviz would take minutes over it, and a browser its picture), and
// so is every chosen one past `most_text` bytes in all, or past what the report and the
// list leave of `page_text`, taken in the order chosen: so a page stays under 10 MB (a
// picture's SVG, held in the page in base64, takes about seven times the bytes of its
// Graphviz text). The lines of the report beside the pictures are cut at `cut_at`
// bytes, and a listed step's at `listed_cut_at`.
struct page_bounds {
    std::size_t most_drawn = 60;
    std::size_t costliest = 15;
    std::size_t largest_picture = std::size_t{192} * 1024;
    std::size_t most_text = std::size_t{1024} * 1024;
    std::size_t cut_at = 80;
    std::size_t listed_cut_at = 60;  // a listed step's lines, which the report holds too
    std::size_t page_text =
        std::size_t{9} * 1024 * 1024;  // the page's bytes, pictures, report and list
    std::size_t svg_per_dot = 7;       // a picture's bytes in the page for each byte of its text
    std::size_t most_nodes = 48;       // the nodes a threaded matrix's picture holds at most
    std::size_t listed_lines = 2;      // the lines of a listed step shown, at most
};

// The pictures of a run of `count` to draw in full, in the order chosen (the first, the
// last, the costliest, the evenly spread), each once.
std::vector<std::size_t> chosen_pictures(std::size_t count, const std::vector<std::size_t>& work,
                                         const page_bounds& bounds) {
    std::vector<std::size_t> order;
    std::vector<bool> taken(count, false);
    const auto take = [&](std::size_t k) {
        if (k < count && !taken[k] && order.size() < bounds.most_drawn) {
            taken[k] = true;
            order.push_back(k);
        }
    };
    if (count == 0) {
        return order;
    }
    take(0);
    take(count - 1);
    std::vector<std::size_t> by_work(count);
    for (std::size_t k = 0; k < count; ++k) {
        by_work[k] = k;
    }
    const auto work_of = [&work](std::size_t k) {
        return k < work.size() ? work[k] : 0;
    };
    std::stable_sort(by_work.begin(), by_work.end(), [&](std::size_t one, std::size_t other) {
        return work_of(one) > work_of(other);
    });
    for (std::size_t k = 0; k < bounds.costliest && k < count && work_of(by_work[k]) > 0; ++k) {
        take(by_work[k]);
    }
    // The rest spread evenly: the run cut into as many stretches as there are pictures
    // left to draw, the middle of each taken.
    const std::size_t left = bounds.most_drawn - std::min(bounds.most_drawn, order.size());
    for (std::size_t j = 0; j < left; ++j) {
        take((2 * j + 1) * count / (2 * left));
    }
    return order;
}

// The questions, one a line (see the top).
// With `shown` given, a question is asked only where its picture and the next are both
// drawn, under the number its picture has on the page.
std::string question_lines(const program_pictures& pictures,
                           const std::vector<std::size_t>* shown = nullptr) {
    std::string lines;
    for (const question& asked : pictures.questions) {
        if (asked.after < 1 || asked.after >= pictures.album.size()) {
            throw std::runtime_error(
                "a question of the drawing comes after no picture that has a next");
        }
        std::size_t after = asked.after;
        if (shown != nullptr) {
            after = (*shown)[asked.after - 1];
            if (after == 0 || (*shown)[asked.after] != after + 1) {
                continue;
            }
        }
        lines += std::to_string(after);
        lines += asked.why ? "\twhy\t" : "\tnext\t";
        for (const std::string& field : {asked.answer, asked.text, asked.explanation}) {
            lines += one_field(field);
            lines += '\t';
        }
        for (const std::string& choice : asked.choices) {
            lines += one_field(choice);
            lines += '\t';
        }
        lines.back() = '\n';
    }
    return lines;
}

// The line of PROGRAM.listed of picture `number` (from 1), left out of a page: its
// number, its caption and its step's first lines, each cut, apart by tabs.
std::string listed_line(std::size_t number, const picture& each, const page_bounds& bounds) {
    std::string line = std::to_string(number) + "\t" + one_field(each.caption);
    std::size_t start = 0;
    std::size_t count = 0;
    const std::string& printed = each.printed;
    while (start < printed.size()) {
        std::size_t end = printed.find('\n', start);
        if (end == std::string::npos) {
            end = printed.size();
        }
        if (end > start) {
            if (count == bounds.listed_lines) {
                line += "\t...";
                break;
            }
            line += '\t';
            line += one_field(cut_line(printed.substr(start, end - start), bounds.listed_cut_at));
            ++count;
        }
        start = end + 1;
    }
    return line + "\n";
}

void draw(program_entry::report& /*out*/) {
    // The programs it draws, one a line, for structure_pictures to check its argument.
    if (argument_count == 2 && std::string_view(arguments[1]) == "--programs") {
        for (const program_drawing* row = program_drawings; row->program != nullptr; ++row) {
            print(std::string(row->program) +
                  (row->interactive ? "\tinteractive\t" : "\treport\t") + row->data + "\n");
        }
        return;
    }
    if (argument_count < 3 || argument_count > 4) {
        throw std::runtime_error("usage: draw_structures PROGRAM FOLDER [SESSION_SCRIPT]");
    }
    const std::string program = arguments[1];
    const std::string stem = std::string(arguments[2]) + "/" + program;
    drawing_function draw_program = nullptr;
    bool interactive = false;
    std::string data_name = "-";
    for (const program_drawing* row = program_drawings; row->program != nullptr; ++row) {
        if (program == row->program) {
            draw_program = row->draw;
            interactive = row->interactive;
            data_name = row->data;
        }
    }
    if (draw_program == nullptr) {
        throw program_entry::fatal_error(
            program, "no drawing of this program: write pictures/programs/" + program + ".cpp");
    }

    if (interactive != (argument_count == 4)) {
        throw std::runtime_error(interactive ? "an interactive program is drawn from a session "
                                               "script of its keys and typed lines: give one"
                                             : "a report program takes no session script");
    }
    session_input session;
    if (argument_count == 4) {
        session = read_session(arguments[3]);
    }

    session.own_data = own_data;
    const page_bounds bounds;
    // A reader's own data are drawn in two runs when they hold more pictures than a page
    // draws: the first draws the first pictures alone and counts every step's work, the
    // second draws the chosen ones. Each is a whole run of the program's own steps.
    if (own_data) {
        session.drawn.chosen.assign(bounds.most_drawn, true);
        session.drawn.most_nodes = bounds.most_nodes;
    }
    program_pictures pictures = draw_program(session);
    std::vector<std::size_t> shown;  // each picture's number on the page, 0 if listed
    bool bounded = false;
    if (own_data && pictures.examples.empty()) {
        const std::size_t count = pictures.album.size();
        std::vector<std::size_t> order;
        if (count > bounds.most_drawn) {
            order = chosen_pictures(count, pictures.work, bounds);
            session.drawn.chosen.assign(count, false);
            for (const std::size_t k : order) {
                session.drawn.chosen[k] = true;
            }
            pictures = draw_program(session);
            bounded = true;
        } else {
            for (std::size_t k = 0; k < count; ++k) {
                order.push_back(k);
            }
        }
        // The text bound: taken in the order chosen, a picture too large, or one past
        // the bound in all, is listed.
        // What the report and the list take of the page (their text and a third more
        // for the markup around each line) leaves the rest to the pictures.
        std::size_t other_text = report_lines(pictures, 0, pictures.album.size(),
                                              pictures.printed_after, nullptr, bounds.cut_at)
                                     .size();
        for (std::size_t k = 0; count > bounds.most_drawn && k < count; ++k) {
            other_text += listed_line(k + 1, pictures.album[k], bounds).size();
        }
        const std::size_t most_text =
            std::min(bounds.most_text,
                     (bounds.page_text - std::min(bounds.page_text, other_text + other_text / 3)) /
                         bounds.svg_per_dot);
        std::vector<bool> drawn(pictures.album.size(), false);
        std::size_t text = 0;
        for (const std::size_t k : order) {
            const std::size_t size = pictures.album[k].dot.size();
            if (size == 0 || size > bounds.largest_picture || text + size > most_text) {
                bounded = true;
                continue;
            }
            text += size;
            drawn[k] = true;
        }
        if (bounded) {
            shown.assign(pictures.album.size(), 0);
            std::size_t number = 0;
            for (std::size_t k = 0; k < drawn.size(); ++k) {
                shown[k] = drawn[k] ? ++number : 0;
            }
        }
    }
    const std::vector<std::size_t> ends = run_ends(pictures);
    const std::string folder = arguments[2];
    std::string list;
    std::string listed;
    std::size_t drawn_count = 0;
    for (std::size_t k = 0; k < pictures.album.size(); ++k) {
        const picture& each = pictures.album[k];
        // Standard output is the program's own report: its own run alone.
        if (k < ends.front()) {
            print(each.printed);
        }
        if (bounded && shown[k] == 0) {
            listed += listed_line(k + 1, each, bounds);
            continue;
        }
        ++drawn_count;
        char number[16];
        std::snprintf(number, sizeof number, "-%02u", static_cast<unsigned>(k + 1));
        const std::string name = program + number;
        std::string path = folder;
        path += '/';
        path += name;
        write_file(path + ".dot", each.dot);
        write_file(path + ".printed", each.printed);
        list += name + "\t" + std::to_string(each.parts) + "\t" + each.caption + "\t" +
                each.description + "\n";
    }
    print(pictures.printed_after);
    if (own_data) {
        write_file(stem + ".listed", listed);
        // What in the reader's data is almost surely not what was meant: one line each on
        // standard error, one sentence each on the page.
        std::vector<std::string> warnings;
        if (interactive) {
            warnings = session_warnings(session);
        } else if (data_name != "-") {
            field_reader::data_file file(data_name.c_str());
            warnings = data_warnings(program, file);
        }
        std::string sentences;
        for (const std::string& warning : warnings) {
            std::fprintf(stderr, "%s: warning: %s\n", own_name.c_str(), warning.c_str());
            sentences += one_field(warning) + "\n";
        }
        write_file(stem + ".warnings", sentences);
    }
    if (bounded) {
        std::fprintf(stderr, "%s: drew %zu of the %zu steps in full and listed the other %zu\n",
                     own_name.c_str(), drawn_count, pictures.album.size(),
                     pictures.album.size() - drawn_count);
    }
    write_file(stem + ".report",
               report_lines(pictures, 0, ends.front(), pictures.printed_after,
                            bounded ? &shown : nullptr, bounded ? bounds.cut_at : 0));
    std::string examples;
    for (std::size_t k = 0; k < pictures.examples.size(); ++k) {
        const example_run& example = pictures.examples[k];
        examples += std::to_string(example.first + 1);
        examples += '\t';
        examples += std::to_string(ends[k + 1]);
        examples += '\t';
        examples += one_field(example.title);
        examples += '\n';
        write_file(stem + "-example-" + std::to_string(k + 1) + ".report",
                   report_lines(pictures, example.first, ends[k + 1], example.printed_after));
    }
    write_file(stem + ".examples", examples);
    write_file(stem + ".questions", question_lines(pictures, bounded ? &shown : nullptr));
    std::string legend = pictures.steps ? "steps\n" : "views\n";
    for (const legend_entry& entry : pictures.legend) {
        legend += std::string(entry.line ? "line" : "fill") + "\t" + line_colour(entry.colour) +
                  "\t" + fill_colour(entry.colour) + "\t" +
                  (entry.colour == ink::marked  ? "thick"
                   : entry.colour == ink::faded ? "dashed"
                                                : "-") +
                  "\t" + entry.meaning + "\n";
    }
    write_file(stem + ".legend", legend);
    // The list comes last: a program whose list is there has every one of its files.
    write_file(stem + ".pictures", list);
}

}  // namespace
}  // namespace pictures

int main(int argc, char** argv) {
    using pictures::program_drawing;
    using pictures::program_drawings;
    // --own-data first: the data are a reader's own; it is taken off the command line.
    if (argc > 1 && std::string_view(argv[1]) == "--own-data") {
        pictures::own_data = true;
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0') {
        const std::string_view called = argv[0];
        pictures::own_name = std::string(called.substr(called.find_last_of('/') + 1));
    }
    pictures::argument_count = argc;
    pictures::arguments = argv;
    // A drawing runs the program's own operations, so a fault of its data is told as the
    // program tells it, under the program's name.
    const char* name = "draw_structures";
    for (const program_drawing* row = program_drawings; argc > 1 && row->program != nullptr;
         ++row) {
        if (std::string_view(argv[1]) == row->program) {
            name = row->program;
        }
    }
    return program_entry::run_program(name, pictures::draw);
}
