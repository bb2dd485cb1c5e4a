#include "pictures/session_drawing.hpp"

#include "interactive/array_stack_store.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/linked_list.hpp"
#include "interactive/number_scan.hpp"
#include "program_entry/report.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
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
using interactive::stack_capacity;

using values = std::vector<std::int16_t>;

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
std::string values_text(const values& shown, const char* apart = " ") {
    std::string text;
    for (const std::int16_t value : shown) {
        if (!text.empty()) {
            text += apart;
        }
        text += std::to_string(value);
    }
    return text.empty() ? "nothing" : text;
}

// "1st", "2nd", "3rd", "4th", ..., "11th", "21st".
std::string ordinal(std::size_t number) {
    const std::size_t tens = number % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        switch (number % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return std::to_string(number) + suffix;
}

// How a question names the node at `k` of `shown`: its value, or "the 2nd 5" where the
// value stands more than once.
std::string node_name(const values& shown, std::size_t k) {
    std::size_t same = 0;
    std::size_t place = 0;
    for (std::size_t j = 0; j < shown.size(); ++j) {
        if (shown[j] == shown[k]) {
            ++same;
            if (j <= k) {
                place = same;
            }
        }
    }
    const std::string value = std::to_string(shown[k]);
    return same == 1 ? value : "the " + ordinal(place) + " " + value;
}

// "5", "5 and 4", "5, 4 and 3": the nodes [first, last) of `shown` by name.
std::string names_text(const values& shown, std::size_t first, std::size_t last) {
    std::string text;
    for (std::size_t k = first; k < last; ++k) {
        if (k > first) {
            text += k + 1 == last ? " and " : ", ";
        }
        text += node_name(shown, k);
    }
    return text;
}

// A line of the program's, without its indent and line end: "Stack full!".
std::string message_words(std::string_view message) {
    const std::size_t first = message.find_first_not_of(' ');
    const std::size_t last = message.find_last_not_of(" \n");
    return first == std::string_view::npos ? std::string()
                                           : std::string(message.substr(first, last - first + 1));
}

// The part of a caption before its colon: "step 3 (a)".
std::string caption_head(const std::string& caption) {
    return caption.substr(0, caption.find(':'));
}

// --- questions -----------------------------------------------------------------------

// The kinds of question in the order they are chosen: the "why" of the rules first,
// then the predictions, then what is left. Arrays of characters, so that the table
// holds no pointer and stays read-only.
constexpr char question_kinds[][12] = {"stop_why", "invert_why",  "push_why",   "left_why",
                                       "place",    "invert_link", "push_link",  "slot",
                                       "show",     "remove",      "full",       "end_why",
                                       "pop_why",  "empty",       "invert_head"};
constexpr std::size_t most_questions = 6;
// A question of where a node goes offers no more places than this.
constexpr std::size_t most_choices = 6;

// What a question is about: its kind (question_kinds), how much it shows (more
// choices, a walk that passes nodes and stops, a place written over), the picture
// after which it is asked, its text and why the answer is right.
struct asking {
    const char* kind;
    int score;
    std::size_t after;
    std::string text;
    std::string explanation;
};

// The questions a run could ask, each before one of its steps, gathered while the run
// is drawn; chosen() gives the few it asks: each kind at most once, the candidate of a
// kind that shows the most, one question a picture, no more than most_questions, in
// the order of the run.
class question_list {
public:
    // A prediction among `choices` as they stand; `answer` is one of them.
    void choice(asking about, std::vector<std::string> choices, std::string answer) {
        add(std::move(about), false, std::move(choices), std::move(answer));
    }

    // A prediction of a whole number.
    void number(asking about, std::string answer) {
        add(std::move(about), false, {}, std::move(answer));
    }

    // A question among `choices`, the right one first; they are turned round so that
    // the right one stands where the question's place says, not always first.
    void right_first(asking about, bool why, std::vector<std::string> choices) {
        std::string answer = choices.front();
        const std::size_t place = about.after % choices.size();
        std::rotate(choices.begin(),
                    choices.begin() +
                        static_cast<std::ptrdiff_t>((choices.size() - place) % choices.size()),
                    choices.end());
        add(std::move(about), why, std::move(choices), std::move(answer));
    }

    std::vector<question> chosen() const {
        std::vector<question> chosen;
        std::set<std::size_t> asked_after;
        for (const std::string_view kind : question_kinds) {
            if (chosen.size() == most_questions) {
                break;
            }
            const candidate* best = nullptr;
            for (const candidate& each : candidates_) {
                if (each.kind == kind && !asked_after.contains(each.asked.after) &&
                    (best == nullptr || each.score > best->score)) {
                    best = &each;
                }
            }
            if (best != nullptr) {
                chosen.push_back(best->asked);
                asked_after.insert(best->asked.after);
            }
        }
        std::stable_sort(chosen.begin(), chosen.end(),
                         [](const question& a, const question& b) { return a.after < b.after; });
        return chosen;
    }

private:
    struct candidate {
        std::string_view kind;
        int score;
        question asked;
    };

    void add(asking about, bool why, std::vector<std::string> choices, std::string answer) {
        candidates_.push_back({about.kind, about.score,
                               question{about.after, why, std::move(about.text), std::move(choices),
                                        std::move(answer), std::move(about.explanation)}});
    }

    std::vector<candidate> candidates_;
};

// The question of what a show prints: what it printed, and the same values the other
// way round or sorted, where those differ.
void ask_show(question_list& asked, std::size_t after, const values& shown, const std::string& lead,
              const std::string& walk) {
    if (shown.size() < 2) {
        return;
    }
    std::vector<values> orders{shown, {shown.rbegin(), shown.rend()}, shown, shown};
    std::sort(orders[2].begin(), orders[2].end(), std::greater<>());
    std::sort(orders[3].begin(), orders[3].end());
    std::vector<std::string> choices;
    for (const values& order : orders) {
        std::string text = values_text(order) + " END";
        if (std::find(choices.begin(), choices.end(), text) == choices.end()) {
            choices.push_back(std::move(text));
        }
    }
    const int score = static_cast<int>(choices.size());
    asked.right_first(
        {"show", score, after, "The next key is s. What does the show print" + lead + "?",
         walk + values_text(shown, ", ") + ", then END."},
        false, std::move(choices));
}

// What r answers on an empty structure: the program's own line, `message`.
void ask_empty(question_list& asked, std::size_t after, const char* structure,
               const char* message) {
    const std::string answer = message_words(message);
    asked.right_first(
        {"empty", 0, after,
         std::string("The ") + structure + " is empty. What does the next key, r, answer?",
         std::string("A remove needs an item to take; on an empty ") + structure +
             " the program answers " + answer + " and changes nothing."},
        false, {answer, "Item 0 removed;", "nothing: it waits for a number"});
}

// --- running a session -----------------------------------------------------------

// What a session's drawing gathers: the pictures, which inks they used, and the
// dialogue of each step.
struct session_pictures {
    program_pictures result{{}, true, {}};
    std::set<std::pair<ink, bool>> used;  // an ink, and whether as a line

    void use(ink colour, bool line = false) { used.insert({colour, line}); }
};

// What the drawing of one step is given: the number of its first picture in its run,
// its key, the structure as the step left it, the step's record, what a question needs
// of the structure as the picture before showed it, how many pictures the album held
// before the step's first, and whether a question may be asked before the step (its
// run has a picture before it).
template <class Structure, class Before>
struct step_view {
    int number;
    char key;
    const Structure& structure;
    const command_step<Structure>& step;
    const Before& before;
    std::size_t shown;
    bool askable;
};

// Answers each key of `keys` with the program's own step on a structure of its own,
// the numbers read from `typed_lines`, and draws after it: draw(view, questions) gives
// the step's pictures and may add questions to ask before them; snapshot(structure)
// takes what a question needs of the structure before a step. The last picture of a
// step carries the lines that answered it. A quit, or the end of the keys, ends the
// run; the lines it wrote are given back. The run's chosen questions join the album's.
template <class Structure, class Snapshot, class Draw>
std::string draw_run(const interactive_program<Structure>& program, std::string_view keys,
                     std::string_view typed_lines, session_pictures& pictures, Snapshot snapshot,
                     Draw draw) {
    Structure structure;
    interactive::text_source numbers(typed_lines);
    picture_album& album = pictures.result.album;
    const std::size_t run_first = album.size();
    question_list candidates;
    const auto answer = [&](int key, std::string& printed) {
        program_entry::report out(printed);
        const command_step<Structure> step =
            interactive::answer_key(program, structure, key, numbers, out);
        interactive::print_step(out, program, structure, step);
        return step;
    };
    const auto finish = [&](std::string printed) {
        for (question& asked : candidates.chosen()) {
            pictures.result.questions.push_back(std::move(asked));
        }
        return printed;
    };
    int number = 1;
    for (const char key : keys) {
        const auto before = snapshot(std::as_const(structure));
        std::string printed;
        const command_step<Structure> step = answer(static_cast<unsigned char>(key), printed);
        if (step.command == command_code::quit) {
            return finish(std::move(printed));
        }
        const std::size_t shown = album.size();
        std::vector<picture> drawn = draw(
            step_view<Structure, std::decay_t<decltype(before)>>{number, key, structure, step,
                                                                 before, shown, shown > run_first},
            candidates);
        number += static_cast<int>(drawn.size());
        drawn.back().printed = std::move(printed);
        for (picture& each : drawn) {
            album.push_back(std::move(each));
        }
    }
    std::string printed;
    answer(interactive::no_key, printed);
    return finish(std::move(printed));
}

// The session and then, unless the data are a reader's own, each example, a run of
// its own after it.
template <class Run>
void draw_runs(const session_input& session, std::span<const example_session> examples,
               session_pictures& pictures, Run run) {
    pictures.result.printed_after = run(session.keys, session.typed_lines);
    if (session.own_data) {
        return;
    }
    for (const example_session& example : examples) {
        example_run drawn{example.title, pictures.result.album.size()};
        drawn.printed_after = run(example.keys, example.typed_lines);
        pictures.result.examples.push_back(std::move(drawn));
    }
}

// The legend entry of `colour`, if the pictures used it.
void add_legend(session_pictures& pictures, ink colour, bool line, std::string meaning) {
    if (pictures.used.contains({colour, line})) {
        pictures.result.legend.push_back({colour, line, std::move(meaning)});
    }
}

// The caption of step `number`, from what the program's step says it did.
template <class Structure>
std::string step_caption(int number, char key, const command_step<Structure>& step,
                         const std::string& what_it_did) {
    std::string caption = numbered("step ", number) + " (" + key_text(key) + "): ";
    const bool done = step.outcome == command_outcome::done;
    switch (step.command) {
    case command_code::add:
        return caption + (done ? numbered("added ", step.item) : "nothing added") + what_it_did;
    case command_code::remove:
        return caption + (done ? numbered("removed ", step.item) + what_it_did : "nothing removed");
    case command_code::invert:
    case command_code::show:
        return caption + what_it_did;
    case command_code::no_command:
    case command_code::quit:
        break;
    }
    return caption + "key refused";
}

// --- the linked programs ---------------------------------------------------------

values list_values(const linked_list& list) {
    values shown;
    for (const list_node* node = list.first(); node != nullptr; node = node->next) {
        shown.push_back(node->value);
    }
    return shown;
}

std::vector<const list_node*> list_nodes(const linked_list& list) {
    std::vector<const list_node*> nodes;
    for (const list_node* node = list.first(); node != nullptr; node = node->next) {
        nodes.push_back(node);
    }
    return nodes;
}

// The node id of the picture for the node at `k`, from 0.
std::string node_id(std::size_t k) {
    return numbered("n", k + 1);
}

// One node of a list picture: its value and next, and under them, when the walk
// compared it with the new value, what that comparison gave.
void node_table(dot_graph& graph, const std::string& id, std::int16_t value, ink fill,
                const std::string& comparison = {}) {
    std::vector<table_row> rows{{{std::to_string(value), "value", fill}, {"next", "next", fill}}};
    if (!comparison.empty()) {
        rows.push_back({{comparison, "compared", fill}});
    }
    graph.table(id, rows);
}

// What the walk's comparison of a node's value with the new one gave, as the node
// shows it: "5 > 4: on" for a node passed, "3 <= 4: stop" where it stopped.
std::string walk_comparison(std::int16_t value, bool passed, std::int16_t new_item) {
    return std::to_string(value) + (passed ? " > " : " <= ") + std::to_string(new_item) +
           (passed ? ": on" : ": stop");
}

// What the add, remove, show or refused key of `view` did, in a caption's words after
// "added 4" or "removed 5".
std::string linked_outcome(const step_view<linked_list, values>& view, const linked_names& names) {
    const command_step<linked_list>& step = view.step;
    if (step.outcome != command_outcome::done) {
        return {};
    }
    const values after = list_values(view.structure);
    if (step.command == command_code::invert) {
        return std::string(names.structure) + " reversed" + (after.empty() ? ": it is empty" : "");
    }
    if (step.command == command_code::show) {
        return "shown: " + values_text(after);
    }
    if (step.command == command_code::remove) {
        return after.empty()
                   ? std::string(": the ") + names.structure + " is empty"
                   : std::string(": ") + names.head + " now at " + std::to_string(after.front());
    }
    const interactive::list_insertion& made = step.stored;
    if (view.before.empty()) {
        return ": the only node";
    }
    if (!made.walked) {
        return numbered(": on top of ", view.before.front());
    }
    // The node the walk stopped at, named "the equal 5" where it holds the new value.
    const std::string stop = made.passed < view.before.size()
                                 ? (view.before[made.passed] == step.item ? "the equal " : "") +
                                       std::to_string(view.before[made.passed])
                                 : std::string();
    if (made.passed == 0) {
        return ": first, in front of " + stop;
    }
    if (made.passed == view.before.size()) {
        return numbered(": last, after ", view.before.back());
    }
    return numbered(": after ", view.before[made.passed - 1]) + ", in front of " + stop;
}

// The list after an add, a remove, a show or a refused key.
picture draw_list(const step_view<linked_list, values>& view, const linked_names& names,
                  session_pictures& pictures) {
    const command_step<linked_list>& step = view.step;
    const bool done = step.outcome == command_outcome::done;
    const bool added = done && step.command == command_code::add;
    const bool removed = done && step.command == command_code::remove;
    const interactive::list_insertion& made = step.stored;
    const bool walked = added && made.walked;
    const std::vector<const list_node*> nodes = list_nodes(view.structure);
    const std::string caption =
        step_caption(view.number, view.key, step, linked_outcome(view, names));
    const std::string item = std::to_string(step.item);

    // Where the new node stands, and the node its walk stopped at (none: the end).
    std::size_t new_at = nodes.size();
    for (std::size_t k = 0; added && k < nodes.size(); ++k) {
        if (nodes[k] == made.node) {
            new_at = k;
        }
    }
    const bool ran_off = walked && made.node->next == nullptr;
    const auto id_of = [&](const list_node* node) -> end_point {
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            if (nodes[k] == node) {
                return {node_id(k), "value"};
            }
        }
        return {"end"};
    };

    dot_graph graph(layout::across, caption);
    graph.bare_text("head", names.head);
    graph.bare_text("end", ran_off ? "none\nthe walk ends here" : "none");
    std::string words = "The " + std::string(names.structure) + " after " + caption_head(caption) +
                        ". From " + names.head + ": ";
    std::string compared;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const std::string value = std::to_string(nodes[k]->value);
        ink fill = ink::plain;
        std::string comparison;
        if (added && k == new_at) {
            fill = ink::marked;
        } else if (walked && (k < made.passed || k == new_at + 1)) {
            const bool passed = k < made.passed;
            fill = passed ? ink::first_list : ink::second_list;
            comparison = walk_comparison(nodes[k]->value, passed, step.item);
            compared += compared.empty() ? "" : ", ";
            compared += passed ? value + " (greater: passed)" : value + " (less or equal: stopped)";
        }
        pictures.use(fill);
        node_table(graph, node_id(k), nodes[k]->value, fill, comparison);
        words += value + ", ";
    }
    words += "then none.";

    // The links from the head and along next; the ones this step set are marked.
    std::string set_words;
    const auto link = [&](const end_point& from, const end_point& to, bool set,
                          const std::string& from_name) {
        graph.edge(from, to, {.kind = "next", .colour = set ? ink::marked : ink::plain});
        if (set) {
            pictures.use(ink::marked, true);
            set_words += (set_words.empty() ? "" : " and ") + from_name;
        }
    };
    const bool head_set = (added && made.after == nullptr) || removed;
    link({"head"}, nodes.empty() ? end_point{"end"} : end_point{node_id(0), "value"}, head_set,
         names.head);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const bool set = added && (k == new_at || nodes[k] == made.after);
        link({node_id(k), "next"},
             k + 1 < nodes.size() ? end_point{node_id(k + 1), "value"} : end_point{"end"}, set,
             numbered("the next of ", nodes[k]->value));
    }

    // Where a link the step set pointed before, dashed: the link into the new node
    // pointed at the node the walk stopped at; the head, after a remove, at the node
    // released, drawn where it stood.
    const auto was = [&](const end_point& from, const end_point& to, bool shapes_layout) {
        graph.edge(from, to,
                   {.kind = "was_next",
                    .colour = ink::faded,
                    .dashed = true,
                    .shapes_layout = shapes_layout});
        pictures.use(ink::faded, true);
    };
    std::string before_words;
    if (added && !view.before.empty()) {
        const end_point from =
            made.after == nullptr ? end_point{"head"} : end_point{id_of(made.after).node, "next"};
        const end_point to = id_of(made.node->next);
        was(from, to, false);
        before_words = " Before, the link from " +
                       (made.after == nullptr ? std::string(names.head)
                                              : numbered("the next of ", made.after->value)) +
                       " pointed at " +
                       (made.node->next == nullptr ? std::string("none")
                                                   : std::to_string(made.node->next->value)) +
                       ".";
    }
    if (removed) {
        graph.table("gone", {{{item, "value", ink::faded}, {"next", "next", ink::faded}}});
        pictures.use(ink::faded);
        was({"head"}, {"gone", "value"}, true);
        was({"gone", "next"}, nodes.empty() ? end_point{"end"} : end_point{node_id(0), "value"},
            true);
        before_words = " The node " + item + ", faded, was released; " + names.head +
                       " pointed at it before and now points where its next pointed.";
    }

    if (walked) {
        words += " The walk compared " + item + " with " +
                 (compared.empty() ? std::string("no node") : compared) +
                 (ran_off ? " and ran off the end" : "") + ".";
    }
    if (added) {
        words += " The new node " + item + " is marked.";
    }
    if (!set_words.empty()) {
        words += " Set: " + set_words + ".";
    }
    words += before_words;
    return graph.finish(words);
}

