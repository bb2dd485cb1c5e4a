// Throughput of the field reader over large Data files, in bytes of file per second.
//
// The file is 200000 records of thread_matrix's five fields (about 3.4 MB), read the
// ways the programs read it: bare fields, the record reads of thread_matrix (look
// ahead, one Real, four Integers), and the same from a real file on disk, which adds
// the block reads of the Data-file layer.
#include "field_reader/data_file.hpp"
#include "field_reader/field_reader.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <unistd.h>

namespace {

constexpr int record_count = 200000;
constexpr int fields_per_record = 5;

// Made once: every benchmark reads the same text, and making it is not measured.
const std::string& records() {
    static const std::string contents = [] {
        std::string text;
        for (int k = 0; k < record_count; ++k) {
            char line[64];
            std::snprintf(line, sizeof line, "%d.%d %d %d %d %d\n", k % 1000, k % 10, 1 + k / 317,
                          1 + k % 317, k % 7, k % 3);
            text += line;
        }
        return text;
    }();
    return contents;
}

std::span<const unsigned char> record_bytes() {
    const std::string& text = records();
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The records written once to a temporary file, removed at exit.
const char* record_file() {
    static const std::string path = [] {
        char name[] = "/tmp/field_reader_bench_XXXXXX";
        const int descriptor = ::mkstemp(name);
        if (descriptor < 0) {
            std::perror("mkstemp");
            std::exit(1);
        }
        const std::string& text = records();
        if (::write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            std::perror(name);
            std::exit(1);
        }
        ::close(descriptor);
        std::atexit([] { std::remove(record_file()); });
        return std::string(name);
    }();
    return path.c_str();
}

void read_records(field_reader::data_file& file, benchmark::State& state) {
    double sum = 0.0;
    for (;;) {
        const int look_ahead = file.read_char();
        if (look_ahead == field_reader::data_file::end_of_file) {
            break;
        }
        file.push_back(look_ahead);
        sum += field_reader::read_real(file);
        for (int field = 1; field < fields_per_record; ++field) {
            sum += field_reader::read_integer(file);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(records().size()));
}

void fields_in_memory(benchmark::State& state) {
    for (auto _ : state) {
        field_reader::data_file file("thredmat.dat", record_bytes());
        for (int field = 0; field < record_count * fields_per_record; ++field) {
            benchmark::DoNotOptimize(field_reader::read_field(file));
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(records().size()));
}

void records_in_memory(benchmark::State& state) {
    for (auto _ : state) {
        field_reader::data_file file("thredmat.dat", record_bytes());
        read_records(file, state);
    }
}

void records_from_file(benchmark::State& state) {
    const char* path = record_file();
    for (auto _ : state) {
        field_reader::data_file file(path);
        read_records(file, state);
    }
}

}  // namespace

BENCHMARK(fields_in_memory)->Unit(benchmark::kMillisecond);
BENCHMARK(records_in_memory)->Unit(benchmark::kMillisecond);
BENCHMARK(records_from_file)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
