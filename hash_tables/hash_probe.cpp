// hash_probe: inserts four built-in entries into a five-slot hash table by linear
// probing, logs each insertion and prints the table (probe_table.hpp).
#include "hash_tables/probe_table.hpp"
#include "program_entry/program_entry.hpp"

#include <cstdio>

int main() {
    return program_entry::run_program("hash_probe", [](program_entry::report&) {
        clear_probe_table();
        for (int entry_number = 1; entry_number <= source_count; ++entry_number) {
            insert_probe_entry(stdout, entry_number);
        }
        print_probe_table(stdout);
    });
}
