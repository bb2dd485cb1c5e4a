// The scan of one Integer from a text stream, in memory that does not grow with the
// number's length.
//
// Grammar, as the C library's "%d": white space (blanks, tabs, line ends and the like)
// is skipped, then an optional sign and one or more decimal digits form the number. The
// first character that is not part of the number stays unread in the stream for the
// next scan. Every number, of any length, is taken modulo 65536 and read as a signed
// 16-bit Integer: 40000 gives -25536, 18446744073709551617 gives 1.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

// Scans one number from `in`. Gives nothing when no digit comes: the stream ended (or
// failed) first, or the first character after the white space and the sign cannot be
// part of a number; that character stays unread, the sign is used up.
// REQUIRES: `in` is a readable stream.
std::optional<std::int16_t> scan_integer(std::FILE* in);
