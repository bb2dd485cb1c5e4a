#include "pictures/hash_drawing.hpp"

#include "hash_tables/probe_table.hpp"
#include "hash_tables/triangle_hash.hpp"
#include "program_entry/report.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pictures {

namespace {

using hash_tables::key_record;

std::string slot_port(int slot) {
    return numbered("s", slot);
}

std::string counted(int count, const char* one, const char* more) {
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

// The home slot as it is worked out: "852 mod 5 + 1 = 3". The slot itself is the one
// the insertion reports; the words only show how it came about.
std::string home_worked_out(int key, int size, int home) {
    return std::to_string(key) + " mod " + std::to_string(size) + " + 1 = " + std::to_string(home);
}

// What try `k` (0 for the first) of `tried` found: a taken slot, or the slot the
// entry went to; a try that comes after the table's last slot says it went round.
std::string try_words(std::span<const std::int16_t> tried, std::size_t k, bool overwrote) {
    std::string words = numbered("try ", k + 1) + ": ";
    if (k > 0 && tried[k] < tried[k - 1]) {
        words += numbered("round from slot ", tried[k - 1]) + numbered(" to slot ", tried[k]);
    } else {
        words += numbered("slot ", tried[k]);
        if (k == 0) {
            words += " (home)";
        }
    }
    if (k + 1 < tried.size()) {
        return words + ", taken";
    }
    return words + (overwrote ? ", taken: overwritten" : ", empty: stored");
}

// The words on the arrow of try `k`, which ends at its slot: "try 1 (home): taken".
std::string arrow_words(std::span<const std::int16_t> tried, std::size_t k, bool overwrote) {
    std::string words = numbered("try ", k + 1);
    if (k == 0) {
        words += " (home)";
    } else if (tried[k] < tried[k - 1]) {
        words += numbered(" (round to slot ", tried[k]) + ")";
    }
    if (k + 1 < tried.size()) {
        return words + ": taken";
    }
    return words + (overwrote ? ": overwritten" : ": stored");
}

// Where try `k` went: the slot stored in is marked, a taken slot met on the way is a
// collision.
ink try_ink(std::span<const std::int16_t> tried, std::size_t k) {
    return k + 1 == tried.size() ? ink::marked : ink::second_list;
}

// The fill of `slot` after the insertion that tried `tried`, and which try reached it
// (0 for none).
std::pair<ink, std::size_t> slot_look(std::span<const std::int16_t> tried, int slot, bool empty) {
    for (std::size_t k = 0; k < tried.size(); ++k) {
        if (tried[k] == slot) {
            return {try_ink(tried, k), k + 1};
        }
    }
    return {empty ? ink::faded : ink::plain, 0};
}

// "entry 3: key 852 stored in slot 4, 1 collision": where the key went and what it
// met on the way.
std::string insertion_caption(const std::string& what, int key, std::span<const std::int16_t> tried,
                              bool overwrote, int size) {
    const std::int16_t stored = tried.back();
    std::string caption = what + numbered(": key ", key);
    if (tried.size() == 1) {
        return caption + numbered(" stored in its home slot ", stored);
    }
    if (overwrote) {
        return caption + numbered(" overwrote slot ", stored) + ", all " + std::to_string(size) +
               " slots taken";
    }
    caption += numbered(" stored in slot ", stored) + ", " +
               counted(static_cast<int>(tried.size()) - 1, "collision", "collisions");
    for (std::size_t k = 1; k < tried.size(); ++k) {
        if (tried[k] < tried[k - 1]) {
            caption += numbered(", round from slot ", tried[k - 1]);
        }
    }
    return caption;
}

std::string tries_in_words(std::span<const std::int16_t> tried, bool overwrote) {
    std::string words;
    for (std::size_t k = 0; k < tried.size(); ++k) {
        std::string step = try_words(tried, k, overwrote);
        step.front() = 'T';
        words += (k == 0 ? " " : "; ") + step;
    }
    return words + ".";
}

// The five slots of `table` as `insertion` left them.
picture draw_probe_insertion(const hash_tables::probe_insertion& insertion,
                             const hash_tables::five_slot_table& table) {
    using hash_tables::slot_count;
    const hash_tables::probe_entry& entry = insertion.stored;
    const std::span<const std::int16_t> tried = insertion.tried.in_order();
    const bool overwrote = insertion.tried.overwrote;
    const std::string what = numbered("entry ", insertion.entry_number);
    const std::string caption = insertion_caption(what, entry.key, tried, overwrote, slot_count);
    dot_graph graph(layout::across, caption);
    const std::string home = home_worked_out(entry.key, slot_count, insertion.tried.home_slot());
    graph.box("entry", numbered("entry ", insertion.entry_number) + numbered("\nkey ", entry.key) +
                           ", value " + decimal(entry.value, 3) + "\nhome slot: " + home);
    for (std::size_t k = 0; k < tried.size(); ++k) {
        const bool last = k + 1 == tried.size();
        graph.edge({"entry"}, {"table", slot_port(tried[k])},
                   {.kind = last ? "stored" : "taken",
                    .colour = try_ink(tried, k),
                    .label = arrow_words(tried, k, overwrote)});
    }
    std::vector<table_row> rows{{{"slot"}, {"value"}, {"key"}}};
    for (int slot = 1; slot <= slot_count; ++slot) {
        const hash_tables::probe_entry& held = table.slot(slot);
        const ink fill = slot_look(tried, slot, held.key == 0).first;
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
    return graph.finish("The five slots after " + caption + ". Home slot " + home + "." +
                        tries_in_words(tried, overwrote));
}

// The table of `sweep`'s pass at `table_size` after the insertion that tried `tried`,
// in rows of ten slots: each slot with its record's key number, the ones tried with
// their try.
void draw_sweep_slots(dot_graph& graph, const hash_tables::triangle_sweep& sweep,
                      std::int16_t table_size, std::span<const std::int16_t> tried) {
    constexpr int slots_a_row = 10;
    std::vector<table_row> rows;
    for (std::int16_t slot = 1; slot <= table_size; ++slot) {
        if ((slot - 1) % slots_a_row == 0) {
            rows.emplace_back();
        }
        const key_record& record = sweep.slot(slot);
        const bool empty = record.key[1] == 0;
        const auto [fill, try_number] = slot_look(tried, slot, empty);
        std::string text =
            std::to_string(slot) + "\n" +
            (empty ? std::string(" ") : std::to_string(hash_tables::key_number(record)));
        if (try_number != 0) {
            text += numbered("\ntry ", try_number);
        }
        rows.back().push_back({text, slot_port(slot), fill});
    }
    // A short last row ends in one blank cell, so that no slot is drawn wider than the
    // others.
    if (rows.size() > 1 && rows.back().size() < slots_a_row) {
        rows.back().push_back({});
    }
    graph.table("table", rows);
}

std::string key_fields(const key_record& record) {
    return std::to_string(record.key[1]) + " " + std::to_string(record.key[2]) + " " +
           std::to_string(record.key[3]);
}

// The table of `sweep` as `insertion` left it.
picture draw_record_insertion(const hash_tables::record_insertion& insertion,
                              const hash_tables::triangle_sweep& sweep) {
    const std::span<const std::int16_t> tried = insertion.tried.in_order();
    const bool overwrote = insertion.tried.overwrote;
    const std::int16_t table_size = insertion.table_size;
    const std::int16_t number = hash_tables::key_number(insertion.record);
    const std::string what =
        numbered("table size ", table_size) + numbered(", record ", insertion.record_number);
    const std::string caption = insertion_caption(what, number, tried, overwrote, table_size);
    dot_graph graph(layout::down, caption);
    const std::string home = home_worked_out(number, table_size, insertion.tried.home_slot());
    graph.box("record", numbered("record ", insertion.record_number) + ": keys " +
                            key_fields(insertion.record) + numbered(", key number ", number) +
                            "\nhome slot: " + home);
    // The tries stand one under the other, from the record down to the table.
    std::string previous = "record";
    for (std::size_t k = 0; k < tried.size(); ++k) {
        const std::string id = numbered("try", k + 1);
        const bool last = k + 1 == tried.size();
        const key_record& held = sweep.slot(tried[k]);
        std::string text = numbered("try ", k + 1) + numbered("\nslot ", tried[k]) + "\n";
        if (!last) {
            text += numbered("taken by ", hash_tables::key_number(held));
        } else {
            text += overwrote ? "taken: overwritten" : "empty: stored here";
        }
        graph.box(id, text, try_ink(tried, k));
        const bool wraps = k > 0 && tried[k] < tried[k - 1];
        if (k == 0) {
            graph.edge({previous}, {id}, {.kind = "home", .label = "home slot"});
        } else {
            graph.edge({previous}, {id},
                       {.kind = wraps ? "wrap" : "next",
                        .colour = ink::second_list,
                        .label = wraps ? numbered("round from slot ", tried[k - 1]) +
                                             numbered(" to slot ", tried[k])
                                       : std::string("next slot")});
        }
        previous = id;
    }
    draw_sweep_slots(graph, sweep, table_size, tried);
    graph.edge({previous}, {"table"}, {.shown = false});
    return graph.finish("The hash table at " + caption + ". Home slot " + home + "." +
                        tries_in_words(tried, overwrote));
}

picture draw_empty_pass(const hash_tables::triangle_sweep& sweep, std::int16_t table_size) {
    const std::string caption = numbered("table size ", table_size) + ": no records, 0 tries";
    dot_graph graph(layout::down, caption);
    draw_sweep_slots(graph, sweep, table_size, {});
    return graph.finish("The hash table at " + caption + ": every slot is empty.");
}

// One pass of the sweep, drawn insertion by insertion as it ran.
struct drawn_pass {
    std::int16_t table_size = 0;
    std::int16_t tries = 0;
    picture_album insertions;
    std::string printed;
};

// The passes [first, last) in one picture: the tries of each, as their lines print.
picture draw_passes_between(std::span<const drawn_pass> passes) {
    const std::string caption = numbered("table sizes ", passes.front().table_size) +
                                numbered(" down to ", passes.back().table_size) +
                                ": the tries of each pass";
    dot_graph graph(layout::down, caption);
    std::string lines;
    for (const drawn_pass& pass : passes) {
        lines +=
            numbered("size ", pass.table_size) + ": " + counted(pass.tries, "try", "tries") + "\n";
    }
    lines.pop_back();
    graph.bare_text("tries", lines);
    std::string words = "The passes at " + caption + ", not drawn slot by slot:";
    for (const drawn_pass& pass : passes) {
        words +=
            numbered(" size ", pass.table_size) + ", " + counted(pass.tries, "try", "tries") + ";";
    }
    words.back() = '.';
    return graph.finish(words);
}

// The marks of both programs' pictures; each program adds its own words.
std::vector<legend_entry> probing_legend() {
    return {
        {ink::marked, false, "the slot the entry was just stored in"},
        {ink::second_list, false, "a slot tried and found taken: a collision"},
        {ink::faded, false, "an empty slot"},
    };
}

// What `step` prints.
template <class Step, class Print>
std::string printed_by(const Step& step, Print print) {
    std::string text;
    program_entry::report out(text);
    print(out, step);
    return text;
}

}  // namespace

program_pictures draw_probe_table() {
    program_pictures pictures;
    pictures.steps = true;
    hash_tables::five_slot_table table;
    while (const std::optional<hash_tables::probe_step> step = table.next_step()) {
        const std::string printed = printed_by(*step, hash_tables::print_probe_step);
        if (const auto* insertion = std::get_if<hash_tables::probe_insertion>(&*step)) {
            pictures.album.push_back(draw_probe_insertion(*insertion, table));
            pictures.album.back().printed = printed;
        } else {
            pictures.printed_after += printed;
        }
    }
    pictures.legend = probing_legend();
    pictures.legend.insert(pictures.legend.begin() + 1,
                           {ink::marked, true, "the try that found the entry's slot"});
    pictures.legend.insert(pictures.legend.begin() + 3,
                           {ink::second_list, true, "a try that met a taken slot"});
    return pictures;
}

program_pictures draw_sweep(field_reader::data_file& file) {
    std::vector<drawn_pass> passes;
    // The file is read once, as the program reads it, and every pass runs over its
    // records.
    hash_tables::triangle_sweep sweep(hash_tables::read_records(file));
    // What a pass prints goes beside the picture of its last step.
    drawn_pass drawn;
    while (const std::optional<hash_tables::sweep_step> step = sweep.next_step()) {
        drawn.printed += printed_by(*step, hash_tables::print_sweep_step);
        if (const auto* insertion = std::get_if<hash_tables::record_insertion>(&*step)) {
            drawn.insertions.push_back(draw_record_insertion(*insertion, sweep));
            continue;
        }
        const hash_tables::pass_summary& summary = std::get<hash_tables::pass_summary>(*step);
        if (drawn.insertions.empty()) {
            drawn.insertions.push_back(draw_empty_pass(sweep, summary.table_size));
        }
        drawn.table_size = summary.table_size;
        drawn.tries = summary.tries;
        passes.push_back(std::move(drawn));
        drawn = drawn_pass{};
    }

    // Drawn slot by slot: the first pass, the last, and the first with the most tries.
    std::size_t most = 0;
    for (std::size_t k = 1; k < passes.size(); ++k) {
        if (passes[k].tries > passes[most].tries) {
            most = k;
        }
    }
    const std::size_t last = passes.size() - 1;
    program_pictures pictures;
    pictures.steps = true;
    std::size_t between = 0;  // the first pass not yet drawn
    for (std::size_t k = 0; k < passes.size(); ++k) {
        if (k != 0 && k != most && k != last) {
            continue;
        }
        if (between < k) {
            const std::span<const drawn_pass> skipped(passes.data() + between, k - between);
            pictures.album.push_back(draw_passes_between(skipped));
            for (const drawn_pass& pass : skipped) {
                pictures.album.back().printed += pass.printed;
            }
        }
        for (picture& shown : passes[k].insertions) {
            pictures.album.push_back(std::move(shown));
        }
        pictures.album.back().printed = passes[k].printed;
        between = k + 1;
    }
    pictures.legend = probing_legend();
    pictures.legend.front().meaning = "the slot the record was just stored in";
    pictures.legend.insert(pictures.legend.begin() + 2,
                           {ink::second_list, true,
                            "on to the next slot after a collision, round from the last slot "
                            "to slot 1"});
    return pictures;
}

}  // namespace pictures
