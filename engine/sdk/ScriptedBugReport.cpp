/*
 * Records a report's field values and attachment names, draws its result at once, and stores the
 * report when the posted callback runs.
 */
#include "engine/sdk/ScriptedBugReport.h"

namespace engine::sdk {

void ScriptedBugReport::Send(BugReportData report, std::function<void(const BugReportResult&)> callback) {
    std::vector<std::string> args;
    for (const auto& [key, value] : report.fields) args.push_back(key + "=" + value);
    for (const auto& attachment : report.attachments) args.push_back("@" + attachment.name);
    Record("Send", std::move(args));
    BugReportResult result = results.Next(BugReportResult{true, 0, {}});
    Post([this, result, report = std::move(report), callback = std::move(callback)]() mutable {
        if (result.success) {
            stored_.push_back(std::move(report));
            // Zero asks for a number, taken after storing. A scripted id still fills a place: if
            // the first report has id 50, the next gets 2.
            if (result.reportId == 0) result.reportId = static_cast<int>(stored_.size());
        }
        CallIfSet(callback, result);
    });
}

}  // namespace engine::sdk
