// hash_sweep: reads the records of "TRIANG.DAT" once, then loads them into a
// linear-probing hash table once for every table size from 50 down to 13 and prints
// the total number of probes of each pass. Reading the file only once lets it be one
// that can be read only once, such as a named pipe.
#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "hash_tables/triangle_hash.hpp"

#include <cstdio>
#include <vector>

int main() {
    return program_entry::run_program("hash_sweep", [](program_entry::report&) {
        field_reader::data_file file("TRIANG.DAT");
        const std::vector<key_record> records = read_records(file);
        for (int size = largest_table_size; size >= smallest_table_size; --size) {
            sweep_pass(stdout, records, static_cast<std::int16_t>(size));
        }
    });
}
