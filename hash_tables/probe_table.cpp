#include "hash_tables/probe_table.hpp"

#include <cassert>

namespace {

probe_entry probe_table[slot_count + 1];

// The built-in entries, 1 to 4 (entry 0 unused), inserted in this order.
constexpr probe_entry source_entries[source_count + 1] = {
    {}, {3.576, 131}, {-0.106, 337}, {1.03, 852}, {-5.664, 945},
};

void initialise() {
    for (int slot = 1; slot <= slot_count; ++slot) {
        probe_table[slot] = probe_entry{};
    }
}

// Inserts source entry `entry_number`, writes its log line to `out` and returns the
// probes it made.
// REQUIRES: out is not null; 1 <= entry_number <= 4.
std::int16_t insert_entry(std::FILE* out, int entry_number) {
    assert(out != nullptr);
    assert(entry_number >= 1 && entry_number <= source_count);
    const probe_entry& entry = source_entries[entry_number];
    std::int16_t probe_count = 0;
    std::int16_t slot_number = 0;
    do {
        slot_number = probe_slot(entry.key, probe_count);
        ++probe_count;
    } while (probe_table[slot_number].key != 0 && probe_count != slot_count);
    probe_table[slot_number] = entry;
    std::fprintf(out, "%3d%5d%10.3f%5d%7d\n", slot_number, entry_number,
                 probe_table[slot_number].value, probe_table[slot_number].key, probe_count - 1);
    return probe_count;
}

}  // namespace

std::int16_t probe_slot(std::int16_t key, std::int16_t probe) {
    // The built-in keys are small and positive, so the sum never wraps and the
    // remainder is never negative.
    assert(key + probe >= 0);
    return static_cast<std::int16_t>((key + probe) % slot_count + 1);
}

void fill_probe_table(std::FILE* out, const insertion_observer& after_insertion) {
    initialise();
    for (int entry_number = 1; entry_number <= source_count; ++entry_number) {
        const std::int16_t probes = insert_entry(out, entry_number);
        if (after_insertion) {
            after_insertion(entry_number, probes);
        }
    }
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
