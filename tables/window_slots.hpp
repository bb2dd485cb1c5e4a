// The window of wrap_index: six consecutive indices, starting at a base, mapped into
// a window of four slots by subtracting the base and keeping the low two bits of the
// difference.
//
// The slots thus run 0, 1, 2, 3 and start again at 0: 125 to 130 map to 0, 1, 2, 3,
// 0, 1. All arithmetic is 16-bit two's complement.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr std::int16_t window_base = 125;
inline constexpr std::int16_t window_mask = 3;   // the low two bits: four slots
inline constexpr std::int16_t window_count = 6;  // indices mapped

// The distance of `index` from the base: index - base, wrapped to 16 bits.
std::int16_t window_distance(std::int16_t index);

// The slot of `index`: its distance from the base, masked to the low two bits.
std::int16_t window_slot(std::int16_t index);

// Writes wrap_index's report to `out`: an empty line, then each index from the base
// on, window_count of them, beside its slot ("%d  %d\n").
// REQUIRES: out is open for writing.
void print_window_slots(std::FILE* out);
