// The bytes of a text, as the Data-file layer's in-memory constructor takes them: the
// unit tests hand their Data files to the programs' functions this way.
#pragma once

#include <span>
#include <string_view>

inline std::span<const unsigned char> bytes_of(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}