// The questions before an add: where its walk puts the new node and why there, or, for
// a push, where the new node's next points and why a push sets only two links.
void ask_add(const step_view<linked_list, values>& view, const linked_names& names,
             question_list& asked) {
    const values& before = view.before;
    const interactive::list_insertion& made = view.step.stored;
    const std::size_t count = before.size();
    const int nodes = static_cast<int>(count);
    const std::string item = std::to_string(view.step.item);
    const std::string head = names.head;
    const std::size_t after = view.shown;
    const std::string lead = "The next key is a, and " + item + " is typed. ";
    if (!made.walked) {
        std::vector<std::string> tops;
        for (std::size_t k = 0; k < count; ++k) {
            tops.push_back(node_name(before, k));
        }
        tops.emplace_back("none");
        const std::string top = node_name(before, 0);
        if (tops.size() <= most_choices) {
            asked.choice(
                {"push_link", nodes, after, lead + "Where does the next of the new node point?",
                 "A push sets the next of the new node to what " + head + " points at, " + top +
                     ", then points " + head + " at the new node; no other link changes."},
                std::move(tops), top);
        }
        const std::string below = count == 1 ? top + " keeps its link"
                                             : numbered("the ", count) + " nodes below keep theirs";
        asked.right_first(
            {"push_why", nodes, after,
             "The push of " + item + " sets only two links, however many nodes the " +
                 names.structure + " holds. Why?",
             "The next of " + item + " is set to " + top + ", the old top, and " + head + " to " +
                 item + "; " + below + ", and none of them is visited."},
            true,
            {"the new node goes on top: only its own next and " + head +
                 " are set, and no node below is visited",
             "a push walks to the bottom and links the new node there",
             "a push keeps the nodes in order of value"});
        return;
    }

    const std::size_t passed = made.passed;
    const bool stopped = passed < count;
    const std::string rule = "the first node whose value is less than or equal to " + item;
    const std::string passes =
        passed == 0 ? std::string("The walk passes no node")
                    : "The walk passes " + names_text(before, 0, passed) +
                          (passed == 1 ? ", greater than " : ", each greater than ") + item;
    std::string explanation;
    if (!stopped) {
        explanation = "Every node (" + names_text(before, 0, count) +
                      ") holds a value greater than " + item +
                      ": the walk runs off the end, and the new node goes last, after " +
                      node_name(before, count - 1) + ".";
    } else if (passed == 0) {
        explanation = "The first node, " + node_name(before, 0) +
                      ", already holds a value less than or equal to " + item +
                      ": the walk stops at once and the new node goes first, where " + head +
                      " points.";
    } else {
        explanation = passes + ", and stops at " + node_name(before, passed) + ", " + rule +
                      ": the new node goes in front of it, after " + node_name(before, passed - 1) +
                      ".";
    }
    std::vector<std::string> places{"first, in front of " + node_name(before, 0)};
    for (std::size_t k = 0; k < count; ++k) {
        places.push_back("after " + node_name(before, k));
    }
    if (places.size() <= most_choices) {
        std::string answer = places[passed];
        asked.choice({"place", nodes + (stopped && passed > 0 ? 10 : 0), after,
                      lead + "Where does the new node go?", explanation},
                     std::move(places), std::move(answer));
    }
    if (!stopped) {
        asked.right_first({"end_why", static_cast<int>(passed), after,
                           "The next add puts " + item + " last, after " +
                               node_name(before, count - 1) + ". Why?",
                           explanation},
                          true,
                          {"no node holds a value less than or equal to " + item +
                               ", so the walk runs off the end",
                           "the newest number always goes last",
                           "the walk stops at the first node whose value is greater than " + item});
        return;
    }
    const std::string stop = node_name(before, passed);
    if (before[passed] == view.step.item) {
        asked.right_first(
            {"stop_why", 20 + static_cast<int>(passed), after,
             "The next add puts the new " + item + " in front of the " + item +
                 " already stored, not behind it. Why?",
             passes + "; it stops at " + rule + ", and an equal value is one: the new " + item +
                 " goes in front of every " + item + " already stored."},
            true,
            {"the walk stops at " + rule + ", and the stored " + item + " is one",
             "equal values are kept in the order they came", "a new node always goes first"});
    } else {
        asked.right_first(
            {"stop_why", 10 + static_cast<int>(passed), after,
             "The walk of the next add, of " + item + ", stops at " + stop +
                 " and puts the new node in front of it. Why there?",
             passes + "; " + stop + " is " + rule + ", so the walk stops there."},
            true,
            {stop + " is " + rule, stop + " is the first node whose value is greater than " + item,
             "the walk stops halfway along the list"});
    }
}

