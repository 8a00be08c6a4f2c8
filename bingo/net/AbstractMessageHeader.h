#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class AbstractMessageHeader {
public:
    virtual ~AbstractMessageHeader() = default;

    // Header plus body, in bytes.
    virtual int32_t MessageLength() const = 0;
    virtual int32_t HeaderLength() const = 0;
    // Writes the header at `offset`; returns the offset after it.
    virtual size_t Write(std::vector<uint8_t>& destBuffer, size_t offset) const = 0;
    // Reads a header from the `validCount` valid bytes of `sourceBuffer`, starting at `offset`.
    // Returns the offset after the header, or 0 (and IsComplete() false) when too few bytes lie there.
    virtual size_t Read(const uint8_t* sourceBuffer, size_t validCount, size_t offset) = 0;

    bool IsComplete() const { return complete; }

protected:
    bool complete = true;
};
