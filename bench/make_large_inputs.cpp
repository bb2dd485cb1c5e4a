// make_large_inputs: writes large well-formed Data files for timing the programs.
//
//   make_large_inputs FOLDER
//
// Each file goes into a folder of its own under FOLDER, named after the run it is
// for, so that a program started in that folder finds its Data file by its fixed name:
//
//   thread_matrix_ascending/thredmat.dat   100000 records in row order
//   thread_matrix_descending/thredmat.dat  the same records in reverse row order
//   thread_matrix_random/thredmat.dat      the same records shuffled
//   hash_sweep/TRIANG.DAT                  100000 records and the terminating record
//   letter_heap/CHARACTS.DAT               1000000 bytes holding 31 letters
//   sparse_matrix/sparsmat.dat             the 32 fields of a 6 by 6 matrix
//
// The contents are fixed: a seeded generator with its own bounded draw, so every
// machine writes the same bytes. Every field is at most 7 characters and every file
// ends its last field with a line end.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int record_count = 100000;
constexpr int matrix_width = 317;  // 317 * 317 positions hold every record once
constexpr long letter_file_size = 1000000;
constexpr int letter_count = 31;

std::mt19937_64 generator(20261223);

// A draw from 0 to bound - 1, the same on every standard library.
std::uint64_t draw(std::uint64_t bound) {
    return generator() % bound;
}

void fail(const std::string& what) {
    std::fprintf(stderr, "make_large_inputs: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

void write_file(const std::string& folder, const std::string& run, const char* name,
                const std::string& contents) {
    const std::string run_folder = folder + "/" + run;
    if (::mkdir(run_folder.c_str(), 0777) != 0 && errno != EEXIST) {
        fail(run_folder);
    }
    const std::string path = run_folder + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        fail(path);
    }
    if (std::fwrite(contents.data(), 1, contents.size(), file) != contents.size() ||
        std::fclose(file) != 0) {
        fail(path);
    }
}

// Record k of the threaded matrix, k from 0: a distinct position for every record,
// in row order as k grows.
std::string matrix_record(int k) {
    char line[64];
    std::snprintf(line, sizeof line, "%d.%d %d %d %d %d\n", k % 100, k % 10, 1 + k / matrix_width,
                  1 + k % matrix_width, k % 7, k % 3);
    return line;
}

void write_thread_matrix_files(const std::string& folder) {
    std::vector<std::string> records;
    records.reserve(record_count);
    for (int k = 0; k < record_count; ++k) {
        records.push_back(matrix_record(k));
    }
    std::string ascending;
    for (const std::string& record : records) {
        ascending += record;
    }
    std::string descending;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        descending += *record;
    }
    for (std::size_t k = records.size() - 1; k > 0; --k) {
        std::swap(records[k], records[draw(k + 1)]);
    }
    std::string shuffled;
    for (const std::string& record : records) {
        shuffled += record;
    }
    write_file(folder, "thread_matrix_ascending", "thredmat.dat", ascending);
    write_file(folder, "thread_matrix_descending", "thredmat.dat", descending);
    write_file(folder, "thread_matrix_random", "thredmat.dat", shuffled);
}

// Keys 1..300, 1..9, 1..9 give key numbers from 111 to 30099, inside the Integer range.
void write_hash_sweep_file(const std::string& folder) {
    std::string contents;
    for (int k = 0; k < record_count; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "%d %d %d %d\n", static_cast<int>(1 + draw(300)),
                      static_cast<int>(1 + draw(9)), static_cast<int>(1 + draw(9)),
                      static_cast<int>(draw(1000)));
        contents += line;
    }
    contents += "0 0 0 0\n";
    write_file(folder, "hash_sweep", "TRIANG.DAT", contents);
}

// Lines of 63 digits, blanks and punctuation and a line end; every 32258th byte or so
// is replaced by a letter, mixed capitals and small letters, 31 in all.
void write_letter_heap_file(const std::string& folder) {
    static const char filler[] = "0123456789 .,;:!?-+*/()[]<>=#";
    std::string contents(static_cast<std::size_t>(letter_file_size), ' ');
    for (long at = 0; at < letter_file_size; ++at) {
        contents[static_cast<std::size_t>(at)] =
            at % 64 == 63 ? '\n' : filler[draw(sizeof filler - 1)];
    }
    static const char letters[] = "ZfaQmKbxYcWdVeUgThSiRjPkOlNnMoL";
    for (int k = 0; k < letter_count; ++k) {
        long at = (letter_file_size / letter_count) * k + 17;
        if (at % 64 == 63) {
            ++at;
        }
        contents[static_cast<std::size_t>(at)] = letters[k];
    }
    write_file(folder, "letter_heap", "CHARACTS.DAT", contents);
}

// The matrix of the worked example: 13 values, 13 rows, 6 column starts.
void write_sparse_matrix_file(const std::string& folder) {
    write_file(folder, "sparse_matrix", "sparsmat.dat",
               "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5\n"
               "1 4 2 5 3 6 1 2 6 1 4 3 5\n"
               "1 3 5 7 10 12\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_large_inputs FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        fail(folder);
    }
    write_thread_matrix_files(folder);
    write_hash_sweep_file(folder);
    write_letter_heap_file(folder);
    write_sparse_matrix_file(folder);
    return 0;
}
