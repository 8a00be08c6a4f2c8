#pragma once

#include "engine/runtime/OrderedMap.h"
#include "engine/sdk/IService.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::sdk {

struct BugReportAttachment {
    std::string name{};
    std::string contentType{};
    std::vector<uint8_t> data{};
};

struct BugReportData {
    // Sent in this order.
    OrderedMap<std::string, std::string> fields{};
    std::vector<BugReportAttachment> attachments{};
};

struct BugReportResult {
    bool success = false;
    int reportId = 0;     // the id the service gave a stored report
    std::string error{};  // why it failed
};

// Uploads a report to the developers' report service. The result arrives on a later pump.
class IBugReport : public IService {
public:
    virtual void Send(BugReportData report, std::function<void(const BugReportResult&)> callback) = 0;
};

}  // namespace engine::sdk
