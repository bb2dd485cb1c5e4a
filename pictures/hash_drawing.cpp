#include "pictures/hash_drawing.hpp"

#include "hash_tables/probe_table.hpp"
#include "hash_tables/triangle_hash.hpp"

#include <string>

namespace {

std::string slot_port(int slot) {
    return numbered("s", slot);
}

std::string counted(int count, const char* one, const char* more) {
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

picture draw_insertion(int entry_number, std::int16_t probes) {
    const probe_entry& entry = source_entry(entry_number);
    const std::int16_t placed = probe_slot(entry.key, static_cast<std::int16_t>(probes - 1));
    const std::string caption = numbered("after insertion ", entry_number) + ": key " +
                                std::to_string(entry.key) + " in slot " + std::to_string(placed) +
                                ", " + counted(probes - 1, "collision", "collisions");
    dot_graph graph(layout::across, caption);
    graph.box("entry", numbered("entry ", entry_number) + "\nkey " + std::to_string(entry.key) +
                           "\n" + decimal(entry.value, 3));
    std::string words = "The five slots " + caption + ". Probed:";
    for (std::int16_t probe = 0; probe < probes; ++probe) {
        const std::int16_t slot = probe_slot(entry.key, probe);
        const bool last = probe + 1 == probes;
        graph.edge({"entry"}, {"table", slot_port(slot)},
                   {.kind = last ? "placed" : "collision",
                    .colour = last ? ink::marked : ink::second_list,
                    .dashed = !last,
                    .label = numbered("probe ", probe + 1)});
        words += numbered(" slot ", slot) + (last ? " (free)." : " (taken),");
    }
    std::vector<table_row> rows{{{"slot"}, {"value"}, {"key"}}};
    for (int slot = 1; slot <= slot_count; ++slot) {
        const probe_entry& held = table_slot(slot);
        ink fill = held.key == 0 ? ink::faded : ink::plain;
        for (std::int16_t probe = 0; probe < probes; ++probe) {
            if (probe_slot(entry.key, probe) == slot) {
                fill = probe + 1 == probes ? ink::marked : ink::second_list;
            }
        }
        if (held.key == 0) {
            rows.push_back({{std::to_string(slot), slot_port(slot), fill},
                            {"", "", fill},
                            {"empty", "", fill}});
        } else {
            rows.push_back({{std::to_string(slot), slot_port(slot), fill},
                            {decimal(held.value, 3), "", fill},
                            {std::to_string(held.key), "", fill}});
        }
    }
    graph.table("table", rows);
    return graph.finish(words);
}

// The table of the pass at `table_size` that made `tries` tries, in rows of ten slots.
picture draw_sweep_table(std::int16_t table_size, std::int16_t tries) {
    constexpr int slots_a_row = 10;
    std::vector<table_row> rows;
    int stored = 0;
    int collisions = 0;
    std::string collided;
    for (std::int16_t slot = 1; slot <= table_size; ++slot) {
        if ((slot - 1) % slots_a_row == 0) {
            rows.emplace_back();
        }
        const key_record& record = table_record(slot);
        if (record.key[1] == 0) {
            rows.back().push_back({std::to_string(slot) + "\n ", "", ink::faded});
            continue;
        }
        ++stored;
        const std::int16_t number = key_number(record);
        const std::int16_t home = hash_slot(number, 0, table_size);
        std::string text = std::to_string(slot) + "\n" + std::to_string(number);
        ink fill = ink::marked;
        if (home != slot) {
            ++collisions;
            text += numbered(" (home ", home) + ")";
            fill = ink::second_list;
            collided += numbered(" key ", number) + " in slot " + std::to_string(slot) +
                        numbered(", home ", home) + ";";
        }
        rows.back().push_back({text, "", fill});
    }
    const std::string caption = numbered("after the pass at size ", table_size) + ": " +
                                counted(stored, "record", "records") + ", " +
                                counted(tries, "try", "tries") + ", " +
                                counted(collisions, "collision", "collisions");
    dot_graph graph(layout::across, caption);
    graph.table("table", rows);
    std::string words = "The hash table " + caption + ".";
    if (!collided.empty()) {
        collided.back() = '.';
        words += " Away from their home slot:" + collided;
    }
    return graph.finish(words);
}

}  // namespace

picture_album draw_probe_table(std::FILE* out) {
    picture_album album;
    fill_probe_table(out, [&](int entry_number, std::int16_t probes) {
        album.push_back(draw_insertion(entry_number, probes));
    });
    return album;
}

picture_album draw_sweep_tables(data_file& at_largest, data_file& at_smallest, std::FILE* out) {
    // Each pass starts from cleared slots, so the pass at 13 fills slots 1 to 13 as it
    // does at the end of the whole sweep.
    picture_album album;
    album.push_back(
        draw_sweep_table(largest_table_size, sweep_pass(out, at_largest, largest_table_size)));
    album.push_back(
        draw_sweep_table(smallest_table_size, sweep_pass(out, at_smallest, smallest_table_size)));
    return album;
}
