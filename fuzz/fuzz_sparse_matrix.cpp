// The compressed sparse matrix's load-and-report path over arbitrary bytes as
// "sparsmat.dat". Built three times, once with each column search library, which
// supplies the search_column that the lookup calls.
#include "program_entry/program_entry.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    data_file file("sparsmat.dat", {data, size});
    try {
        load_sparse_matrix(file);
        print_sparse_matrix();
    } catch (const fatal_error&) {
        // The program stops here with its message; only the leading empty line stays.
    }
    return 0;
}
