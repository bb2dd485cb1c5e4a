#include "pictures/heap_drawing.hpp"

#include "letter_heap/heap_trace.hpp"
#include "program_entry/report.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pictures {

namespace {

using letter_heap::heap_path;

std::string position_id(std::size_t k) {
    return numbered("p", k);
}

std::string letter_text(char letter) {
    return std::string(1, letter);
}

// What one picture shows: the heap after the step, and what the step did to it.
struct heap_view {
    std::string caption;
    std::span<const char> heap;  // positions 0 to the size; position 0 unused
    const heap_path& way;        // the positions the placed letter passed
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

picture draw_heap(const heap_view& view) {
    const std::size_t size = view.heap.size() - 1;
    const std::size_t placed = view.way.empty() ? 0 : view.way.back();
    const auto on_way = [&](std::size_t k) {
        return std::find(view.way.begin(), view.way.end(), k) != view.way.end();
    };
    const auto fill_of = [&](std::size_t k) {
        return k == placed ? ink::marked : on_way(k) ? ink::first_list : ink::plain;
    };
    // Whether the placed letter went straight between `parent` and `child`.
    const auto exchanged = [&](std::size_t parent, std::size_t child) {
        for (std::size_t k = 0; k + 1 < view.way.size(); ++k) {
            if (std::minmax(view.way[k], view.way[k + 1]) == std::minmax(parent, child)) {
                return true;
            }
        }
        return false;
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
    if (size > 0) {
        graph.edge({"array"}, {position_id(1)}, {.shown = false});
    }
    for (std::size_t k = 1; k <= size; ++k) {
        graph.box(position_id(k), letter_text(view.heap[k]) + "\n" + std::to_string(k), fill_of(k));
        if (k > 1) {
            // Where the letter went along this link, its arrow stands for the link.
            graph.edge({position_id(k / 2)}, {position_id(k)},
                       {.kind = "child", .shown = !exchanged(k / 2, k)});
        }
    }
    for (std::size_t k = 0; k + 1 < view.way.size(); ++k) {
        graph.edge({position_id(view.way[k])}, {position_id(view.way[k + 1])},
                   {.kind = view.rising ? "rise" : "sink",
                    .colour = ink::marked,
                    .label = std::to_string(k + 1),
                    .shapes_layout = false});
    }
    std::string lowest = size > 0 ? position_id(size) : "array";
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

}  // namespace

heap_run draw_heap_run(field_reader::data_file& file, std::string_view run, std::string_view data) {
    heap_run drawn;
    letter_heap::min_heap heap(file);
    // What the steps printed since the last picture: a picture carries it, and what
    // follows the last picture is printed after it.
    std::string lines;
    std::size_t inserted_count = 0;
    std::size_t removed_count = 0;
    std::string taken_out;
    while (const std::optional<letter_heap::step> taken = heap.next_step()) {
        program_entry::report out(lines);
        letter_heap::print_step(out, heap, *taken);
        if (const auto* inserted = std::get_if<letter_heap::heap_insertion>(&*taken)) {
            drawn.album.push_back(draw_heap({inserted_caption(run, ++inserted_count, *inserted),
                                             heap.heap_positions(), inserted->rise, true, 0,
                                             nullptr, data, line_of(lines)}));
        } else if (const auto* removed = std::get_if<letter_heap::heap_removal>(&*taken)) {
            taken_out += removed->letter;
            drawn.album.push_back(
                draw_heap({removed_caption(run, ++removed_count, *removed, heap.heap_positions()),
                           heap.heap_positions(), removed->sink, false, removed->moved_from,
                           &taken_out, data, line_of(lines)}));
        } else {
            continue;
        }
        drawn.album.back().printed = std::exchange(lines, {});
    }
    drawn.printed_after = std::move(lines);
    return drawn;
}

program_pictures draw_letter_heap(field_reader::data_file& sample, std::string_view run,
                                  std::string_view example) {
    heap_run own = draw_heap_run(sample, run, {});
    program_pictures pictures{std::move(own.album), true, {}, std::move(own.printed_after)};
    if (!example.empty()) {
        const std::vector<unsigned char> bytes(example.begin(), example.end());
        field_reader::data_file example_file("CHARACTS.DAT", bytes);
        heap_run other = draw_heap_run(example_file, example, example);
        // The example's trace is not the program's report on the sample.
        for (picture& shown : other.album) {
            shown.printed.clear();
            pictures.album.push_back(std::move(shown));
        }
    }
    pictures.legend = {
        {ink::marked, false,
         "the letter the step placed, where it came to rest: the letter inserted, or the "
         "last letter moved to the top; in the row taken out, the letter just taken out"},
        {ink::first_list, false,
         "a letter it changed places with, now one level lower (a rise) or higher (a sink)"},
        {ink::marked, true, "the way the placed letter went, one arrow an exchange, in order"},
        {ink::faded, false, "the last position, which its letter left for the top"},
        {ink::faded, true, "the link to that position, no longer part of the heap"},
    };
    return pictures;
}

}  // namespace pictures
