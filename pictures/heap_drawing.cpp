#include "pictures/heap_drawing.hpp"

#include "letter_heap/heap_trace.hpp"

#include <cstddef>
#include <string>

namespace {

std::string position_id(std::size_t k) {
    return numbered("p", k);
}

picture draw_heap(const heap_step& step, int number) {
    const std::size_t size = step.heap.size() - 1;
    const std::string caption = numbered("step ", number) + ": " +
                                (step.insertion ? "inserted " : "removed ") +
                                std::string(1, step.letter) + ", " + std::to_string(size) +
                                (step.insertion ? " in the heap" : " left");
    dot_graph graph(layout::down, caption);
    table_row positions{{"position"}};
    table_row letters{{"letter"}};
    std::string words = "The heap " + caption + ". Positions 1 to " + std::to_string(size) + ":";
    for (std::size_t k = 1; k <= size; ++k) {
        positions.push_back({std::to_string(k)});
        letters.push_back({std::string(1, step.heap[k])});
        words += " ";
        words += step.heap[k];
    }
    if (size == 0) {
        positions.push_back({"none"});
        letters.push_back({"empty", "", ink::faded});
        words += " none";
    }
    graph.table("array", {positions, letters});
    if (size > 0) {
        graph.edge({"array"}, {position_id(1)}, {.shown = false});
    }
    for (std::size_t k = 1; k <= size; ++k) {
        graph.box(position_id(k), std::string(1, step.heap[k]) + "\n" + std::to_string(k),
                  k == 1 ? ink::marked : ink::plain);
        if (k > 1) {
            graph.edge({position_id(k / 2)}, {position_id(k)}, {.kind = "child"});
        }
    }
    return graph.finish(words + ".");
}

}  // namespace

picture_album draw_letter_heap(data_file& file, std::FILE* out) {
    picture_album album;
    build_and_empty_heap(file, out, [&](const heap_step& step) {
        album.push_back(draw_heap(step, static_cast<int>(album.size()) + 1));
    });
    return album;
}
