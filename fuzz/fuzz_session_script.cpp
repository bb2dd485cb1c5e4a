// The session script reader over arbitrary bytes, and the drawings of every
// interactive program over the keys and typed lines of each script it reads, as
// draw_structures draws a reader's own session:
//   - a script the reader refuses is refused by a script_error alone, naming a line
//     of the script (or line 0, for one past the size bound);
//   - every action it reads has a line of the script, in order;
//   - each drawing runs the session to its end and gives a picture with Graphviz text
//     for each step it draws, and every text it writes is valid UTF-8.
// A broken invariant aborts, so that libFuzzer keeps the input.
#include "interactive/command_tables.hpp"
#include "interactive/session_script.hpp"
#include "pictures/program_drawing.hpp"
#include "pictures/session_drawing.hpp"
#include "program_entry/program_entry.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

int any_signal(const std::string& /*name*/) {
    return 1;
}

// Whether `text` is valid UTF-8: no stray continuation byte, no sequence cut short,
// none longer than needed, no surrogate and nothing past U+10FFFF.
bool valid_utf8(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size()) {
        const auto byte = static_cast<unsigned char>(text[k]);
        std::size_t length = byte < 0x80                    ? 1
                             : byte >= 0xC2 && byte <= 0xDF ? 2
                             : byte >= 0xE0 && byte <= 0xEF ? 3
                             : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                            : 0;
        if (length == 0 || k + length > text.size()) {
            return false;
        }
        for (std::size_t j = 1; j < length; ++j) {
            if ((static_cast<unsigned char>(text[k + j]) & 0xC0U) != 0x80U) {
                return false;
            }
        }
        const auto second = static_cast<unsigned char>(text[k + 1 < text.size() ? k + 1 : k]);
        if ((byte == 0xE0 && second < 0xA0) || (byte == 0xED && second > 0x9F) ||
            (byte == 0xF0 && second < 0x90) || (byte == 0xF4 && second > 0x8F)) {
            return false;
        }
        k += length;
    }
    return true;
}

void check(const pictures::program_pictures& drawn) {
    for (const pictures::picture& each : drawn.album) {
        require(!each.dot.empty());
        require(valid_utf8(each.caption) && valid_utf8(each.description) && valid_utf8(each.dot));
    }
    for (const pictures::question& asked : drawn.questions) {
        require(asked.after >= 1 && asked.after < drawn.album.size());
        require(valid_utf8(asked.text) && valid_utf8(asked.explanation) &&
                valid_utf8(asked.answer));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    interactive::session_script script;
    try {
        script = interactive::read_script(text, any_signal);
    } catch (const interactive::script_error& error) {
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        require(error.line() >= 0 && error.line() <= lines);
        return 0;
    }
    int last_line = 0;
    pictures::session_input session;
    session.own_data = true;
    for (const interactive::action& next : script.actions) {
        require(next.script_line > last_line);
        last_line = next.script_line;
        if (next.kind == interactive::action_kind::key) {
            session.keys += next.text;
        } else if (next.kind == interactive::action_kind::line) {
            session.typed_lines += next.text + "\n";
        }
    }
    if (!script.set_up.empty()) {
        return 0;  // draw_structures draws no script with set-up lines
    }
    try {
        check(pictures::draw_linked_session(interactive::list_sorted_program, {"list_head", "list"},
                                            session));
        check(pictures::draw_linked_session(interactive::list_reverse_program,
                                            {"list_head", "list"}, session));
        check(pictures::draw_linked_session(interactive::list_stack_program, {"stack_top", "stack"},
                                            session));
        check(pictures::draw_array_stack_session(session));
    } catch (const program_entry::fatal_error&) {
        // A session the program itself ends with a fault (memory, say) is an outcome.
    }
    return 0;
}
