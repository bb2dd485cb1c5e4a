// thread_matrix's run over arbitrary bytes as "thredmat.dat", its report printed into a
// text, checking each step and the threaded lists at the end of the run, completed or
// stopped by a fatal condition:
//   - the row list is in row order and the column list in column order, compared
//     here by plain (major, minor) keys rather than the module's own predicates;
//   - both lists have the same length, one node for each record completed and each
//     echo line;
//   - they hold the same nodes, with equal positions in the same order: the column
//     list is exactly the row list stably re-sorted into column order;
//   - a record's step tells its insertion as the lists show it: the new node stands
//     right behind the nodes its walk passed, the relinked node is the last of them,
//     and the node's link leads where the step says;
//   - a fatal condition leaves both lists with the records completed, and no node of
//     the record it stopped;
//   - the report has one line for each node, between its heading and an empty line.
// A broken invariant aborts, so that libFuzzer keeps the input.
#include "program_entry/program_entry.hpp"
#include "program_entry/report.hpp"
#include "threaded_matrix/threaded_matrix.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using threaded_matrix::matrix;
using threaded_matrix::matrix_node;

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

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
std::size_t check_lists(const matrix& threaded, std::size_t most) {
    const std::vector<const matrix_node*> by_row =
        walk(threaded.first_by_row(), &matrix_node::row_next, most);
    const std::vector<const matrix_node*> by_column =
        walk(threaded.first_by_column(), &matrix_node::column_next, most);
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

// The step's account of one insertion against the list it went onto, read along the
// nodes its walk passed, so that the check costs what the insertion did.
void check_insertion(const threaded_matrix::list_insertion& insertion, const matrix_node* node,
                     const matrix_node* head, matrix_node* matrix_node::*next) {
    const matrix_node* before = nullptr;
    const matrix_node* at = head;
    for (std::size_t k = 0; k < insertion.passed; ++k) {
        require(at != nullptr && at != node);
        before = at;
        at = at->*next;
    }
    require(at == node);
    require(insertion.relinked == before);
    require(node->*next == insertion.next);
}

std::size_t line_ends(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    field_reader::data_file file("thredmat.dat", {data, size});
    // Every record takes at least two bytes per field, less the last terminator.
    const std::size_t most_records = size / 10 + 1;
    matrix threaded(file);
    std::string echoed;
    std::string report;
    program_entry::report echo(echoed);
    program_entry::report lists_report(report);
    std::size_t records = 0;
    bool completed = false;
    try {
        while (const std::optional<threaded_matrix::matrix_step> step = threaded.next_step()) {
            require(!completed);
            if (const auto* record = std::get_if<threaded_matrix::threaded_record>(&*step)) {
                ++records;
                check_insertion(record->by_row, record->node, threaded.first_by_row(),
                                &matrix_node::row_next);
                check_insertion(record->by_column, record->node, threaded.first_by_column(),
                                &matrix_node::column_next);
                threaded_matrix::print_step(echo, threaded, *step);
            } else {
                threaded_matrix::print_step(lists_report, threaded, *step);
                completed = true;
            }
        }
        require(completed);
        require(!threaded.next_step().has_value());
    } catch (const program_entry::fatal_error&) {
        // The program stops here with its message; the echo lines stay printed.
        require(!completed);
    }
    // Completed or stopped, the lists hold the records completed and no other node.
    require(check_lists(threaded, most_records) == records);
    require(line_ends(echoed) == records);
    require(line_ends(report) == (completed ? records + 2 : 0));
    return 0;
}
