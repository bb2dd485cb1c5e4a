// hash_sweep: reads the records of "TRIANG.DAT" once, then loads them into a
// linear-probing hash table once for every table size from 50 down to 13 and prints
// the total number of probes of each pass. Reading the file only once lets it be one
// that can be read only once, such as a named pipe.
#include "field_reader/data_file.hpp"
#include "hash_tables/triangle_hash.hpp"
#include "program_entry/program_entry.hpp"

#include <optional>

int main() {
    return program_entry::run_program("hash_sweep", [](program_entry::report& out) {
        field_reader::data_file file("TRIANG.DAT");
        hash_tables::triangle_sweep sweep(hash_tables::read_records(file));
        while (const std::optional<hash_tables::sweep_step> step = sweep.next_step()) {
            hash_tables::print_sweep_step(out, *step);
        }
    });
}
