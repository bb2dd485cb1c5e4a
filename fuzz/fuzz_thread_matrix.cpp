// thread_matrix's load-and-report path over arbitrary bytes as "thredmat.dat".
#include "program_entry/program_entry.hpp"
#include "threaded_matrix/threaded_matrix.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    data_file file("thredmat.dat", {data, size});
    try {
        build_matrix(file);
        print_matrix();
    } catch (const fatal_error&) {
        // The program stops here with its message; the echo lines stay printed.
    }
    release_matrix();
    return 0;
}
