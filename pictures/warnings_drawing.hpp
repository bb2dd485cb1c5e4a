// What a page of a reader's own data warns of: data that the program accepts but that
// is almost surely not what was meant. Each warning is one sentence, said on standard
// error and on the page; the pictures are drawn all the same. The Data file is read
// again here, field by field as the program reads it, so that neither the program's
// output nor its speed changes.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/program_drawing.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace pictures {

// The warnings of `program`'s Data file, open in `file`, in the order found: a field
// read as 0 that holds no number ("x", "abc"); for hash_sweep a record with a key field
// 0 (the end record) before the end of the file; for the sparse matrix programs a row
// outside the 6 by 6 matrix, or rows out of order in a column, which the binary
// searches then miss; for letter_heap a file without letters. None for a program
// without a Data file, or for a file the program itself refuses (it says so).
std::vector<std::string> data_warnings(std::string_view program, field_reader::data_file& file);

// The warnings of an interactive program's session: a session without keys.
std::vector<std::string> session_warnings(const session_input& session);

}  // namespace pictures