// The questions before a step of a linked program, but for an invert's, which its
// drawing asks.
void ask_linked(const step_view<linked_list, values>& view, const linked_names& names,
                const char* empty_message, question_list& asked) {
    const command_step<linked_list>& step = view.step;
    const bool done = step.outcome == command_outcome::done;
    const values& before = view.before;
    const std::string head = names.head;
    switch (step.command) {
    case command_code::add:
        if (done && !before.empty()) {
            ask_add(view, names, asked);
        }
        break;
    case command_code::show:
        ask_show(asked, view.shown, before,
                 " after Content:", "The show goes from " + head + " along next: ");
        break;
    case command_code::remove:
        if (!done) {
            ask_empty(asked, view.shown, names.structure, empty_message);
            break;
        }
        asked.number({"remove", 1, view.shown, "The next key is r. Which number does it remove?",
                      "r always takes the node " + head + " points at, " + node_name(before, 0) +
                          "; " + head + " then points at " +
                          (before.size() > 1 ? node_name(before, 1) : std::string("none")) + "."},
                     std::to_string(step.item));
        if (before.size() >= 2 && std::string_view(names.structure) == "stack") {
            const std::string item = std::to_string(step.item);
            asked.right_first(
                {"pop_why", 0, view.shown,
                 "The next key, r, takes " + item + ", not " +
                     node_name(before, before.size() - 1) + ", which came first. Why?",
                 "Each push puts its node on top, so " + head +
                     " points at the node pushed last, " + item + "; r takes the node " + head +
                     " points at."},
                true,
                {head + " points at the node pushed last, and r takes the node " + head +
                     " points at",
                 "r takes the smallest number", "r takes the number typed first"});
        }
        break;
    case command_code::invert:
    case command_code::quit:
    case command_code::no_command:
        break;
    }
}

