#include "pictures/session_drawing.hpp"

#include "interactive/array_stack_store.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/linked_list.hpp"
#include "interactive/number_scan.hpp"
#include "program_entry/report.hpp"

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pictures {

namespace {

using interactive::array_stack;
using interactive::command_code;
using interactive::command_outcome;
using interactive::command_step;
using interactive::interactive_program;
using interactive::linked_list;
using interactive::list_node;

// The key as a caption shows it: itself when printable, else its code.
std::string key_text(char key) {
    const auto byte = static_cast<unsigned char>(key);
    if (byte > 32 && byte < 127) {
        return std::string(1, key);
    }
    char code[8];
    std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(byte));
    return code;
}

// "5 4 3 1", or "nothing".
std::string values_text(const std::vector<std::int16_t>& values, const char* apart = " ") {
    std::string text;
    for (const std::int16_t value : values) {
        if (!text.empty()) {
            text += apart;
        }
        text += std::to_string(value);
    }
    return text.empty() ? "nothing" : text;
}

// The caption of step `number`, from what the program's step says it did.
template <class Structure>
std::string step_caption(int number, char key, const command_step<Structure>& step,
                         const char* structure, const std::vector<std::int16_t>& shown) {
    std::string caption = numbered("step ", number) + " (" + key_text(key) + "): ";
    const bool done = step.outcome == command_outcome::done;
    switch (step.command) {
    case command_code::add:
        return caption + (done ? numbered("added ", step.item) : "nothing added");
    case command_code::remove:
        return caption + (done ? numbered("removed ", step.item) : "nothing removed");
    case command_code::invert:
        return caption + structure + " reversed";
    case command_code::show:
        return caption + "shown: " + values_text(shown);
    case command_code::no_command:
    case command_code::quit:
        break;
    }
    return caption + "key refused";
}

// What a session's drawing gathers: the pictures, which inks they used, and the
// dialogue of each step.
struct session_pictures {
    program_pictures result{{}, true, {}};
    std::set<std::pair<ink, bool>> used;  // an ink, and whether as a line

    void use(ink colour, bool line = false) { used.insert({colour, line}); }
};

// Answers each key of `session` with the program's own step on a structure of its
// own, the numbers read from the session's typed lines, and draws after it:
// draw(number, key, structure, step) gives the picture and says which inks it used.
// Each picture carries the lines that answered its step. A quit, or the end of the
// keys, ends the session; its lines go after the last picture.
template <class Structure, class Draw>
void draw_session(const interactive_program<Structure>& program, const session_input& session,
                  session_pictures& pictures, Draw draw) {
    Structure structure;
    interactive::text_source numbers(session.typed_lines);
    const auto answer = [&](int key, std::string& printed) {
        program_entry::report out(printed);
        const command_step<Structure> step =
            interactive::answer_key(program, structure, key, numbers, out);
        interactive::print_step(out, program, structure, step);
        return step;
    };
    for (const char key : session.keys) {
        std::string printed;
        const command_step<Structure> step = answer(static_cast<unsigned char>(key), printed);
        if (step.command == command_code::quit) {
            pictures.result.printed_after = std::move(printed);
            return;
        }
        picture drawn =
            draw(static_cast<int>(pictures.result.album.size()) + 1, key, structure, step);
        drawn.printed = std::move(printed);
        pictures.result.album.push_back(std::move(drawn));
    }
    answer(interactive::no_key, pictures.result.printed_after);
}

// The legend entry of `colour`, if the pictures used it.
void add_legend(session_pictures& pictures, ink colour, bool line, std::string meaning) {
    if (pictures.used.contains({colour, line})) {
        pictures.result.legend.push_back({colour, line, std::move(meaning)});
    }
}

std::vector<std::int16_t> list_values(const linked_list& list) {
    std::vector<std::int16_t> values;
    for (const list_node* node = list.first(); node != nullptr; node = node->next) {
        values.push_back(node->value);
    }
    return values;
}

std::vector<std::int16_t> stack_values(const array_stack& stack) {
    std::vector<std::int16_t> values;
    const auto places = stack.slots();
    for (std::int16_t place = stack.count(); place >= 1; --place) {
        values.push_back(places[static_cast<std::size_t>(place)]);
    }
    return values;
}

// Whether `step` changed the link that starts at `from` (none: the head): an add the
// next of the node it went behind, a remove the head, an invert of two nodes or more
// every link.
bool link_changed(const command_step<linked_list>& step, const list_node* from) {
    if (step.outcome != command_outcome::done) {
        return false;
    }
    switch (step.command) {
    case command_code::add:
        return from == step.stored.after;
    case command_code::remove:
        return from == nullptr;
    case command_code::invert:
        return step.inverted.nodes >= 2;
    case command_code::show:
    case command_code::quit:
    case command_code::no_command:
        break;
    }
    return false;
}

}  // namespace

