#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a download, an asset collection or an asset request shows while it runs.
class IDownload {
public:
    virtual ~IDownload() = default;
    virtual std::string url() const = 0;
    // None while there is no error.
    virtual std::optional<std::string> error() const = 0;
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    virtual int32_t version() const = 0;
};