// One picture of the invert at node `k` of `visited` (from 1; visited.size() + 1 for
// the head moved at the end), the nodes where they stood before it, n1 the first.
picture draw_turn(const std::vector<const list_node*>& visited, std::size_t k, int number, char key,
                  const linked_names& names, session_pictures& pictures) {
    const std::size_t count = visited.size();
    const bool moved_head = k > count;
    const auto value_of = [&](std::size_t j) {
        return std::to_string(visited[j - 1]->value);
    };
    const auto node = [&](std::size_t j) -> end_point {
        return j == 0      ? end_point{"none_back"}
               : j > count ? end_point{"end"}
                           : end_point{node_id(j - 1), "value"};
    };
    std::string caption = numbered("step ", number) + " (" + key_text(key) + "): ";
    if (moved_head) {
        caption += std::string(names.head) + " to " + value_of(count) +
                   ", the last node visited: " + names.structure + " reversed";
    } else {
        caption += numbered("node ", k) + numbered(" of ", count) + ", " + value_of(k) +
                   ": its next now " + (k == 1 ? std::string("none") : value_of(k - 1));
    }
    dot_graph graph(layout::across, caption);
    graph.bare_text("head", names.head);
    graph.bare_text("none_back", "none");
    graph.bare_text("end", "none");
    for (std::size_t j = 1; j <= count; ++j) {
        node_table(graph, node_id(j - 1), visited[j - 1]->value, ink::plain);
    }
    // The head keeps the first node until the walk has ended.
    const bool head_changed = moved_head && count >= 2;
    graph.edge({"head"}, moved_head ? node(count) : node(1),
               {.kind = "next",
                .colour = head_changed ? ink::marked : ink::plain,
                .shapes_layout = !moved_head});
    if (head_changed) {
        pictures.use(ink::marked, true);
        graph.edge(
            {"head"}, node(1),
            {.kind = "was_next", .colour = ink::faded, .dashed = true, .shapes_layout = false});
        pictures.use(ink::faded, true);
    }
    // The nodes up to the current one point back; the rest still point on. The link
    // turned at this node is marked unless it pointed at none before as after (a list
    // of one), and the link it replaced is drawn dashed.
    const bool turned_changed = !moved_head && count >= 2;
    for (std::size_t j = 1; j <= count; ++j) {
        const end_point from{node_id(j - 1), "next"};
        if (j <= k) {
            const bool just_turned = j == k && turned_changed;
            graph.edge(from, node(j - 1),
                       {.kind = "next",
                        .colour = just_turned ? ink::marked : ink::plain,
                        .shapes_layout = false,
                        .points_back = true});
            if (just_turned) {
                pictures.use(ink::marked, true);
                graph.edge(from, node(j + 1),
                           {.kind = "was_next",
                            .colour = ink::faded,
                            .dashed = true,
                            .shapes_layout = false});
                pictures.use(ink::faded, true);
            }
            // Holds the nodes in the order they stood.
            graph.edge(from, node(j + 1), {.kind = "order", .shown = false});
        } else {
            graph.edge(from, node(j + 1), {.kind = "next"});
        }
    }
    // behind, current and ahead, each beside the node it points at.
    const std::size_t behind = moved_head ? count : k - 1;
    const std::size_t current = moved_head ? count + 1 : k;
    std::vector<std::pair<std::string, std::size_t>> pointers{{"behind", behind},
                                                              {"current", current}};
    if (!moved_head) {
        pointers.emplace_back("ahead", k + 1);
    }
    std::map<std::size_t, std::vector<std::string>> ranks;
    ranks[0].push_back("head");
    ranks[0].push_back("none_back");
    for (const auto& [name, at] : pointers) {
        graph.bare_text(name, name);
        // At the node as a whole: an edge into a port of a node on its own rank is laid
        // out a little differently from one run of Graphviz to the next.
        graph.edge({name}, {node(at).node}, {.kind = "pointer"});
        ranks[at].push_back(name);
    }
    for (auto& [at, ids] : ranks) {
        ids.push_back(node(at).node);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        graph.same_rank(ids);
    }

    const auto name_of = [&](std::size_t j) {
        return j == 0 || j > count ? std::string("none") : value_of(j);
    };
    std::string words = "The invert of the " + std::string(names.structure) + ", " +
                        caption_head(caption) + ", the nodes where they stood before it. ";
    if (moved_head) {
        words += "Every next now points back; current is none, so the walk has ended, and " +
                 std::string(names.head) + " is set to behind, " + name_of(count) + ". From " +
                 names.head + ": ";
        for (std::size_t j = count; j >= 1; --j) {
            words += value_of(j) + ", ";
        }
        words += "then none.";
    } else {
        words += "behind: " + name_of(k - 1) + ", current: " + name_of(k) +
                 ", ahead: " + name_of(k + 1) + ". The walk took ahead, the next of " +
                 value_of(k) + ", first, then pointed the next of " + value_of(k) +
                 " back at behind" +
                 (turned_changed ? " (marked; dashed where it pointed before)" : "") + ". " +
                 (k + 1 <= count ? "The nodes from ahead on still point on."
                                 : "Every next now points back.");
    }
    return graph.finish(words);
}

