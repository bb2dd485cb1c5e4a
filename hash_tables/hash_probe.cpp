// hash_probe: inserts four built-in entries into a five-slot hash table by linear
// probing, logs each insertion and prints the table (probe_table.hpp).
#include "hash_tables/probe_table.hpp"
#include "program_entry/program_entry.hpp"

#include <cstdio>

int main() {
    return run_program("hash_probe", [] {
        fill_probe_table(stdout);
        print_probe_table(stdout);
    });
}
