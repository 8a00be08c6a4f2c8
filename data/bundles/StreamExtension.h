#pragma once

#include <istream>
#include <ostream>

class StreamExtension {
public:
    // Copies the rest of `stream` into `destination` through one 81,920-byte buffer.
    static void CopyTo(std::istream& stream, std::ostream& destination);
};