// The question before the invert turns node `k` (from 2) of `before`, asked after the
// picture of node k - 1: where the next of node k points then. `targets` are the
// choices: none and each node.
void ask_turn(question_list& asked, const values& before, std::size_t k, std::size_t after,
              const std::vector<std::string>& targets) {
    const std::string current = node_name(before, k - 1);
    const std::string behind = node_name(before, k - 2);
    const std::string ahead = k < before.size() ? node_name(before, k) : std::string("none");
    asked.choice(
        {"invert_link", k < before.size() ? 1 : 0, after,
         "At the next step of the invert, current is " + current +
             ". Where does its next point after that step?",
         "behind is " + behind + ", the node visited just before: the next of " + current +
             " is pointed back at it, and ahead keeps " + ahead + ", where the walk goes on."},
        targets, behind);
}

// The invert, step by step: a picture for each node its walk turned round, then one for
// the head it moved; questions of the links and why ahead is taken first. The walk
// visited the nodes in the order they stood before it, which is the list as the invert
// left it, read from its end: each node's next is now the node that was behind it.
std::vector<picture> draw_inversion(const step_view<linked_list, values>& view,
                                    const linked_names& names, session_pictures& pictures,
                                    question_list& asked) {
    std::vector<const list_node*> visited = list_nodes(view.structure);
    std::reverse(visited.begin(), visited.end());
    const std::size_t count = view.step.inverted.nodes;
    if (count == 0 || visited.size() != count) {
        return {draw_list(view, names, pictures)};
    }
    std::vector<picture> drawn;
    for (std::size_t k = 1; k <= count + 1; ++k) {
        drawn.push_back(draw_turn(visited, k, view.number + static_cast<int>(k) - 1, view.key,
                                  names, pictures));
    }
    if (!view.askable) {
        return drawn;
    }
    const values& before = view.before;  // the nodes in the order the walk visits them
    std::vector<std::string> targets{"none"};
    for (std::size_t j = 0; j < count; ++j) {
        targets.push_back(node_name(before, j));
    }
    const std::string head = names.head;
    if (count >= 2) {
        const std::string first = node_name(before, 0);
        const std::string second = node_name(before, 1);
        asked.right_first(
            {"invert_why", static_cast<int>(count), view.shown,
             "At its first node the invert takes ahead, the next of " + first +
                 ", before it turns the next of " + first + " round. Why?",
             "At the first node ahead holds " + second + ". The next of " + first +
                 " is then pointed back at behind, none, and no link from " + first + " leads to " +
                 second + " any more: the walk goes on from ahead."},
            true,
            {"once the next of " + first + " points back, ahead is the only link left to " +
                 second + " and the rest of the " + names.structure,
             "ahead counts the nodes for the show",
             head + " must point at ahead when the walk ends"});
    }
    if (targets.size() > most_choices) {
        return drawn;
    }
    for (std::size_t k = 2; k <= count; ++k) {
        ask_turn(asked, before, k, view.shown + k - 1, targets);
    }
    const std::string last = node_name(before, count - 1);
    asked.choice({"invert_head", 0, view.shown + count,
                  "The walk has turned every link round. Where does " + head + " point now?",
                  "When current runs off the end, behind holds the last node visited, " + last +
                      ", and " + head + " is pointed at it."},
                 {targets.begin() + 1, targets.end()}, last);
    return drawn;
}