program_pictures draw_linked_session(const interactive_program<linked_list>& program,
                                     const linked_names& names, const session_input& session) {
    session_pictures pictures;
    draw_session(
        program, session, pictures,
        [&](int number, char key, const linked_list& list, const command_step<linked_list>& step) {
            // An add says where its node went and which nodes its walk passed.
            const bool added =
                step.command == command_code::add && step.outcome == command_outcome::done;
            const interactive::list_insertion& insertion = step.stored;
            const std::string caption =
                step_caption(number, key, step, names.structure, list_values(list));
            dot_graph graph(layout::across, caption);
            graph.bare_text("head", names.head);
            graph.bare_text("end", "none");
            std::string words = std::string("The ") + names.structure + " after " +
                                caption.substr(0, caption.find(':')) + ". From " + names.head +
                                ": ";
            std::string walked;
            std::string changed_words;
            const auto link = [&](const end_point& from, const end_point& to,
                                  const list_node* source, const std::string& source_name) {
                const bool marked = link_changed(step, source);
                graph.edge(from, to, {.kind = "next", .colour = marked ? ink::marked : ink::plain});
                if (marked) {
                    pictures.use(ink::marked, true);
                    changed_words += (changed_words.empty() ? "" : ", ") + source_name;
                }
            };
            end_point from{"head"};
            const list_node* source = nullptr;
            std::string source_name = names.head;
            std::size_t k = 0;
            for (const list_node* node = list.first(); node != nullptr; node = node->next, ++k) {
                const std::string id = numbered("n", k + 1);
                ink fill = ink::plain;
                if (added && node == insertion.node) {
                    fill = ink::marked;
                } else if (added && k < insertion.passed) {
                    fill = ink::first_list;
                    walked += (walked.empty() ? "" : ", ") + std::to_string(node->value);
                }
                pictures.use(fill);
                graph.table(id, {{{std::to_string(node->value), "value", fill}, {"next", "next"}}});
                link(from, {id, "value"}, source, source_name);
                words += std::to_string(node->value) + ", ";
                from = {id, "next"};
                source = node;
                source_name = numbered("the next of ", node->value);
            }
            link(from, {"end"}, source, source_name);
            words += "then none.";
            if (added) {
                words += " The walk passed " + (walked.empty() ? std::string("no node") : walked) +
                         "; the new node " + std::to_string(step.item) + " is marked.";
            }
            if (!changed_words.empty()) {
                words += " Changed: the link from " + changed_words + ".";
            }
            return graph.finish(words);
        });
    add_legend(pictures, ink::marked, false, "the node this step added");
    add_legend(pictures, ink::first_list, false,
               "a node the walk passed on its way to where the new node goes");
    add_legend(pictures, ink::marked, true, "a link this step changed");
    return pictures.result;
}

program_pictures draw_array_stack_session(const session_input& session) {
    using interactive::stack_capacity;
    session_pictures pictures;
    draw_session(
        interactive::array_stack_program, session, pictures,
        [&](int number, char key, const array_stack& stack, const command_step<array_stack>& step) {
            const std::int16_t count = stack.count();
            const bool done = step.outcome == command_outcome::done;
            // A push fills one place; a push or a pop moves the count.
            const std::int16_t pushed =
                done && step.command == command_code::add ? step.stored.slot : std::int16_t{0};
            const bool moved =
                done && (step.command == command_code::add || step.command == command_code::remove);
            const std::string caption =
                step_caption(number, key, step, "stack", stack_values(stack));
            dot_graph graph(layout::down, caption);
            const auto places = stack.slots();
            table_row numbers{{"place"}};
            table_row items{{"item"}};
            std::string marked_words;
            for (std::int16_t place = 1; place <= stack_capacity; ++place) {
                const ink fill = place > count     ? ink::faded
                                 : place == pushed ? ink::marked
                                                   : ink::plain;
                pictures.use(fill);
                if (fill == ink::marked) {
                    marked_words = numbered(" Place ", place) + " holds the item just pushed.";
                }
                // top points at the place's number, in the row that faces stack_count.
                numbers.push_back({std::to_string(place), numbered("p", place), fill});
                items.push_back(
                    {std::to_string(places[static_cast<std::size_t>(place)]), "", fill});
            }
            graph.table("places", {numbers, items});
            graph.bare_text("count", numbered("stack_count = ", count));
            if (count > 0) {
                graph.edge(
                    {"count"}, {"places", numbered("p", count)},
                    {.kind = "top", .colour = moved ? ink::marked : ink::plain, .label = "top"});
                if (moved) {
                    pictures.use(ink::marked, true);
                }
            }
            return graph.finish("The stack after " + caption.substr(0, caption.find(':')) +
                                ". From the top: " + values_text(stack_values(stack), ", ") +
                                numbered("; stack_count = ", count) +
                                numbered(" of ", stack_capacity) + " places." + marked_words +
                                (moved ? " The count moved." : ""));
        });
    add_legend(pictures, ink::marked, false, "the place this step pushed the new item into");
    add_legend(pictures, ink::faded, false,
               "a place above stack_count: off the stack, it keeps what it last held");
    add_legend(pictures, ink::marked, true, "top, when this step moved stack_count");
    return pictures.result;
}

}  // namespace pictures
