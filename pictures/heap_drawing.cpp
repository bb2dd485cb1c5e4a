#include "pictures/heap_drawing.hpp"

#include "letter_heap/heap_trace.hpp"
#include "program_entry/report.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pictures {

namespace {

using letter_heap::heap_comparison;
using letter_heap::heap_comparisons;
using letter_heap::heap_path;

constexpr const char* less_or_equal = "\xE2\x89\xA4";
constexpr const char* greater_or_equal = "\xE2\x89\xA5";

std::string position_id(std::size_t k) {
    return numbered("p", k);
}

std::string letter_text(char letter) {
    return std::string(1, letter);
}

// "a < c": two letters and a relation between them.
std::string related(char left, const char* relation, char right) {
    std::string text = letter_text(left);
    text += ' ';
    text += relation;
    text += ' ';
    text += right;
    return text;
}

// What a sink's comparison made of the two children: "c = c, the left child", "b < c,
// the smaller child" or "c, the only child".
std::string children_compared(const heap_comparison& compared) {
    if (compared.other_child == 0) {
        return letter_text(compared.against_letter) + ", the only child";
    }
    if (compared.against_letter == compared.other_letter) {
        return related(compared.against_letter, "=", compared.other_letter) + ", the left child";
    }
    return related(compared.against_letter, "<", compared.other_letter) + ", the smaller child";
}

// What came of one comparison: "a < c: a up" or "c ≥ c: c stays" while rising, "d > c: d
// down" or "d ≤ e: d stays" while sinking.
std::string verdict(const heap_comparison& compared, bool rising) {
    std::string text;
    if (rising) {
        text = related(compared.letter, compared.exchanged ? "<" : greater_or_equal,
                       compared.against_letter);
    } else {
        text = related(compared.letter, compared.exchanged ? ">" : less_or_equal,
                       compared.against_letter);
    }
    text += ": ";
    text += compared.letter;
    text += compared.exchanged ? (rising ? " up" : " down") : " stays";
    return text;
}

// The label of comparison `number` of a sift: the number, then, while sinking, the
// children's comparison on a line of its own, then the verdict.
std::string comparison_label(const heap_comparison& compared, std::size_t number, bool rising) {
    std::string label = std::to_string(number) + ": ";
    if (!rising) {
        label += children_compared(compared) + "\n";
    }
    return label + verdict(compared, rising);
}

// A sift's comparisons in words, and what ended it: "a < d: a up; a < c: a up; it is
// at the top", or "at position 1 the smaller child is e (e < o), and r > e: r down;
// ...; position 4 has no child".
std::string sift_in_words(const heap_comparisons& compared, const heap_path& way, bool rising) {
    std::string words;
    for (const heap_comparison& each : compared) {
        if (!words.empty()) {
            words += "; ";
        }
        if (!rising) {
            words += "at position " + std::to_string(each.at);
            if (each.other_child == 0) {
                words += " the only child is " + letter_text(each.against_letter);
            } else if (each.against_letter == each.other_letter) {
                words += " the children are equal (" +
                         related(each.against_letter, "=", each.other_letter) +
                         ") and the left one is taken";
            } else {
                words += " the smaller child is " + letter_text(each.against_letter) + " (" +
                         related(each.against_letter, "<", each.other_letter) + ")";
            }
            words += ", and ";
        }
        words += verdict(each, rising);
    }
    const bool stopped = !compared.empty() && !compared.back().exchanged;
    if (!stopped && !way.empty()) {
        if (!words.empty()) {
            words += "; ";
        }
        words += rising ? "it is at the top"
                        : "position " + std::to_string(way.back()) + " has no child";
    }
    return words;
}

// The two positions a comparison looked at, parent first.
std::pair<std::size_t, std::size_t> link_of(const heap_comparison& compared) {
    return std::minmax(compared.at, compared.against);
}

// What one picture shows: the heap after the step, and what the step did to it.
struct heap_view {
    std::string caption;
    std::span<const char> heap;  // positions 0 to the size; position 0 unused
    const heap_path& way;        // the positions the placed letter passed
    const heap_comparisons& compared;
    bool rising;
    std::size_t moved_from;    // the position the last letter left for the top; 0: none
    const std::string* taken;  // the letters taken out so far; null on an insertion
    std::string_view data;     // the Data file's contents, shown when not empty
    std::string_view line;     // the step's trace line, shown with the data
};

// The trace line in what a step printed: without the line ends around it.
std::string_view line_of(std::string_view printed) {
    const std::size_t first = printed.find_first_not_of('\n');
    if (first == std::string_view::npos) {
        return {};
    }
    return printed.substr(first, printed.find_last_not_of('\n') + 1 - first);
}

// " to 3, then to 6": the positions after the first of `way`.
std::string way_in_words(const heap_path& way) {
    std::string words;
    for (std::size_t k = 1; k < way.size(); ++k) {
        words += k == 1 ? " to " : ", then to ";
        words += std::to_string(way[k]);
    }
    return words;
}

// The note beside the top: the heap order on an insertion; on a removal, why the
// letter taken out was the smallest left, and which letter comes out next.
std::string note_of(const heap_view& view, std::size_t size) {
    if (view.taken == nullptr) {
        return std::string("heap order: each parent ") + less_or_equal + " its children\n(the " +
               less_or_equal + " on every link)";
    }
    const char out = view.taken->back();
    if (size == 0) {
        return letter_text(out) + " was the last letter left;\nthe heap is empty";
    }
    return letter_text(out) + " was the smallest left: it stood at the top,\nand each parent " +
           less_or_equal + " its children, so no letter\nbelow the top is less. Next out: " +
           letter_text(view.heap[1]) + ",\nnow at the top";
}

picture draw_heap(const heap_view& view) {
    const std::size_t size = view.heap.size() - 1;
    const std::size_t placed = view.way.empty() ? 0 : view.way.back();
    const auto on_way = [&](std::size_t k) {
        return std::find(view.way.begin(), view.way.end(), k) != view.way.end();
    };
    const auto fill_of = [&](std::size_t k) {
        return k == placed ? ink::marked : on_way(k) ? ink::first_list : ink::plain;
    };
    // The comparison that looked along the link from `parent` to `child`, if any.
    const auto compared_along = [&](std::size_t parent, std::size_t child) -> std::size_t {
        for (std::size_t k = 0; k < view.compared.size(); ++k) {
            if (link_of(view.compared[k]) == std::pair(parent, child)) {
                return k + 1;
            }
        }
        return 0;
    };

    dot_graph graph(layout::down, view.caption);
    std::string words = view.caption + ".";
    if (!view.data.empty()) {
        graph.bare_text("data", "CHARACTS.DAT holds: " + std::string(view.data));
        graph.bare_text("line", "the step prints: " + std::string(view.line));
        graph.edge({"data"}, {"line"}, {.shown = false});
        graph.edge({"line"}, {"array"}, {.shown = false});
        words += " CHARACTS.DAT holds " + std::string(view.data) + "; the step prints \"" +
                 std::string(view.line) + "\".";
    }
    table_row positions{{"position"}};
    table_row letters{{"letter"}};
    words += size > 0 ? " The heap, positions 1 to " + std::to_string(size) + ":"
                      : " The heap is empty.";
    for (std::size_t k = 1; k <= size; ++k) {
        positions.push_back({std::to_string(k)});
        letters.push_back({letter_text(view.heap[k]), "", fill_of(k)});
        words += " ";
        words += view.heap[k];
        words += k == size ? "." : "";
    }
    if (size == 0) {
        positions.push_back({"none"});
        letters.push_back({"empty", "", ink::faded});
    }
    graph.table("array", {positions, letters});
    const std::string note = note_of(view, size);
    // The note stands between the array and the top of the tree, and on a removal points
    // down at the letter that comes out next.
    graph.bare_text("note", note);
    graph.edge({"array"}, {"note"}, {.shown = false});
    if (size > 0) {
        graph.edge(
            {"note"}, {position_id(1)},
            view.taken != nullptr ? edge_look{.kind = "next_out"} : edge_look{.shown = false});
    }
    for (std::size_t k = 1; k <= size; ++k) {
        graph.box(position_id(k), letter_text(view.heap[k]) + "\n" + std::to_string(k), fill_of(k));
        if (k == 1) {
            continue;
        }
        const std::size_t number = compared_along(k / 2, k);
        if (number == 0) {
            graph.edge({position_id(k / 2)}, {position_id(k)},
                       {.kind = "child", .label = less_or_equal});
        } else if (view.compared[number - 1].exchanged) {
            // The letter went along this link: its arrow stands for the link.
            graph.edge({position_id(k / 2)}, {position_id(k)}, {.kind = "child", .shown = false});
        } else {
            // The comparison that stopped the letter: the link keeps the order it checked.
            graph.edge({position_id(k / 2)}, {position_id(k)},
                       {.kind = "child stop",
                        .colour = ink::second_list,
                        .label = comparison_label(view.compared[number - 1], number, view.rising)});
        }
    }
    for (std::size_t k = 0; k < view.compared.size() && view.compared[k].exchanged; ++k) {
        graph.edge({position_id(view.compared[k].at)}, {position_id(view.compared[k].against)},
                   {.kind = view.rising ? "rise" : "sink",
                    .colour = ink::marked,
                    .label = comparison_label(view.compared[k], k + 1, view.rising),
                    .shapes_layout = false});
    }
    if (!view.way.empty()) {
        words += " Compared: " + sift_in_words(view.compared, view.way, view.rising) + ".";
    }
    std::string lowest = size > 0 ? position_id(size) : "note";
    if (view.moved_from > 0) {
        graph.box("left",
                  letter_text(view.heap[placed]) + "\nwas " + std::to_string(view.moved_from),
                  ink::faded);
        graph.edge({position_id(view.moved_from / 2)}, {"left"},
                   {.kind = "left", .colour = ink::faded, .dashed = true});
        lowest = "left";
        words += " Position " + std::to_string(view.moved_from) + " is no longer in the heap.";
    }
    if (view.taken != nullptr) {
        table_row row{{"taken out"}};
        for (std::size_t k = 0; k < view.taken->size(); ++k) {
            row.push_back({letter_text((*view.taken)[k]), "",
                           k + 1 == view.taken->size() ? ink::marked : ink::plain});
        }
        graph.table("taken", {row});
        graph.edge({lowest}, {"taken"}, {.shown = false});
        words += " Taken out so far:";
        for (const char letter : *view.taken) {
            words += " ";
            words += letter;
        }
        words += ".";
    }
    std::string note_words = note;
    std::replace(note_words.begin(), note_words.end(), '\n', ' ');
    words += " " + note_words + ".";
    return graph.finish(words);
}

// The caption of an insertion's picture, which inserted the run's letter `count`.
std::string inserted_caption(std::string_view run, std::size_t count,
                             const letter_heap::heap_insertion& inserted) {
    const heap_path& rise = inserted.rise;
    std::string caption = std::string(run) + ", letter " + std::to_string(count) + ": inserted " +
                          letter_text(inserted.letter) + " at position " +
                          std::to_string(rise.front());
    caption += rise.size() > 1 ? ", rose" + way_in_words(rise) : ", no exchange";
    return caption;
}

// The caption of the run's removal `count`, with `heap` as the removal left it.
std::string removed_caption(std::string_view run, std::size_t count,
                            const letter_heap::heap_removal& removed, std::span<const char> heap) {
    std::string caption = std::string(run) + ", removal " + std::to_string(count) + ": removed " +
                          letter_text(removed.letter);
    if (removed.sink.empty()) {
        caption += "; the heap is empty";
    } else {
        caption += "; " + letter_text(heap[removed.sink.back()]) + " moved from " +
                   std::to_string(removed.moved_from) + " to the top";
        caption +=
            removed.sink.size() > 1 ? ", sank" + way_in_words(removed.sink) : ", no exchange";
    }
    return caption;
}

// What one picture's step did, kept for the questions: each question is asked at the
// picture before a step and answered from that step's record.
struct drawn_step {
    bool insertion = false;
    char letter = 0;        // the letter inserted, or taken out
    char placed = 0;        // the letter the step placed: the one inserted, or moved up
    std::size_t start = 0;  // where the placed letter stood first: the end, or the top
    std::size_t moved_from = 0;
    heap_path way;
    heap_comparisons compared;
    std::string heap;  // after the step, position 1 first
};

// The letters at `positions` of `heap` (position 1 first) that it has, each once, in
// the order of their codes: the letters the learner picks among.
std::vector<std::string> letters_to_pick(const std::string& heap,
                                         std::initializer_list<std::size_t> positions) {
    std::set<char> letters;
    for (const std::size_t k : positions) {
        if (k >= 1 && k <= heap.size()) {
            letters.insert(heap[k - 1]);
        }
    }
    std::vector<std::string> choices;
    choices.reserve(letters.size());
    for (const char letter : letters) {
        choices.push_back(letter_text(letter));
    }
    return choices;
}

// The questions of one run, from its steps, one a picture; `after` counts from the
// run's first picture (1). At most one question after any picture.
std::vector<question> questions_of(const std::vector<drawn_step>& steps) {
    std::vector<question> asked;
    std::set<std::size_t> used;
    const auto ask = [&](question next) {
        if (next.after >= 1 && next.after < steps.size() && used.insert(next.after).second) {
            asked.push_back(std::move(next));
        }
    };
    std::size_t letters = 0;
    while (letters < steps.size() && steps[letters].insertion) {
        ++letters;
    }
    // Picture `k` (from 1) and the step that answers a question asked after it.
    const auto step_at = [&](std::size_t k) -> const drawn_step& {
        return steps[k - 1];
    };
    if (letters == 0) {
        return asked;
    }

    // The heap is built: which letter comes out first, among the top, its children and
    // the last letter.
    {
        const std::vector<std::string> choices =
            letters_to_pick(step_at(letters).heap, {1, 2, 3, letters});
        const std::string out = letter_text(step_at(letters + 1).letter);
        if (choices.size() >= 2) {
            ask({letters, false, "The heap is built. Which letter comes out first?", choices, out,
                 out + " stands at the top, position 1: each parent " + less_or_equal +
                     " its children, so no letter in the heap is less than " + out + "."});
        }
    }

    // Why the top is the smallest, half way through the emptying.
    {
        const std::size_t k = letters + letters / 2;
        if (k < steps.size() && !step_at(k).heap.empty()) {
            const std::string top = letter_text(step_at(k).heap.front());
            const std::string right = "Each parent " + std::string(less_or_equal) +
                                      " its children, so every letter is " + greater_or_equal +
                                      " the one at the top.";
            ask({k,
                 true,
                 "Why is " + top + ", at the top, the smallest letter left?",
                 {"The array is kept in sorted order, smallest first.", right,
                  "Each removal sorts the letters left."},
                 right,
                 "Heap order holds on every link: from any letter up to the top each parent is " +
                     std::string(less_or_equal) + " its child, so " + top +
                     " is no greater than any letter left, and it comes out next."});
        }
    }

    // Where an inserted letter comes to rest: the one that rises farthest, the later of
    // two that rise as far (so the last one when none rises).
    {
        std::size_t chosen = 0;
        for (std::size_t k = 2; k <= letters; ++k) {
            if (!used.contains(k - 1) &&
                (chosen == 0 || step_at(k).way.size() >= step_at(chosen).way.size())) {
                chosen = k;
            }
        }
        if (chosen != 0) {
            const drawn_step& step = step_at(chosen);
            const std::string letter = letter_text(step.letter);
            ask({chosen - 1,
                 false,
                 "The next letter, " + letter + ", goes in at position " +
                     std::to_string(step.start) +
                     ", the end of the array. At which position does it come to rest?",
                 {},
                 std::to_string(step.way.back()),
                 "It rises while it is less than its parent's letter: " +
                     sift_in_words(step.compared, step.way, true) + ". So " + letter +
                     " comes to rest at position " + std::to_string(step.way.back()) + "."});
        }
    }

    // Why a letter stays below an equal parent, where the run has one.
    std::size_t tie = 0;
    for (std::size_t k = 2; k <= letters && tie == 0; ++k) {
        const drawn_step& step = step_at(k);
        if (!step.compared.empty() && !step.compared.back().exchanged &&
            step.compared.back().against_letter == step.letter && !used.contains(k - 1)) {
            tie = k;
        }
    }
    if (tie != 0) {
        const drawn_step& step = step_at(tie);
        const heap_comparison& stop = step.compared.back();
        const std::string letter = letter_text(step.letter);
        const std::string right = "A letter rises only while it is less than its parent's, and " +
                                  letter + " is not less than " + letter + ".";
        ask({tie - 1,
             true,
             "The next letter, " + letter + ", goes in at position " + std::to_string(step.start) +
                 ". Why does it not rise above the " + letter + " at position " +
                 std::to_string(stop.against) + "?",
             {"Only the first letter read may stand at the top.", right,
              "The heap keeps its letters sorted, so the later " + letter + " stays behind."},
             right,
             "It is compared with its parent, " +
                 related(step.letter, greater_or_equal, stop.against_letter) +
                 ", and a letter rises only while strictly less, so it stays at position " +
                 std::to_string(stop.at) +
                 ": two equal letters keep their order, the later one below."});
    }

    // Where the letter moved to the top comes to rest: the removal that sinks it
    // farthest, among the pictures still free.
    {
        std::size_t chosen = 0;
        for (std::size_t k = letters + 1; k <= steps.size(); ++k) {
            if (step_at(k).moved_from != 0 && !used.contains(k - 1) &&
                (chosen == 0 || step_at(k).way.size() > step_at(chosen).way.size())) {
                chosen = k;
            }
        }
        if (chosen != 0) {
            const drawn_step& step = step_at(chosen);
            const std::string placed = letter_text(step.placed);
            ask({chosen - 1,
                 false,
                 "The next removal takes out " + letter_text(step.letter) +
                     ", and the last letter, " + placed + ", moves from position " +
                     std::to_string(step.moved_from) +
                     " to the top. At which position does it come to rest?",
                 {},
                 std::to_string(step.way.back()),
                 "It sinks while its smaller child's letter is less than it: " +
                     sift_in_words(step.compared, step.way, false) + ". So " + placed +
                     " comes to rest at position " + std::to_string(step.way.back()) + "."});
        }
    }

    // Which letter stands at the top once the next one is out, from three quarters of
    // the way through the emptying back, where the heap holds three letters or more:
    // the note of a removal names the next letter out, but not the one after it.
    for (std::size_t k = letters + (3 * letters) / 4; k > letters; --k) {
        const std::string& heap = step_at(k).heap;
        if (heap.size() < 3 || used.contains(k)) {
            continue;
        }
        const drawn_step& step = step_at(k + 1);
        // Only the children of the top and the last letter can come up.
        const std::vector<std::string> choices = letters_to_pick(heap, {2, 3, heap.size()});
        const std::string top = letter_text(step.heap.front());
        ask({k, false,
             "The next removal takes out " + letter_text(step.letter) +
                 ". Which letter stands at the top after it?",
             choices, top,
             "The last letter, " + letter_text(step.placed) +
                 ", moves to the top and sinks: " + sift_in_words(step.compared, step.way, false) +
                 ". So " + top + " stands at the top."});
        break;
    }
    std::sort(asked.begin(), asked.end(),
              [](const question& a, const question& b) { return a.after < b.after; });
    return asked;
}

// "the letters d, c, c and a": the letters of `text`, for the title of its run.
std::string letters_in_words(std::string_view text) {
    std::string letters;
    for (const char character : text) {
        if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')) {
            letters += character;
        }
    }
    if (letters.empty()) {
        return "a file without letters";
    }
    if (letters.size() == 1) {
        return "the letter " + letters;
    }
    std::string words = "the letters ";
    for (std::size_t k = 0; k < letters.size(); ++k) {
        words += k == 0 ? "" : k + 1 == letters.size() ? " and " : ", ";
        words += letters[k];
    }
    return words;
}

}  // namespace