// --- array_stack -----------------------------------------------------------------

// What a question of array_stack needs of the stack before a step.
struct stack_before {
    std::array<std::int16_t, static_cast<std::size_t>(stack_capacity) + 1> slots;
    std::int16_t count;
    values shown;  // the items from the top down
};

values stack_values(const array_stack& stack) {
    values shown;
    const auto places = stack.slots();
    for (std::int16_t place = stack.count(); place >= 1; --place) {
        shown.push_back(places[static_cast<std::size_t>(place)]);
    }
    return shown;
}

stack_before stack_snapshot(const array_stack& stack) {
    stack_before taken{{}, stack.count(), stack_values(stack)};
    std::copy(stack.slots().begin(), stack.slots().end(), taken.slots.begin());
    return taken;
}

// The questions before a step of array_stack. `highest` is the highest place any push
// of the run has filled before this step.
void ask_array(const step_view<array_stack, stack_before>& view, std::int16_t highest,
               question_list& asked) {
    const interactive_program<array_stack>& program = interactive::array_stack_program;
    const command_step<array_stack>& step = view.step;
    const bool done = step.outcome == command_outcome::done;
    const stack_before& before = view.before;
    const std::string item = std::to_string(step.item);
    const std::string count = std::to_string(before.count);
    const std::string lower = std::to_string(before.count - 1);
    const std::string lead = "The next key is a, and " + item + " is typed. ";
    switch (step.command) {
    case command_code::add:
        if (step.outcome == command_outcome::not_stored) {
            const std::string full = message_words(program.not_stored_message);
            asked.right_first(
                {"full", 1, view.shown, "The stack holds seven items. " + lead + "What happens?",
                 "stack_count is 7, the capacity: the number is read, the program "
                 "answers " +
                     full + " and stores nothing; stack_count stays 7."},
                false,
                {"it answers " + full + ": " + item + " is read and dropped",
                 item + " goes into place 8",
                 item + " takes the place of " + std::to_string(before.shown.front()) + " on top"});
        } else if (done) {
            const std::int16_t slot = step.stored.slot;
            const bool over = slot <= highest;
            const std::string place = std::to_string(slot);
            const std::string kept = over ? numbered(", writing over the ",
                                                     before.slots[static_cast<std::size_t>(slot)]) +
                                                " it kept from before"
                                          : std::string();
            asked.number({"slot", (over ? 10 : 0) + before.count, view.shown,
                          lead + "Into which place does it go?",
                          "stack_count is " + count + ": the push adds 1 to it and stores " + item +
                              " in place " + place + kept + "."},
                         place);
        }
        break;
    case command_code::show:
        ask_show(asked, view.shown, before.shown, "",
                 "The show goes from place stack_count, " + count + ", down to place 1: ");
        break;
    case command_code::remove:
        if (!done) {
            ask_empty(asked, view.shown, "stack", program.keys->empty_message);
            break;
        }
        asked.number({"remove", 1, view.shown, "The next key is r. Which number does it remove?",
                      "r takes the item in place stack_count, " + count + ": " + item +
                          ", the one pushed last; stack_count then drops to " + lower + "."},
                     item);
        asked.right_first(
            {"left_why", before.count, view.shown,
             "After the next r, place " + count + " still holds " + item + ". Why is " + item +
                 " no longer on the stack?",
             "The pop reads " + item + " from place " + count +
                 ", the place stack_count names, and takes 1 from stack_count; "
                 "place " +
                 count + " keeps " + item + " until a push writes over it."},
            true,
            {"the stack is places 1 to stack_count, and the pop lowers stack_count "
             "to " +
                 lower,
             "the pop moves " + item + " to place 0", "place " + count + " is marked empty"});
        break;
    case command_code::invert:
    case command_code::quit:
    case command_code::no_command:
        break;
    }
}

}  // namespace

