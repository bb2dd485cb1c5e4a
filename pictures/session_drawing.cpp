#include "pictures/session_drawing.hpp"

#include "interactive/array_stack_store.hpp"
#include "interactive/command_loop.hpp"
#include "interactive/ordered_list.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// What a structure holds, in the order it shows it, and which item is new.
struct held_items {
    std::vector<std::int16_t> values;
    std::vector<const void*> places;  // a node or a slot, to tell the new item
};

// "5 4 3 1", or "nothing".
std::string values_text(const std::vector<std::int16_t>& values) {
    std::string text;
    for (const std::int16_t value : values) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(value);
    }
    return text.empty() ? "nothing" : text;
}

// The caption of one command from what the structure held before and after it.
std::string command_caption(int number, char key, command_code command, const held_items& before,
                            const held_items& after, const char* structure) {
    std::string caption = numbered("step ", number) + ": " + std::string(1, key) + ", ";
    switch (command) {
    case command_code::add: {
        const auto added =
            std::find_if(after.places.begin(), after.places.end(), [&](const void* place) {
                return std::find(before.places.begin(), before.places.end(), place) ==
                       before.places.end();
            });
        if (after.values.size() > before.values.size() && added != after.places.end()) {
            return caption + "added " +
                   std::to_string(
                       after.values[static_cast<std::size_t>(added - after.places.begin())]);
        }
        return caption + "nothing added";
    }
    case command_code::remove:
        if (before.values.empty()) {
            return caption + structure + " empty, nothing removed";
        }
        return caption + "removed " + std::to_string(before.values.front());
    case command_code::invert:
        return caption + "reversed";
    case command_code::show:
        return caption + "shows " + values_text(after.values);
    case command_code::no_command:
    case command_code::quit:
        break;
    }
    return caption + "refused";
}

// Runs the commands of `keys` through `actions` and draws after each, with `held`
// telling what the structure holds and `draw` drawing it (the new item marked).
template <class Held, class Draw>
picture_album draw_session(const command_actions& actions, std::string_view keys,
                           std::FILE* typed_lines, const char* structure, Held held, Draw draw) {
    picture_album album;
    for (const char key : keys) {
        const command_code command =
            command_for_key(*actions.keys, static_cast<unsigned char>(key));
        if (command == command_code::quit) {
            break;
        }
        const held_items before = held();
        // read_command answers r on an empty structure itself and runs no remove.
        if (command != command_code::remove || !actions.structure_empty()) {
            carry_out_command(actions, command, typed_lines, stdout);
        }
        const held_items after = held();
        const std::string caption = command_caption(static_cast<int>(album.size()) + 1, key,
                                                    command, before, after, structure);
        const void* added = nullptr;
        for (const void* place : after.places) {
            if (command == command_code::add &&
                std::find(before.places.begin(), before.places.end(), place) ==
                    before.places.end()) {
                added = place;
            }
        }
        album.push_back(draw(caption, added, after));
    }
    return album;
}

held_items linked_items() {
    held_items items;
    for (const list_node* node = linked_list_first(); node != nullptr; node = node->next) {
        items.values.push_back(node->value);
        items.places.push_back(node);
    }
    return items;
}

held_items stack_items() {
    held_items items;
    const auto slots = array_stack_slots();
    for (std::int16_t slot = array_stack_count(); slot >= 1; --slot) {
        items.values.push_back(slots[static_cast<std::size_t>(slot)]);
        items.places.push_back(&slots[static_cast<std::size_t>(slot)]);
    }
    return items;
}

}  // namespace

picture_album draw_linked_session(const linked_program& program, std::string_view keys,
                                  std::FILE* typed_lines) {
    const command_actions actions = linked_actions(program);
    const bool stack = program.store == push_linked_item;
    const char* head = stack ? "top" : "list_head";
    picture_album album = draw_session(
        actions, keys, typed_lines, stack ? "stack" : "list", linked_items,
        [&](const std::string& caption, const void* added, const held_items& items) {
            dot_graph graph(layout::across, caption);
            graph.bare_text("head", head);
            graph.bare_text("end", "none");
            end_point from{"head"};
            std::string words = std::string("The ") + (stack ? "stack" : "list") + " " + caption +
                                ". From " + head + ": ";
            for (std::size_t k = 0; k < items.values.size(); ++k) {
                const std::string id = numbered("n", k + 1);
                const ink fill = items.places[k] == added ? ink::marked : ink::plain;
                graph.table(id,
                            {{{std::to_string(items.values[k]), "value", fill}, {"next", "next"}}});
                graph.edge(from, {id, "value"}, {.kind = "next"});
                from = {id, "next"};
            }
            graph.edge(from, {"end"}, {.kind = "next"});
            return graph.finish(words + values_text(items.values) + ", then none.");
        });
    release_linked_items();
    return album;
}

picture_album draw_array_stack_session(std::string_view keys, std::FILE* typed_lines) {
    return draw_session(
        array_stack_actions, keys, typed_lines, "stack", stack_items,
        [](const std::string& caption, const void* added, const held_items& items) {
            dot_graph graph(layout::across, caption);
            const auto slots = array_stack_slots();
            const std::int16_t count = array_stack_count();
            std::vector<table_row> rows;
            for (std::int16_t slot = stack_capacity; slot >= 1; --slot) {
                const std::int16_t& held = slots[static_cast<std::size_t>(slot)];
                ink fill = slot <= count ? ink::plain : ink::faded;
                if (&held == added) {
                    fill = ink::marked;
                }
                rows.push_back({{numbered("slot ", slot), numbered("s", slot), fill},
                                {std::to_string(held), "", fill}});
            }
            graph.table("slots", rows);
            graph.bare_text("count", numbered("count = ", count));
            if (count > 0) {
                graph.edge({"count"}, {"slots", numbered("s", count)}, {.kind = "top"});
            }
            return graph.finish(
                "The stack " + caption + ". From the top: " + values_text(items.values) +
                "; count " + std::to_string(count) + numbered(" of ", stack_capacity) + " slots.");
        });
}
