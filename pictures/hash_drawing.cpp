#include "pictures/hash_drawing.hpp"

#include "hash_tables/probe_table.hpp"
#include "hash_tables/triangle_hash.hpp"
#include "program_entry/report.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

std::string counted(std::size_t count, const char* one, const char* more) {
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

// The home slot as it is worked out: "852 mod 5 + 1 = 3". The slot itself is the one
// the insertion reports; the words only show how it came about.
std::string home_worked_out(int key, int size, int home) {
    return std::to_string(key) + " mod " + std::to_string(size) + " + 1 = " + std::to_string(home);
}

// Try `k` (0 for the first) of `tried` went on from the table's last slot to the
// first.
bool wraps_at(std::span<const std::int16_t> tried, std::size_t k) {
    return k > 0 && tried[k] < tried[k - 1];
}

// What try `k` (0 for the first) of `tried` found: a taken slot, or the slot the
// entry went to; a try that comes after the table's last slot says it went round.
std::string try_words(std::span<const std::int16_t> tried, std::size_t k, bool overwrote) {
    std::string words = numbered("try ", k + 1) + ": ";
    if (wraps_at(tried, k)) {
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

// What try `k` found, in the try row under its slot: "try 1\n(home)\ntaken".
std::string try_cell_words(std::span<const std::int16_t> tried, std::size_t k, bool overwrote) {
    std::string words = numbered("try ", k + 1);
    if (k == 0) {
        words += "\n(home)";
    } else if (wraps_at(tried, k)) {
        words += "\n(round)";
    }
    if (k + 1 < tried.size()) {
        return words + "\ntaken";
    }
    return words + (overwrote ? "\noverwritten" : "\nstored");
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
               counted(tried.size() - 1, "collision", "collisions");
    for (std::size_t k = 1; k < tried.size(); ++k) {
        if (wraps_at(tried, k)) {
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

// What an insertion did, from its probing and the keys it met: the slots it tried,
// the key of each taken one (`held`, one a try but the last), and whether the last
// was taken too.
struct probing {
    int key = 0;
    int size = 0;
    std::span<const std::int16_t> tried;
    std::vector<int> held;
    bool overwrote = false;

    int home() const { return tried.front(); }
    int stored() const { return tried.back(); }
    bool collided() const { return tried.size() > 1; }
    bool wrapped_last() const { return wraps_at(tried, tried.size() - 1); }
    // The last try went on from the table's last slot to slot 1, and stored there.
    bool stored_round() const {
        return !overwrote && collided() && tried[tried.size() - 2] == size && stored() == 1;
    }
};

// How an insertion's slot came about, in words: "852 mod 5 + 1 = 3: slot 3 is taken by
// 337, so it tries slot 4, which is empty: it is stored there." A long run of taken
// slots is told by its length and its last slot.
std::string probing_explained(const probing& done) {
    const std::span<const std::int16_t> tried = done.tried;
    const std::size_t last = tried.size() - 1;
    std::string words =
        home_worked_out(done.key, done.size, done.home()) + numbered(": slot ", done.home());
    if (last == 0) {
        return words + (done.overwrote ? " is taken and the only slot, so it is overwritten."
                                       : " is empty, so it is stored in its home slot.");
    }
    words += numbered(" is taken by ", done.held[0]);
    constexpr std::size_t told_in_full = 4;
    std::size_t k = 1;
    if (tried.size() > told_in_full) {
        words += ", and so are the next " + counted(last - 1, "slot", "slots") +
                 numbered(" it tries, up to slot ", tried[last - 1]);
        for (std::size_t on_the_way = 1; on_the_way < last; ++on_the_way) {
            if (wraps_at(tried, on_the_way)) {
                words += numbered(" (round from slot ", tried[on_the_way - 1]) +
                         numbered(" to slot ", tried[on_the_way]) + ")";
            }
        }
        k = last;
    }
    for (; k <= last; ++k) {
        words += (k == 1 ? ", so it tries " : ", then ") + numbered("slot ", tried[k]);
        if (wraps_at(tried, k)) {
            words += ", round from the last slot";
        }
        if (k < last) {
            words += numbered(", taken by ", done.held[k]);
        }
    }
    if (done.overwrote) {
        return words + ", taken too: all " + std::to_string(done.size) +
               numbered(" slots have been tried, so it overwrites slot ", done.stored()) + ".";
    }
    return words + ", which is empty: it is stored there.";
}

// A question asked after picture `after`, of why or of what comes next; its words are
// the caller's.
question asked_after(std::size_t after, bool why) {
    question asked;
    asked.after = after;
    asked.why = why;
    return asked;
}

// A question of why an entry that finds its home slot taken goes where it goes, asked
// after picture `after`: the right answer from its probing, beside the usual wrong
// ideas (it takes the home slot all the same, it goes to the last slot, it starts
// again from slot 1), in the order of their slots.
question collision_why(std::size_t after, const std::string& who, const char* held_as,
                       const probing& done) {
    std::string right = numbered("Slot ", done.stored()) + ": ";
    if (done.overwrote) {
        right += "every slot is taken, so it overwrites the last slot it tries";
    } else if (done.tried.size() == 2) {
        right += numbered("slot ", done.home()) + " is taken, so it tries the next slot" +
                 (done.wrapped_last() ? ", round from the last to slot 1" : "") +
                 ", which is empty";
    } else {
        right += numbered("slot ", done.home()) +
                 " is taken, so it tries the next slot, and the next, until one is empty";
    }
    std::vector<std::pair<int, std::string>> choices{{done.stored(), right}};
    const std::pair<int, const char*> wrong[] = {
        {done.home(), ": it takes its home slot all the same, and the entry there moves on"},
        {done.size, ": an entry that meets a taken slot goes to the table's last slot"},
        {1, ": an entry that meets a taken slot starts again from slot 1"},
    };
    for (const std::pair<int, const char*>& idea : wrong) {
        const int slot = idea.first;
        if (std::none_of(choices.begin(), choices.end(),
                         [slot](const auto& choice) { return choice.first == slot; })) {
            choices.emplace_back(slot, numbered("Slot ", slot) + idea.second);
        }
    }
    std::sort(choices.begin(), choices.end());
    question asked = asked_after(after, true);
    asked.text = who + " comes next. Its home slot is " +
                 home_worked_out(done.key, done.size, done.home()) +
                 numbered(", and slot ", done.home()) + " holds " + held_as +
                 std::to_string(done.held[0]) + ". Where does it go, and why?";
    for (auto& choice : choices) {
        asked.choices.push_back(std::move(choice.second));
    }
    asked.answer = right;
    asked.explanation = probing_explained(done) +
                        " Linear probing looks one slot on at a time for an empty slot; it never "
                        "moves an entry already stored.";
    return asked;
}

// A question of which slot the entry or record that `who` names takes: a choice of
// `choices`, or a number typed when there are none.
question slot_question(std::size_t after, const std::string& who, const probing& done,
                       std::vector<std::string> choices) {
    question asked = asked_after(after, false);
    asked.text = who + " comes next. Which slot does it take?";
    if (choices.empty()) {
        asked.text += " Type the slot's number.";
        asked.answer = std::to_string(done.stored());
    } else {
        asked.answer = numbered("slot ", done.stored());
    }
    asked.choices = std::move(choices);
    asked.explanation = probing_explained(done);
    return asked;
}

// The five slots of `table` as `insertion` left them, slot numbers across, the entry
// above them with its home slot worked out, an arrow to each slot tried and, under the
// slots, what each try found.
picture draw_probe_insertion(const hash_tables::probe_insertion& insertion,
                             const hash_tables::five_slot_table& table) {
    using hash_tables::slot_count;
    const hash_tables::probe_entry& entry = insertion.stored;
    const std::span<const std::int16_t> tried = insertion.tried.in_order();
    const bool overwrote = insertion.tried.overwrote;
    const std::string what = numbered("entry ", insertion.entry_number);
    const std::string caption = insertion_caption(what, entry.key, tried, overwrote, slot_count);
    dot_graph graph(layout::down, caption);
    const std::string home = home_worked_out(entry.key, slot_count, insertion.tried.home_slot());
    graph.box("entry", numbered("entry ", insertion.entry_number) + numbered(", key ", entry.key) +
                           ", value " + decimal(entry.value, 3) + "\nhome slot: " + home);
    for (std::size_t k = 0; k < tried.size(); ++k) {
        const bool last = k + 1 == tried.size();
        graph.edge({"entry"}, {"table", slot_port(tried[k])},
                   {.kind = last ? "stored" : "taken", .colour = try_ink(tried, k)});
    }
    std::vector<table_row> rows{{{"slot"}}, {{"value"}}, {{"key"}}, {{"try"}}};
    for (int slot = 1; slot <= slot_count; ++slot) {
        const hash_tables::probe_entry& held = table.slot(slot);
        const bool empty = held.key == 0;
        const auto [fill, try_number] = slot_look(tried, slot, empty);
        rows[0].push_back({std::to_string(slot), slot_port(slot), fill});
        rows[1].push_back({empty ? std::string() : decimal(held.value, 3), "", fill});
        rows[2].push_back({empty ? std::string("empty") : std::to_string(held.key), "", fill});
        rows[3].push_back(
            {try_number == 0 ? std::string() : try_cell_words(tried, try_number - 1, overwrote), "",
             fill});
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
        const bool wraps = wraps_at(tried, k);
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

// The divisor of every pass's last column, as the line's working writes it: "13".
std::string divisor_text() {
    return decimal(hash_tables::ratio_divisor, 0);
}

// How a pass's last column is worked out: "5 / 13 = 0.38".
std::string ratio_worked_out(const hash_tables::pass_summary& summary) {
    return std::to_string(summary.tries) + " / " + divisor_text() + " = " +
           decimal(summary.ratio(), 2);
}

// What the drawing keeps of an insertion of a pass it draws: the step, the keys of the
// slots it met taken, whether its key number was stored before in the pass, and its
// picture's place in the album (from 1).
struct drawn_insertion {
    hash_tables::record_insertion step;
    std::vector<int> held;
    bool copy = false;
    std::size_t picture = 0;

    probing done() const {
        return {hash_tables::key_number(step.record), step.table_size, step.tried.in_order(), held,
                step.tried.overwrote};
    }
    std::string who() const {
        return numbered("Record ", step.record_number) + " (keys " + key_fields(step.record) +
               numbered(", key number ", hash_tables::key_number(step.record)) + ")";
    }
};

// The tries of a pass as its records made them: "1 + 2 + 1 + 1 = 5". Past a dozen
// records only their count is told; a total that wrapped says so.
std::string tries_summed(std::span<const drawn_insertion> insertions, std::int16_t tries) {
    if (insertions.empty()) {
        return "no records";
    }
    constexpr std::size_t told_in_full = 12;
    std::string words;
    long sum = 0;
    for (const drawn_insertion& insertion : insertions) {
        sum += insertion.step.tried.probe_count;
        if (insertions.size() <= told_in_full) {
            words +=
                (words.empty() ? "" : " + ") + std::to_string(insertion.step.tried.probe_count);
        }
    }
    if (insertions.size() > told_in_full) {
        words = "the tries of " + counted(insertions.size(), "record", "records");
    }
    if (sum != tries) {
        return words + numbered(" = ", sum) + numbered(", wrapped to ", tries);
    }
    return words + numbered(" = ", tries);
}

// "1 try", "5 tries", "-16761 tries": a count of tries, which a wrapped total can make
// negative.
std::string tries_told(int tries) {
    return std::to_string(tries) + (tries == 1 ? " try" : " tries");
}

// The end of a pass: its line's three numbers worked out, the divisor 13 apart, and the
// table as the pass left it.
picture draw_pass_summary(const hash_tables::pass_summary& summary,
                          std::span<const drawn_insertion> insertions,
                          const hash_tables::triangle_sweep& sweep) {
    const std::int16_t size = summary.table_size;
    // "table size 50: 5 tries, 5 / 13 = 0.38", on one line under the picture.
    const std::string caption = numbered("table size ", size) + ": " +
                                (insertions.empty() ? "no records" : tries_told(summary.tries)) +
                                ", " + ratio_worked_out(summary);
    dot_graph graph(layout::down, caption);
    const std::string ratio_heading = "tries / " + divisor_text();
    const std::string note = size == hash_tables::smallest_table_size
                                 ? "divided by " + divisor_text() +
                                       " at every size;\nhere the array size is " + divisor_text() +
                                       " too"
                                 : "divided by " + divisor_text() + " at every size,\n" +
                                       numbered("not by the array size ", size);
    graph.table("line", {{{"tries"}, {"array size"}, {ratio_heading, "", ink::band_1}},
                         {{std::to_string(summary.tries)},
                          {std::to_string(size)},
                          {decimal(summary.ratio(), 2), "", ink::band_1}},
                         {{tries_summed(insertions, summary.tries)},
                          {numbered("slots 1 to ", size)},
                          {ratio_worked_out(summary), "", ink::band_1}},
                         {{note}}});
    draw_sweep_slots(graph, sweep, size, {});
    graph.edge({"line"}, {"table"}, {.shown = false});
    std::string words = numbered("The end of the pass at table size ", size) +
                        ": its line prints " + "the tries, " +
                        tries_summed(insertions, summary.tries) +
                        ", one for every slot looked at; the array size, " + std::to_string(size) +
                        "; and the tries divided by " + divisor_text() + ", " +
                        ratio_worked_out(summary) + ". The divisor is " + divisor_text() +
                        " at every table size, not the array size. The table holds ";
    int held = 0;
    for (std::int16_t slot = 1; slot <= size; ++slot) {
        if (sweep.slot(slot).key[1] != 0) {
            words += (held == 0 ? "" : ", ") +
                     numbered("key number ", hash_tables::key_number(sweep.slot(slot))) +
                     numbered(" in slot ", slot);
            ++held;
        }
    }
    return graph.finish(words + (held == 0 ? "no record." : "."));
}

// One pass's summary and what it printed, for a pass not drawn slot by slot.
struct pass_line {
    hash_tables::pass_summary summary;
    std::string printed;
};

// A run of passes not drawn slot by slot, in one picture: the tries of each and its
// last column worked out, as their lines print.
picture draw_passes_between(std::span<const pass_line> passes) {
    const std::string caption = numbered("table sizes ", passes.front().summary.table_size) +
                                numbered(" down to ", passes.back().summary.table_size) +
                                ": each pass's tries, and tries / " + divisor_text();
    dot_graph graph(layout::down, caption);
    std::string lines;
    std::string words = "The passes at " + caption + ", not drawn slot by slot:";
    for (const pass_line& pass : passes) {
        const std::string told = numbered("size ", pass.summary.table_size) + ": " +
                                 tries_told(pass.summary.tries) + ", " +
                                 ratio_worked_out(pass.summary);
        lines += told + "\n";
        words += " " + told + ";";
    }
    lines.pop_back();
    words.back() = '.';
    graph.bare_text("tries", lines);
    return graph.finish(words + " The last column divides the tries by " + divisor_text() +
                        " at every size.");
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

// The questions of hash_probe's run, one before each insertion but the first: why an
// entry that meets a taken slot goes where it goes; otherwise which slot it takes, a
// choice of the five the first time, a number typed after that.
std::vector<question> probe_questions(const std::vector<hash_tables::probe_insertion>& steps,
                                      const std::vector<std::vector<int>>& held) {
    std::vector<question> questions;
    bool chosen = false;
    for (std::size_t k = 1; k < steps.size(); ++k) {
        const hash_tables::probe_insertion& step = steps[k];
        const probing done{step.stored.key, hash_tables::slot_count, step.tried.in_order(), held[k],
                           step.tried.overwrote};
        const std::string who =
            numbered("Entry ", step.entry_number) + numbered(" (key ", step.stored.key) + ")";
        if (done.collided()) {
            questions.push_back(collision_why(k, who, "key ", done));
            continue;
        }
        std::vector<std::string> choices;
        if (!chosen) {
            for (int slot = 1; slot <= hash_tables::slot_count; ++slot) {
                choices.push_back(numbered("slot ", slot));
            }
            chosen = true;
        }
        questions.push_back(slot_question(k, who, done, std::move(choices)));
    }
    return questions;
}

// The keys of the slots that `tried` met taken, one a try but the last, as `key_of`
// reads them from the table the insertion left.
template <class KeyOf>
std::vector<int> keys_met(std::span<const std::int16_t> tried, KeyOf key_of) {
    std::vector<int> keys;
    for (std::size_t k = 0; k + 1 < tried.size(); ++k) {
        keys.push_back(key_of(tried[k]));
    }
    return keys;
}

// A pass drawn slot by slot: its insertions and the place of its summary's picture.
struct drawn_pass {
    hash_tables::pass_summary summary;
    std::vector<drawn_insertion> insertions;
    std::size_t summary_picture = 0;
};

// A question of why a copy of a key already in the table is stored again, asked before
// the copy's picture, when the probing met the key's earlier copy on its way.
std::optional<question> copy_why(const drawn_insertion& copy) {
    const probing done = copy.done();
    const auto met = std::find(done.held.begin(), done.held.end(), done.key);
    if (met == done.held.end() || done.overwrote) {
        return std::nullopt;
    }
    const std::int16_t earlier = done.tried[static_cast<std::size_t>(met - done.held.begin())];
    question asked = asked_after(copy.picture - 1, true);
    asked.text = copy.who() + numbered(" comes next, and key number ", done.key) +
                 numbered(" is already in slot ", earlier) +
                 ". What does the table do with it, and why?";
    const std::string right = numbered("It stores it again, in slot ", done.stored()) +
                              ": the table never compares keys, it takes the first empty slot "
                              "from the home slot on" +
                              (done.wrapped_last() ? ", round from the last slot" : "");
    asked.choices = {
        "It leaves the record out, since its key is already in the table",
        right,
        numbered("It overwrites slot ", earlier) + ", where its key already is",
        numbered("It keeps both in slot ", earlier) + ", as a list of two records",
    };
    asked.answer = right;
    asked.explanation = probing_explained(done) +
                        " Nothing compares the keys: a copy is a record like any other, and every "
                        "copy before it lies on its way and costs it a try.";
    return asked;
}

// A question of why a record whose tries reach the table's last slot goes on at
// slot 1, asked before its picture, when that is where it is stored.
question wrap_why(const drawn_insertion& record) {
    const probing done = record.done();
    const int last = done.tried[done.tried.size() - 2];
    question asked = asked_after(record.picture - 1, true);
    asked.text =
        record.who() + " comes next. It finds " +
        (done.tried.size() == 2 ? numbered("its home slot ", last)
                                : numbered("slots ", done.home()) + numbered(" to ", last)) +
        " taken, and slot " + std::to_string(last) +
        " is the table's last. Where does it go, and why?";
    const std::string right = numbered("Slot ", done.stored()) +
                              ": after the last slot the probing goes round to the first";
    asked.choices = {right, numbered("Slot ", last + 1) + ": it goes on to the slot after it",
                     numbered("Slot ", last) + ": it overwrites the table's last slot"};
    asked.answer = right;
    asked.explanation = probing_explained(done) + " Each try's slot is one on from the one " +
                        "before, taken modulo the table size " + std::to_string(done.size) +
                        ", so the slot after the last is slot 1.";
    return asked;
}

// A question of which number ends the line of `pass`, asked before its summary's
// picture: the tries over 13, beside the tries over the size, over the records, and
// the tries themselves. None when they cannot be told apart.
std::optional<question> ratio_question(const drawn_pass& pass) {
    const hash_tables::pass_summary& summary = pass.summary;
    const std::string right = decimal(summary.ratio(), 2);
    std::vector<std::string> values{
        right, decimal(summary.tries / static_cast<double>(summary.table_size), 2),
        decimal(summary.tries, 2)};
    if (!pass.insertions.empty()) {
        values.push_back(decimal(summary.tries / static_cast<double>(pass.insertions.size()), 2));
    }
    std::vector<std::string> choices;
    for (const std::string& value : values) {
        if (std::find(choices.begin(), choices.end(), value) == choices.end()) {
            choices.push_back(value);
        }
    }
    if (choices.size() < 2) {
        return std::nullopt;
    }
    std::sort(choices.begin(), choices.end(), [](const std::string& a, const std::string& b) {
        return std::stod(a) < std::stod(b);
    });
    question asked = asked_after(pass.summary_picture - 1, false);
    asked.text = numbered("The pass at table size ", summary.table_size) + " has made " +
                 tries_told(summary.tries) +
                 " in all. Which number ends its line, after "
                 "the tries and the array size?";
    asked.choices = std::move(choices);
    asked.answer = right;
    asked.explanation = ratio_worked_out(summary) + ": the last column is the tries divided by " +
                        divisor_text() + " at every size, not by the array size " +
                        std::to_string(summary.table_size) + " (that would give " +
                        decimal(summary.tries / static_cast<double>(summary.table_size), 2) + ").";
    return asked;
}

// A question of why a pass's last column divides by 13, asked before its summary's
// picture.
question divisor_why(const drawn_pass& pass) {
    const hash_tables::pass_summary& summary = pass.summary;
    const std::string ratio = decimal(summary.ratio(), 2);
    question asked = asked_after(pass.summary_picture - 1, true);
    asked.text = numbered("The pass at table size ", summary.table_size) + " has made " +
                 tries_told(summary.tries) + ", and its line ends in " + ratio + ". Why " + ratio +
                 "?";
    const std::string right = "It divides the tries by " + divisor_text() +
                              ", the sweep's smallest size, at every size: the column follows "
                              "the tries alone";
    asked.choices = {numbered("It divides the tries by the array size, ", summary.table_size) +
                         ", as the line's words say",
                     right};
    if (pass.insertions.size() != static_cast<std::size_t>(hash_tables::ratio_divisor)) {
        asked.choices.push_back(
            numbered("It divides the tries by the number of records, ", pass.insertions.size()));
    }
    asked.answer = right;
    asked.explanation =
        ratio_worked_out(summary) + ". The program divides by " + divisor_text() +
        numbered(".0 whatever the table size; divided by the size ", summary.table_size) +
        " the tries would give " +
        decimal(summary.tries / static_cast<double>(summary.table_size), 2) +
        ". So equal tries print equal last columns at every size.";
    return asked;
}

// The questions of hash_sweep's run, from its drawn passes (the first, the costliest
// if it is another, the last): which slot a record of the first pass takes, a
// collision's if there is one; which number ends the first pass's line; how many
// tries the costliest record of the costliest pass makes; why its line divides by 13
// (the first pass's, when there is no costliest apart); and, in the last pass, why a
// copy of a key is stored again, or why a record goes round to slot 1, or why one
// that collides goes where it goes.
std::vector<question> sweep_questions(const std::vector<drawn_pass>& drawn) {
    std::vector<question> questions;
    const drawn_pass& first = drawn.front();
    const drawn_pass* costliest = drawn.size() == 3 ? &drawn[1] : nullptr;
    const drawn_pass& last = drawn.back();

    const auto asked_first = std::find_if(
        first.insertions.begin(), first.insertions.end(), [](const drawn_insertion& insertion) {
            return insertion.picture > 1 && insertion.done().collided();
        });
    const drawn_insertion* predicted = asked_first != first.insertions.end() ? &*asked_first
                                       : first.insertions.size() > 1         ? &first.insertions[1]
                                                                             : nullptr;
    if (predicted != nullptr) {
        questions.push_back(slot_question(
            predicted->picture - 1,
            predicted->who() + numbered(" of the pass at table size ", predicted->step.table_size),
            predicted->done(), {}));
    }
    if (costliest != nullptr) {
        if (std::optional<question> ratio = ratio_question(first)) {
            questions.push_back(std::move(*ratio));
        }
    } else {
        questions.push_back(divisor_why(first));
    }

    if (costliest != nullptr) {
        const auto most =
            std::max_element(costliest->insertions.begin(), costliest->insertions.end(),
                             [](const drawn_insertion& a, const drawn_insertion& b) {
                                 return a.step.tried.probe_count < b.step.tried.probe_count;
                             });
        if (most != costliest->insertions.end()) {
            const probing done = most->done();
            question asked = asked_after(most->picture - 1, false);
            asked.text = most->who() + numbered(" comes next at table size ", done.size) +
                         ": its home slot is " + home_worked_out(done.key, done.size, done.home()) +
                         ". How many tries does it make? Type the number.";
            asked.answer = std::to_string(done.tried.size());
            asked.explanation = probing_explained(done) + " Every slot looked at is a try: " +
                                counted(done.tried.size(), "try", "tries") + ".";
            questions.push_back(std::move(asked));
        }
        questions.push_back(divisor_why(*costliest));
    }

    std::optional<question> why;
    for (const drawn_insertion& insertion : last.insertions) {
        if (insertion.copy && insertion.picture > 1 && !why) {
            why = copy_why(insertion);
        }
    }
    for (const drawn_insertion& insertion : last.insertions) {
        const probing done = insertion.done();
        if (!why && insertion.picture > 1 && done.stored_round()) {
            why = wrap_why(insertion);
        }
    }
    for (const drawn_insertion& insertion : last.insertions) {
        if (!why && insertion.picture > 1 && insertion.done().collided()) {
            why = collision_why(insertion.picture - 1, insertion.who(), "key number ",
                                insertion.done());
        }
    }
    if (why) {
        questions.push_back(std::move(*why));
    }
    // A question asked before the first picture has no picture to follow: with no
    // records the first pass's summary is the first picture, and the last pass's
    // divisor is asked about instead.
    std::erase_if(questions, [](const question& asked) { return asked.after == 0; });
    if (std::none_of(questions.begin(), questions.end(),
                     [](const question& asked) { return asked.why; })) {
        questions.push_back(divisor_why(last));
    }
    std::stable_sort(questions.begin(), questions.end(),
                     [](const question& a, const question& b) { return a.after < b.after; });
    return questions;
}

}  // namespace

program_pictures draw_probe_table() {
    program_pictures pictures;
    pictures.steps = true;
    hash_tables::five_slot_table table;
    std::vector<hash_tables::probe_insertion> insertions;
    std::vector<std::vector<int>> held;
    while (const std::optional<hash_tables::probe_step> step = table.next_step()) {
        const std::string printed = printed_by(*step, hash_tables::print_probe_step);
        if (const auto* insertion = std::get_if<hash_tables::probe_insertion>(&*step)) {
            pictures.album.push_back(draw_probe_insertion(*insertion, table));
            pictures.album.back().printed = printed;
            insertions.push_back(*insertion);
            held.push_back(keys_met(insertion->tried.in_order(),
                                    [&table](int slot) { return int{table.slot(slot).key}; }));
        } else {
            pictures.printed_after += printed;
        }
    }
    pictures.questions = probe_questions(insertions, held);
    pictures.legend = probing_legend();
    pictures.legend.insert(pictures.legend.begin() + 1,
                           {ink::marked, true, "the try that found the entry's slot"});
    pictures.legend.insert(pictures.legend.begin() + 3,
                           {ink::second_list, true, "a try that met a taken slot"});
    return pictures;
}

program_pictures draw_sweep(field_reader::data_file& file, const drawn_pictures& drawn_ones) {
    // The file is read once, as the program reads it, and every pass runs over its
    // records.
    std::vector<key_record> records = hash_tables::read_records(file);

    // Which passes are drawn slot by slot: the first, the last, and the first with the
    // most tries. A run of the sweep that only counts finds them, so that the drawing
    // run draws those passes alone.
    std::vector<std::int16_t> tries_of_pass;
    hash_tables::triangle_sweep counting(records);
    while (const std::optional<hash_tables::sweep_step> step = counting.next_step()) {
        if (const auto* summary = std::get_if<hash_tables::pass_summary>(&*step)) {
            tries_of_pass.push_back(summary->tries);
        }
    }
    std::size_t most = 0;
    for (std::size_t k = 1; k < tries_of_pass.size(); ++k) {
        if (tries_of_pass[k] > tries_of_pass[most]) {
            most = k;
        }
    }
    const std::size_t last = tries_of_pass.size() - 1;
    const auto drawn_slot_by_slot = [most, last](std::size_t pass) {
        return pass == 0 || pass == most || pass == last;
    };

    program_pictures pictures;
    pictures.steps = true;
    std::vector<drawn_pass> drawn;
    std::vector<pass_line> between;            // the passes since the last one drawn
    std::vector<std::int16_t> numbers_stored;  // the key numbers of the pass so far
    drawn_pass pass;
    std::size_t pass_number = 0;
    hash_tables::triangle_sweep sweep(std::move(records));
    // A picture left out keeps its caption alone: a table of at most 50 slots is drawn
    // in no time, so it is drawn and its drawing dropped at once.
    const auto add = [&pictures, &drawn_ones](picture shown, std::size_t work) {
        if (!drawn_ones.draws(pictures.album.size())) {
            shown.dot = std::string();
            shown.description = std::string();
        }
        pictures.album.push_back(std::move(shown));
        pictures.work.push_back(work);
    };
    while (const std::optional<hash_tables::sweep_step> step = sweep.next_step()) {
        const std::string printed = printed_by(*step, hash_tables::print_sweep_step);
        const auto* insertion = std::get_if<hash_tables::record_insertion>(&*step);
        if (!drawn_slot_by_slot(pass_number)) {
            if (insertion == nullptr) {
                between.push_back({std::get<hash_tables::pass_summary>(*step), printed});
                if (drawn_slot_by_slot(pass_number + 1)) {
                    add(draw_passes_between(between), 0);
                    for (const pass_line& skipped : between) {
                        pictures.album.back().printed += skipped.printed;
                    }
                    between.clear();
                }
                ++pass_number;
            }
            continue;
        }
        if (insertion != nullptr) {
            const std::int16_t number = hash_tables::key_number(insertion->record);
            const bool copy = std::find(numbers_stored.begin(), numbers_stored.end(), number) !=
                              numbers_stored.end();
            numbers_stored.push_back(number);
            add(draw_record_insertion(*insertion, sweep), insertion->tried.in_order().size());
            pictures.album.back().printed = printed;
            pass.insertions.push_back({*insertion,
                                       keys_met(insertion->tried.in_order(),
                                                [&sweep](std::int16_t slot) {
                                                    return int{
                                                        hash_tables::key_number(sweep.slot(slot))};
                                                }),
                                       copy, pictures.album.size()});
            continue;
        }
        pass.summary = std::get<hash_tables::pass_summary>(*step);
        add(draw_pass_summary(pass.summary, pass.insertions, sweep), 0);
        pictures.album.back().printed = printed;
        pass.summary_picture = pictures.album.size();
        drawn.push_back(std::move(pass));
        pass = drawn_pass{};
        numbers_stored.clear();
        ++pass_number;
    }
    pictures.questions = sweep_questions(drawn);
    pictures.legend = probing_legend();
    pictures.legend.front().meaning = "the slot the record was just stored in";
    pictures.legend.insert(pictures.legend.begin() + 2,
                           {ink::second_list, true,
                            "on to the next slot after a collision, round from the last slot "
                            "to slot 1"});
    pictures.legend.push_back(
        {ink::band_1, false,
         "a pass's last column: its tries divided by " + divisor_text() + ", at every table size"});
    return pictures;
}

}  // namespace pictures
