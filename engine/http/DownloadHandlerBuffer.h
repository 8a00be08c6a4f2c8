#pragma once

#include "engine/http/DownloadHandler.h"

namespace engine {

// Keeps the body in memory.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    const std::vector<uint8_t>& data() const override { return data_; }

    // The text of a finished request's buffer handler; empty when it has none.
    static std::string GetContent(const WebRequest& request);

protected:
    bool ReceiveResponse(const WebRequest& request) override;
    bool ReceiveData(std::span<const uint8_t> bytes) override;

private:
    std::vector<uint8_t> data_;
};

}  // namespace engine
