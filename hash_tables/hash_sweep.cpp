// hash_sweep: loads the records of "TRIANG.DAT" into a linear-probing hash table once
// for every table size from 50 down to 13, reopening the file for each, and prints the
// total number of probes of each pass.
#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "hash_tables/triangle_hash.hpp"

#include <cstdio>

int main() {
    return run_program("hash_sweep", [] {
        for (int size = largest_table_size; size >= smallest_table_size; --size) {
            data_file file("TRIANG.DAT");
            sweep_pass(stdout, file, static_cast<std::int16_t>(size));
        }
    });
}
