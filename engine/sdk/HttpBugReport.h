#pragma once

#include "engine/sdk/IBugReport.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace engine::sdk {

// A report service reached over HTTP: the report's fields go as a URL-encoded form, in their
// order, to `address`; the service answers JSON with "id" for a stored report or "error" with the
// reason. The result comes once the service has answered (or the exchange failed). Main thread only.
class HttpBugReport : public IBugReport {
public:
    explicit HttpBugReport(std::string address) : address_(std::move(address)) {}
    ~HttpBugReport() override;

    void Pump() override;
    void Send(BugReportData report, std::function<void(const BugReportResult&)> callback) override;
    const std::string& address() const { return address_; }

    // The result an answer stands for.
    static BugReportResult Read(int64_t responseCode, const std::string& body, const std::string& error);

private:
    std::string address_;
    std::vector<std::shared_ptr<WebRequest>> inFlight_;
};

}  // namespace engine::sdk