heap_run draw_heap_run(field_reader::data_file& file, std::string_view run, std::string_view data,
                       const drawn_pictures& drawn_ones) {
    heap_run drawn;
    letter_heap::min_heap heap(file);
    // What the steps printed since the last picture: a picture carries it, and what
    // follows the last picture is printed after it.
    std::string lines;
    std::size_t inserted_count = 0;
    std::size_t removed_count = 0;
    std::string taken_out;
    std::vector<drawn_step> steps;
    while (const std::optional<letter_heap::step> taken = heap.next_step()) {
        program_entry::report out(lines);
        letter_heap::print_step(out, heap, *taken);
        const std::span<const char> now = heap.heap_positions();
        const bool in_full = drawn_ones.draws(drawn.album.size());
        if (const auto* inserted = std::get_if<letter_heap::heap_insertion>(&*taken)) {
            std::string caption = inserted_caption(run, ++inserted_count, *inserted);
            if (in_full) {
                drawn.album.push_back(
                    draw_heap({std::move(caption), now, inserted->rise, inserted->compared, true, 0,
                               nullptr, data, line_of(lines)}));
            } else {
                drawn.album.push_back(picture{std::move(caption), {}, {}});
            }
            drawn.work.push_back(inserted->compared.size());
            steps.push_back({true,
                             inserted->letter,
                             inserted->letter,
                             inserted->rise.front(),
                             0,
                             inserted->rise,
                             inserted->compared,
                             {}});
        } else if (const auto* removed = std::get_if<letter_heap::heap_removal>(&*taken)) {
            taken_out += removed->letter;
            std::string caption = removed_caption(run, ++removed_count, *removed, now);
            if (in_full) {
                drawn.album.push_back(
                    draw_heap({std::move(caption), now, removed->sink, removed->compared, false,
                               removed->moved_from, &taken_out, data, line_of(lines)}));
            } else {
                drawn.album.push_back(picture{std::move(caption), {}, {}});
            }
            drawn.work.push_back(removed->compared.size());
            const char placed = removed->sink.empty() ? '\0' : now[removed->sink.back()];
            steps.push_back({false,
                             removed->letter,
                             placed,
                             1,
                             removed->moved_from,
                             removed->sink,
                             removed->compared,
                             {}});
        } else {
            continue;
        }
        if (drawn_ones.bounded()) {
            steps.pop_back();  // no questions: the heap is not kept at every step
        } else {
            steps.back().heap.assign(now.begin() + 1, now.end());
        }
        drawn.album.back().printed = std::exchange(lines, {});
    }
    drawn.printed_after = std::move(lines);
    drawn.questions = questions_of(steps);
    return drawn;
}

