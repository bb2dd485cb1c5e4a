// letter_heap's whole run over arbitrary bytes as "CHARACTS.DAT".
#include "program_entry/program_entry.hpp"
#include "letter_heap/heap_trace.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    data_file file("CHARACTS.DAT", {data, size});
    try {
        build_and_empty_heap(file);
    } catch (const fatal_error&) {
        // Only a failing read is fatal, and bytes in memory cannot fail.
    }
    return 0;
}
