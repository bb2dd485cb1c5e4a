// thread_matrix's load-and-report path over arbitrary bytes as "thredmat.dat",
// checking the threaded lists after every build, completed or stopped by a fatal
// condition:
//   - the row list is in row order and the column list in column order, compared
//     here by plain (major, minor) keys rather than the module's own predicates;
//   - both lists have the same length, one node for each echo line;
//   - they hold the same nodes, with equal positions in the same order: the column
//     list is exactly the row list stably re-sorted into column order;
//   - the report has one line for each node, between its heading and an empty line.
// A broken invariant aborts, so that libFuzzer keeps the input.
#include "program_entry/program_entry.hpp"
#include "threaded_matrix/threaded_matrix.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Text written to a memory stream, as a count of its line ends.
class counted_stream {
public:
    counted_stream() : stream_(open_memstream(&text_, &size_)) { require(stream_ != nullptr); }
    ~counted_stream() {
        close();
        std::free(text_);
    }
    counted_stream(const counted_stream&) = delete;
    counted_stream& operator=(const counted_stream&) = delete;

    std::FILE* stream() const { return stream_; }

    std::size_t line_ends() {
        close();
        return static_cast<std::size_t>(std::count(text_, text_ + size_, '\n'));
    }

private:
    void close() {
        if (stream_ != nullptr) {
            require(std::fclose(stream_) == 0);
            stream_ = nullptr;
        }
    }

    char* text_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

using key = std::pair<std::int16_t, std::int16_t>;

key row_key(const matrix_node* node) {
    return {node->row, node->column};
}

key column_key(const matrix_node* node) {
    return {node->column, node->row};
}

// The nodes of one list in its order. A list longer than the input has records is a
// cycle or a stray link.
std::vector<const matrix_node*> walk(const matrix_node* first, matrix_node* matrix_node::*next,
                                     std::size_t most) {
    std::vector<const matrix_node*> nodes;
    for (const matrix_node* node = first; node != nullptr; node = node->*next) {
        require(nodes.size() < most);
        nodes.push_back(node);
    }
    return nodes;
}

// Checks the lists and returns their length.
std::size_t check_lists(std::size_t most) {
    const std::vector<const matrix_node*> by_row =
        walk(first_by_row(), &matrix_node::row_next, most);
    const std::vector<const matrix_node*> by_column =
        walk(first_by_column(), &matrix_node::column_next, most);
    require(by_row.size() == by_column.size());
    for (std::size_t k = 1; k < by_row.size(); ++k) {
        require(row_key(by_row[k - 1]) <= row_key(by_row[k]));
        require(column_key(by_column[k - 1]) <= column_key(by_column[k]));
    }
    std::vector<const matrix_node*> resorted = by_row;
    std::stable_sort(
        resorted.begin(), resorted.end(),
        [](const matrix_node* a, const matrix_node* b) { return column_key(a) < column_key(b); });
    require(resorted == by_column);
    return by_row.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    field_reader::data_file file("thredmat.dat", {data, size});
    // Every record takes at least two bytes per field, less the last terminator.
    const std::size_t most_records = size / 10 + 1;
    counted_stream echo;
    bool completed = false;
    try {
        build_matrix(file, echo.stream());
        completed = true;
    } catch (const program_entry::fatal_error&) {
        // The program stops here with its message; the echo lines stay printed.
    }
    const std::size_t nodes = check_lists(most_records);
    require(echo.line_ends() == nodes);
    if (completed) {
        counted_stream report;
        print_matrix(report.stream());
        require(report.line_ends() == nodes + 2);
    }
    release_matrix();
    require(first_by_row() == nullptr && first_by_column() == nullptr);
    return 0;
}