program_pictures draw_letter_heap(field_reader::data_file& sample, std::string_view run,
                                  std::string_view example, const drawn_pictures& drawn) {
    heap_run own = draw_heap_run(sample, run, {}, drawn);
    program_pictures pictures{std::move(own.album), true, {}, std::move(own.printed_after)};
    pictures.questions = std::move(own.questions);
    pictures.work = std::move(own.work);
    if (!example.empty()) {
        const std::vector<unsigned char> bytes(example.begin(), example.end());
        field_reader::data_file example_file("CHARACTS.DAT", bytes);
        heap_run other = draw_heap_run(example_file, example, example);
        const std::size_t first = pictures.album.size();
        pictures.examples.push_back({letters_in_words(example), first, other.printed_after});
        for (picture& shown : other.album) {
            pictures.album.push_back(std::move(shown));
        }
        for (question& asked : other.questions) {
            asked.after += first;
            pictures.questions.push_back(std::move(asked));
        }
    }
    pictures.legend = {
        {ink::marked, false,
         "the letter the step placed, where it came to rest: the letter inserted, or the "
         "last letter moved to the top; in the row taken out, the letter just taken out"},
        {ink::first_list, false,
         "a letter it changed places with, now one level lower (a rise) or higher (a sink)"},
        {ink::marked, true,
         "the way the placed letter went, one arrow an exchange, numbered in order and "
         "labelled with the comparison that made it"},
        {ink::second_list, true,
         "the link where the placed letter stopped, labelled with the comparison that "
         "stopped it"},
        {ink::faded, false, "the last position, which its letter left for the top"},
        {ink::faded, true, "the link to that position, no longer part of the heap"},
    };
    return pictures;
}

}  // namespace pictures