program_pictures draw_linked_session(const interactive_program<linked_list>& program,
                                     const linked_names& names, const session_input& session,
                                     std::span<const example_session> examples) {
    session_pictures pictures;
    const auto draw = [&](const step_view<linked_list, values>& view,
                          question_list& asked) -> std::vector<picture> {
        if (view.step.command == command_code::invert &&
            view.step.outcome == command_outcome::done) {
            return draw_inversion(view, names, pictures, asked);
        }
        if (view.askable) {
            ask_linked(view, names, program.keys->empty_message, asked);
        }
        return {draw_list(view, names, pictures)};
    };
    draw_runs(session, examples, pictures, [&](std::string_view keys, std::string_view lines) {
        return draw_run(program, keys, lines, pictures, list_values, draw);
    });
    add_legend(pictures, ink::marked, false, "the node this step added");
    add_legend(pictures, ink::first_list, false,
               "a node the walk passed: its value is greater than the new one");
    add_legend(pictures, ink::second_list, false,
               "where the walk stopped: the first node whose value is less than or equal to "
               "the new one");
    add_legend(pictures, ink::faded, false, "the node this step removed and released");
    add_legend(pictures, ink::marked, true, "a link this step set");
    add_legend(pictures, ink::faded, true, "where a link this step set pointed before");
    return pictures.result;
}

