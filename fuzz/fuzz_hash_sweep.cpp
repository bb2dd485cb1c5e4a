// One pass of hash_sweep over arbitrary bytes as "TRIANG.DAT". The table size of the
// pass, 13 to 50, follows from the input's length, so the corpus covers every size
// without the size taking bytes away from the file.
//
// After a complete pass it checks the counts, and stops the fuzzer (a trap) on a
// breach: each record stored costs at least one probe and at most one per slot, so
// the tries lie between the records stored and that many times the table size; and a
// second pass over the same bytes, which starts afresh, makes the same tries.
#include "field_reader/field_reader.hpp"
#include "hash_tables/triangle_hash.hpp"
#include "program_entry/program_entry.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

namespace {

// The records before the terminating one, counted with the field reader alone: four
// fields a record, the first with a zero key field ends the data.
long records_in(std::span<const unsigned char> bytes) {
    field_reader::data_file file("TRIANG.DAT", bytes);
    long records = 0;
    for (;;) {
        const bool key1 = field_reader::read_integer(file) != 0;
        const bool key2 = field_reader::read_integer(file) != 0;
        const bool key3 = field_reader::read_integer(file) != 0;
        field_reader::read_integer(file);
        if (!(key1 && key2 && key3)) {
            return records;
        }
        ++records;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t sizes = largest_table_size - smallest_table_size + 1;
    const auto table_size = static_cast<std::int16_t>(smallest_table_size + size % sizes);
    const std::span<const unsigned char> bytes(data, size);
    std::int16_t tries = 0;
    try {
        field_reader::data_file file("TRIANG.DAT", bytes);
        tries = sweep_pass(stdout, file, table_size);
    } catch (const program_entry::fatal_error&) {
        // The program stops here with its message, before the pass's line.
        return 0;
    }
    const long records = records_in(bytes);
    // The tries wrap as an Integer; the bounds hold while the largest total fits.
    if (records * table_size <= INT16_MAX && (tries < records || tries > records * table_size)) {
        __builtin_trap();
    }
    field_reader::data_file again("TRIANG.DAT", bytes);
    if (sweep_pass(stdout, again, table_size) != tries) {
        __builtin_trap();
    }
    return 0;
}
