#include "hash_tables/probe_table.hpp"

#include <cassert>
#include <cstddef>
#include <optional>
#include <variant>

namespace hash_tables {

namespace {

void print_probe_insertion(program_entry::report& out, const probe_insertion& insertion) {
    out.print("%3d%5d%10.3f%5d%7d\n", insertion.tried.last_slot(), insertion.entry_number,
              insertion.stored.value, insertion.stored.key, insertion.tried.probe_count - 1);
}

void print_table_dump(program_entry::report& out, const table_dump& dump) {
    out.print("\n");
    for (int slot_number = 1; slot_number <= slot_count; ++slot_number) {
        const probe_entry& held = dump.slots[static_cast<std::size_t>(slot_number)];
        out.print("%3d%10.3f%5d\n", slot_number, held.value, held.key);
    }
}

// The slot of probe number `probe` (0 for the home slot) of `key`: the key's remainder
// by 5 plus 1, moved on one slot a probe, round from slot 5 to slot 1. The built-in
// keys are small and positive, so the sum never wraps and the remainder is never
// negative.
std::int16_t probe_slot(std::int16_t key, std::int16_t probe) {
    assert(key + probe >= 0);
    return static_cast<std::int16_t>((key + probe) % slot_count + 1);
}

}  // namespace

probe_insertion five_slot_table::insert_entry(int number) {
    assert(number >= 1 && number <= source_count);
    const probe_entry& entry = source_entries[number];
    probe_insertion insertion;
    insertion.entry_number = number;
    insertion.tried = probe_linearly(
        slot_count, [&](std::int16_t probe) { return probe_slot(entry.key, probe); },
        [this](std::int16_t slot_number) {
            return probe_table[static_cast<std::size_t>(slot_number)].key != 0;
        });
    probe_entry& stored = probe_table[static_cast<std::size_t>(insertion.tried.last_slot())];
    stored = entry;
    insertion.stored = stored;
    return insertion;
}

std::optional<probe_step> five_slot_table::next_step() {
    if (entry_number < source_count) {
        ++entry_number;
        return insert_entry(entry_number);
    }
    if (!dumped) {
        dumped = true;
        return table_dump{probe_table};
    }
    return std::nullopt;
}

const probe_entry& five_slot_table::slot(int slot_number) const {
    assert(1 <= slot_number && slot_number <= slot_count);
    return probe_table[static_cast<std::size_t>(slot_number)];
}

void print_probe_step(program_entry::report& out, const probe_step& step) {
    if (const auto* insertion = std::get_if<probe_insertion>(&step)) {
        print_probe_insertion(out, *insertion);
    } else {
        print_table_dump(out, std::get<table_dump>(step));
    }
}

}  // namespace hash_tables