program_pictures draw_array_stack_session(const session_input& session,
                                          std::span<const example_session> examples) {
    session_pictures pictures;
    std::int16_t highest = 0;
    const auto draw = [&](const step_view<array_stack, stack_before>& view,
                          question_list& asked) -> std::vector<picture> {
        if (view.askable) {
            ask_array(view, highest, asked);
        }
        const array_stack& stack = view.structure;
        const command_step<array_stack>& step = view.step;
        const std::int16_t count = stack.count();
        const bool done = step.outcome == command_outcome::done;
        // A push fills one place; a push or a pop moves the count.
        const std::int16_t pushed =
            done && step.command == command_code::add ? step.stored.slot : std::int16_t{0};
        highest = std::max(highest, pushed);
        const bool moved =
            done && (step.command == command_code::add || step.command == command_code::remove);
        std::string outcome;
        if (step.outcome == command_outcome::not_stored) {
            outcome = numbered(": stack full, ", step.item) + " dropped";
        } else if (pushed > 0) {
            outcome = numbered(": place ", pushed) + numbered(", stack_count ", count);
        } else if (moved) {
            outcome = numbered(": stack_count ", count) + numbered(", place ", view.before.count) +
                      numbered(" keeps ", step.item);
        } else if (step.command == command_code::show) {
            outcome = "shown: " + values_text(stack_values(stack));
        }
        const std::string caption = step_caption(view.number, view.key, step, outcome);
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
            items.push_back({std::to_string(places[static_cast<std::size_t>(place)]), "", fill});
        }
        graph.table("places", {numbers, items});
        graph.bare_text("count", numbered("stack_count = ", count));
        if (count > 0) {
            graph.edge({"count"}, {"places", numbered("p", count)},
                       {.kind = "top", .colour = moved ? ink::marked : ink::plain, .label = "top"});
            if (moved) {
                pictures.use(ink::marked, true);
            }
        }
        // Where top pointed before the count moved.
        const std::int16_t was = view.before.count;
        std::string was_words;
        if (moved && was > 0) {
            graph.edge({"count"}, {"places", numbered("p", was)},
                       {.kind = "top_before",
                        .colour = ink::faded,
                        .dashed = true,
                        .label = "top before"});
            pictures.use(ink::faded, true);
            was_words = numbered(" Before this step top pointed at place ", was) + ".";
        }
        return {graph.finish(
            "The stack after " + caption_head(caption) + ". From the top: " +
            values_text(stack_values(stack), ", ") + numbered("; stack_count = ", count) +
            numbered(" of ", stack_capacity) + " places." + marked_words +
            (moved ? numbered(" stack_count moved from ", was) + numbered(" to ", count) + "."
                   : "") +
            was_words)};
    };
    draw_runs(session, examples, pictures, [&](std::string_view keys, std::string_view lines) {
        highest = 0;
        return draw_run(interactive::array_stack_program, keys, lines, pictures, stack_snapshot,
                        draw);
    });
    add_legend(pictures, ink::marked, false, "the place this step pushed the new item into");
    add_legend(pictures, ink::faded, false,
               "a place above stack_count: off the stack, it keeps what it last held");
    add_legend(pictures, ink::marked, true, "top, when this step moved stack_count");
    add_legend(pictures, ink::faded, true, "where top pointed before this step moved it");
    return pictures.result;
}

}  // namespace pictures
