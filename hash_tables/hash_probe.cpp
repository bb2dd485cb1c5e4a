// hash_probe: inserts four built-in entries into a five-slot hash table by linear
// probing, logs each insertion and prints the table.
//
// A slot is empty while its key is 0; every built-in key is positive. Probing moves one
// slot on from the home slot (key remainder 5, plus 1), round from slot 5 to slot 1,
// and stops after 5 probes: a record meeting a full table overwrites its fifth slot.
#include "program_entry/program_entry.hpp"

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int16_t slot_count = 5;
constexpr int source_count = 4;

struct probe_entry {
    double value = 0.0;
    std::int16_t key = 0;
};

probe_entry probe_table[slot_count + 1];
probe_entry source_entries[source_count + 1];
std::int16_t probe_count = 0;
std::int16_t slot_number = 0;
int entry_number = 0;

void initialise() {
    for (int slot = 1; slot <= slot_count; ++slot) {
        probe_table[slot] = probe_entry{};
    }
    source_entries[1] = {3.576, 131};
    source_entries[2] = {-0.106, 337};
    source_entries[3] = {1.03, 852};
    source_entries[4] = {-5.664, 945};
}

void insert_entry() {
    const probe_entry& entry = source_entries[entry_number];
    probe_count = 0;
    do {
        // The built-in keys are small and positive, so the sum never wraps and the
        // remainder is never negative.
        slot_number = static_cast<std::int16_t>((entry.key + probe_count) % slot_count + 1);
        ++probe_count;
    } while (probe_table[slot_number].key != 0 && probe_count != slot_count);
    probe_table[slot_number] = entry;
    std::printf("%3d%5d%10.3f%5d%7d\n", slot_number, entry_number,
                probe_table[slot_number].value, probe_table[slot_number].key, probe_count - 1);
}

void print_table() {
    std::printf("\n");
    for (int slot = 1; slot <= slot_count; ++slot) {
        std::printf("%3d%10.3f%5d\n", slot, probe_table[slot].value, probe_table[slot].key);
    }
}

}  // namespace

int main() {
    return run_program("hash_probe", [] {
        initialise();
        for (entry_number = 1; entry_number <= source_count; ++entry_number) {
            insert_entry();
        }
        print_table();
    });
}
