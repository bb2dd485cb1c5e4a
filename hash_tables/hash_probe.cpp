// hash_probe: inserts four built-in entries into a five-slot hash table by linear
// probing, logs each insertion and prints the table (probe_table.hpp).
#include "hash_tables/probe_table.hpp"
#include "program_entry/program_entry.hpp"

#include <optional>

int main() {
    return program_entry::run_program("hash_probe", [](program_entry::report& out) {
        hash_tables::five_slot_table table;
        while (const std::optional<hash_tables::probe_step> step = table.next_step()) {
            hash_tables::print_probe_step(out, *step);
        }
    });
}
