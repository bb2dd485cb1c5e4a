// One pass of hash_sweep over arbitrary bytes as "TRIANG.DAT". The table size of the
// pass, 13 to 50, follows from the input's length, so the corpus covers every size
// without the size taking bytes away from the file.
#include "program_entry/program_entry.hpp"
#include "hash_tables/triangle_hash.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t sizes = largest_table_size - smallest_table_size + 1;
    const auto table_size = static_cast<std::int16_t>(smallest_table_size + size % sizes);
    data_file file("TRIANG.DAT", {data, size});
    try {
        sweep_pass(file, table_size);
    } catch (const fatal_error&) {
        // The program stops here with its message, before the pass's line.
    }
    return 0;
}
