#include "pictures/session_drawing.hpp"

#include "interactive/array_stack_store.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/console.hpp"
#include "interactive/ordered_list.hpp"
#include "pictures/step_output.hpp"

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pictures {

namespace {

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
std::string step_caption(int number, char key, const command_step& step, const char* structure,
                         const std::vector<std::int16_t>& shown) {
    std::string caption = numbered("step ", number) + " (" + key_text(key) + "): ";
    switch (step.command) {
    case command_code::add:
        return caption + (step.changed ? numbered("added ", step.item) : "nothing added");
    case command_code::remove:
        return caption + (step.changed ? numbered("removed ", step.item) : "nothing removed");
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

// Answers each key of `session` with the program's own step and draws after it:
// draw(number, key, step) gives the picture and says which inks it used. A quit, or
// the end of the keys, ends the session; what it printed goes after the last picture.
template <class Draw>
void draw_session(const command_actions& actions, const session_input& session,
                  session_pictures& pictures, Draw draw) {
    step_output output;
    bool ended = false;
    for (const char key : session.keys) {
        const command_step step = answer_key(actions, static_cast<unsigned char>(key),
                                             session.typed_lines, output.stream());
        if (step.command == command_code::quit) {
            ended = true;
            break;
        }
        picture drawn = draw(static_cast<int>(pictures.result.album.size()) + 1, key, step);
        drawn.printed = output.take();
        pictures.result.album.push_back(std::move(drawn));
    }
    if (!ended) {
        answer_key(actions, no_key, session.typed_lines, output.stream());
    }
    pictures.result.printed_after = output.take();
}

// The legend entry of `colour`, if the pictures used it.
void add_legend(session_pictures& pictures, ink colour, bool line, std::string meaning) {
    if (pictures.used.contains({colour, line})) {
        pictures.result.legend.push_back({colour, line, std::move(meaning)});
    }
}

// Where each link of the list points: the head's (under none) and each node's next.
using list_links = std::map<const list_node*, const list_node*>;

list_links links_of_list() {
    list_links links{{nullptr, linked_list_first()}};
    for (const list_node* node = linked_list_first(); node != nullptr; node = node->next) {
        links[node] = node->next;
    }
    return links;
}

std::vector<std::int16_t> list_values() {
    std::vector<std::int16_t> values;
    for (const list_node* node = linked_list_first(); node != nullptr; node = node->next) {
        values.push_back(node->value);
    }
    return values;
}

std::vector<std::int16_t> stack_values() {
    std::vector<std::int16_t> values;
    const auto places = array_stack_slots();
    for (std::int16_t place = array_stack_count(); place >= 1; --place) {
        values.push_back(places[static_cast<std::size_t>(place)]);
    }
    return values;
}

}  // namespace

program_pictures draw_linked_session(const linked_program& program, const linked_names& names,
                                     const session_input& session) {
    const command_actions actions = linked_actions(program);
    session_pictures pictures;
    list_links before = links_of_list();
    draw_session(actions, session, pictures, [&](int number, char key, const command_step& step) {
        const list_links after = links_of_list();
        // An add says where its node went; any other step changed the links whose
        // target is not what it was.
        const bool added = step.command == command_code::add && step.changed;
        const list_insertion insertion = latest_linked_insertion();
        const auto changed = [&](const list_node* from) {
            if (added) {
                return from == insertion.after;
            }
            const auto was = before.find(from);
            return step.command != command_code::add && was != before.end() &&
                   was->second != after.at(from);
        };
        const std::string caption = step_caption(number, key, step, names.structure, list_values());
        dot_graph graph(layout::across, caption);
        graph.bare_text("head", names.head);
        graph.bare_text("end", "none");
        std::string words = std::string("The ") + names.structure + " after " +
                            caption.substr(0, caption.find(':')) + ". From " + names.head + ": ";
        std::string walked;
        std::string changed_words;
        const auto link = [&](const end_point& from, const end_point& to, const list_node* source,
                              const std::string& source_name) {
            const bool marked = changed(source);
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
        for (const list_node* node = linked_list_first(); node != nullptr; node = node->next, ++k) {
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
        before = after;
        return graph.finish(words);
    });
    actions.release();
    add_legend(pictures, ink::marked, false, "the node this step added");
    add_legend(pictures, ink::first_list, false,
               "a node the walk passed on its way to where the new node goes");
    add_legend(pictures, ink::marked, true, "a link this step changed");
    return pictures.result;
}

program_pictures draw_array_stack_session(const session_input& session) {
    session_pictures pictures;
    std::int16_t count_before = array_stack_count();
    draw_session(
        array_stack_actions, session, pictures,
        [&](int number, char key, const command_step& step) {
            const std::int16_t count = array_stack_count();
            const std::string caption = step_caption(number, key, step, "stack", stack_values());
            dot_graph graph(layout::down, caption);
            const auto places = array_stack_slots();
            table_row numbers{{"place"}};
            table_row items{{"item"}};
            std::string marked_words;
            for (std::int16_t place = 1; place <= stack_capacity; ++place) {
                // A place the count newly takes in holds what this step pushed.
                ink fill = place > count          ? ink::faded
                           : place > count_before ? ink::marked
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
            const bool moved = count != count_before;
            if (count > 0) {
                graph.edge(
                    {"count"}, {"places", numbered("p", count)},
                    {.kind = "top", .colour = moved ? ink::marked : ink::plain, .label = "top"});
                if (moved) {
                    pictures.use(ink::marked, true);
                }
            }
            count_before = count;
            return graph.finish("The stack after " + caption.substr(0, caption.find(':')) +
                                ". From the top: " + values_text(stack_values(), ", ") +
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
