/*
 * Copies a stream block by block until a read delivers nothing.
 */
#include "data/bundles/StreamExtension.h"

#include <vector>

void StreamExtension::CopyTo(std::istream& stream, std::ostream& destination) {
    std::vector<char> buffer(81920);
    while (true) {
        stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last block is usually short: 100,000 bytes arrive as 81,920 and then 18,080.
        const std::streamsize read = stream.gcount();
        if (read == 0) break;
        destination.write(buffer.data(), read);
    }
}
