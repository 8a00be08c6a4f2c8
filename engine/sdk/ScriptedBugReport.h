#pragma once

#include "engine/sdk/IBugReport.h"
#include "engine/sdk/ScriptedService.h"

#include <vector>

namespace engine::sdk {

// The report service of the tests and the local run: stores every report it accepts and numbers
// them from 1; `results` scripts other answers.
class ScriptedBugReport : public IBugReport, public ScriptedService {
public:
    Script<BugReportResult> results;

    static BugReportResult Failure(std::string error) { return {false, 0, std::move(error)}; }
    const std::vector<BugReportData>& stored() const { return stored_; }

    void Pump() override { DeliverPending("ScriptedBugReport"); }
    void Send(BugReportData report, std::function<void(const BugReportResult&)> callback) override;

private:
    std::vector<BugReportData> stored_;
};

}  // namespace engine::sdk
