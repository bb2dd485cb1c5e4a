#include "hash_tables/probe_table.hpp"

#include <cassert>

namespace {

probe_entry probe_table[slot_count + 1];

// The built-in entries, 1 to 4 (entry 0 unused), inserted in this order.
constexpr probe_entry source_entries[source_count + 1] = {
    {}, {3.576, 131}, {-0.106, 337}, {1.03, 852}, {-5.664, 945},
};

}  // namespace

std::int16_t probe_slot(std::int16_t key, std::int16_t probe) {
    // The built-in keys are small and positive, so the sum never wraps and the
    // remainder is never negative.
    assert(key + probe >= 0);
    return static_cast<std::int16_t>((key + probe) % slot_count + 1);
}

void clear_probe_table() {
    for (int slot = 1; slot <= slot_count; ++slot) {
        probe_table[slot] = probe_entry{};
    }
}

probe_insertion insert_probe_entry(std::FILE* out, int entry_number) {
    assert(out != nullptr);
    assert(entry_number >= 1 && entry_number <= source_count);
    const probe_entry& entry = source_entries[entry_number];
    probe_insertion insertion;
    insertion.entry_number = entry_number;
    std::int16_t slot_number = 0;
    do {
        slot_number = probe_slot(entry.key, insertion.probes);
        insertion.tried[static_cast<std::size_t>(insertion.probes)] = slot_number;
        ++insertion.probes;
    } while (probe_table[slot_number].key != 0 && insertion.probes != slot_count);
    insertion.overwrote = probe_table[slot_number].key != 0;
    probe_table[slot_number] = entry;
    std::fprintf(out, "%3d%5d%10.3f%5d%7d\n", slot_number, entry_number,
                 probe_table[slot_number].value, probe_table[slot_number].key,
                 insertion.probes - 1);
    return insertion;
}

void print_probe_table(std::FILE* out) {
    assert(out != nullptr);
    std::fprintf(out, "\n");
    for (int slot = 1; slot <= slot_count; ++slot) {
        std::fprintf(out, "%3d%10.3f%5d\n", slot, probe_table[slot].value, probe_table[slot].key);
    }
}

const probe_entry& table_slot(int slot) {
    assert(1 <= slot && slot <= slot_count);
    return probe_table[slot];
}

const probe_entry& source_entry(int entry_number) {
    assert(1 <= entry_number && entry_number <= source_count);
    return source_entries[entry_number];
}
