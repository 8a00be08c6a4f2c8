#include "lobby/social/QuillexBugReport.h"

#include "app/Config.h"
#include "app/MainControl.h"
#include "engine/sdk/Platform.h"

#include <memory>
#include <optional>

const char* QuillexBugReport::ProjectName(Project project) {
    switch (project) {
        case Project::BINGO: break;
    }
    return "BINGO";
}

engine::Coroutine QuillexBugReport::SendBug(Project project, std::string name, std::string id,
                                            engine::LogConsole::Line selectedLog, std::vector<engine::LogConsole::Line>,
                                            engine::LogConsole* console) {
    if (console) console->show = false;
    co_yield engine::WaitForEndOfFrame();
    engine::sdk::BugReportData report;
    report.fields.Set("ga", ProjectName(project));
    report.fields.Set("na", name);
    report.fields.Set("id", id);
    report.fields.Set("ve", Config::Version);
    report.fields.Set("pl", PLATFORM);
    report.fields.Set("ms", selectedLog.condition);
    report.fields.Set("st", selectedLog.stacktrace);
    report.fields.Set("dl", "0");
    auto answer = std::make_shared<std::optional<engine::sdk::BugReportResult>>();
    engine::sdk::Platform::BugReporter().Send(std::move(report), [answer](const engine::sdk::BugReportResult& result) { *answer = result; });
    if (console) console->show = true;
    while (!answer->has_value()) co_yield nullptr;
    LastSendError = (*answer)->success ? std::string() : ((*answer)->error.empty() ? std::string("not stored") : (*answer)->error);
    LastSuccessId = (*answer)->success ? (*answer)->reportId : 0;
}

void QuillexBugReport::BindHooks() {
    MainControl::bugReport = [](std::string name, std::string id, engine::LogConsole::Line selected,
                                std::vector<engine::LogConsole::Line> logs, engine::LogConsole* console,
                                std::shared_ptr<MainControl::BugReportOutcome> outcome) -> engine::Coroutine {
        co_yield SendBug(Project::BINGO, std::move(name), std::move(id), std::move(selected), std::move(logs), console);
        outcome->error = LastSendError;
        outcome->id = LastSuccessId;
    };
}
