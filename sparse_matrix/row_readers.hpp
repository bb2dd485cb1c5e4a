// How the three column searches read entry_row: each search is written once, over a
// reader of rows, and built twice, with the plain reader for the programs and with the
// noting one for the searches that give back the positions they read. The plain reader
// is entry_row itself, so the programs' searches do exactly what they did by hand.
// Used by the searches' sources only.
#pragma once

#include "sparse_matrix/sparse_store.hpp"

#include <cstdint>

struct plain_rows {
    std::int16_t operator()(std::int16_t k) const { return entry_row[k]; }
};

struct noting_rows {
    positions_read& read;
    std::int16_t operator()(std::int16_t k) const {
        read.note(k);
        return entry_row[k];
    }
};
