// hash_probe: inserts four built-in entries into a five-slot hash table by linear
// probing, logs each insertion and prints the table.
//
// A slot is empty while its key is 0; every built-in key is positive, so a stored
// entry is never taken for an empty slot. An insertion makes at most 5 probes: an
// entry meeting a full table overwrites the slot of its fifth.
#include "program_entry/program_entry.hpp"

#include <cassert>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int16_t slot_count = 5;
constexpr int source_count = 4;

struct probe_entry {
    double value = 0.0;
    std::int16_t key = 0;
};

// The table outlives each insertion: every later insertion probes what the earlier
// ones stored, and the final dump prints it.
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

// Inserts source entry `entry_number` and writes its log line to `out`: the slot, the
// entry number, the slot's value and key as stored, and the occupied slots met first.
// REQUIRES: out is not null; 1 <= entry_number <= 4.
void insert_entry(std::FILE* out, int entry_number) {
    assert(out != nullptr);
    assert(entry_number >= 1 && entry_number <= source_count);
    const probe_entry& entry = source_entries[entry_number];
    std::int16_t probe_count = 0;
    std::int16_t slot_number = 0;
    // Each probe moves one slot on from the home slot (key remainder 5, plus 1), round
    // from slot 5 to slot 1. The built-in keys are small and positive, so the sum
    // never wraps and the remainder is never negative.
    do {
        slot_number = static_cast<std::int16_t>((entry.key + probe_count) % slot_count + 1);
        ++probe_count;
    } while (probe_table[slot_number].key != 0 && probe_count != slot_count);
    probe_table[slot_number] = entry;
    std::fprintf(out, "%3d%5d%10.3f%5d%7d\n", slot_number, entry_number,
                 probe_table[slot_number].value, probe_table[slot_number].key, probe_count - 1);
}

// Writes an empty line, then every slot, empty ones too, to `out`.
// REQUIRES: out is not null.
void print_table(std::FILE* out) {
    assert(out != nullptr);
    std::fprintf(out, "\n");
    for (int slot = 1; slot <= slot_count; ++slot) {
        std::fprintf(out, "%3d%10.3f%5d\n", slot, probe_table[slot].value, probe_table[slot].key);
    }
}

}  // namespace

int main() {
    return run_program("hash_probe", [] {
        initialise();
        for (int entry_number = 1; entry_number <= source_count; ++entry_number) {
            insert_entry(stdout, entry_number);
        }
        print_table(stdout);
    });
}
