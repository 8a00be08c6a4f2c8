#include "lobby/social/QuillexBugReport.h"

#include "app/Config.h"
#include "app/MainControl.h"
#include "engine/sdk/Platform.h"

#include <memory>
#include <regex>
#include <optional>

const char* QuillexBugReport::ProjectName(Project project) {
    switch (project) {
        case Project::BINGO: break;
    }
    return "BINGO";
}

std::string QuillexBugReport::ScrubSecrets(std::string text) {
    static const std::regex jwt(R"([A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,})");
    static const std::regex bearer(R"((Bearer|Basic)\s+[^\s"',;]+)", std::regex::icase);
    // A named secret: "jwt": "...", token=..., Password: ... (the key kept, its value masked).
    static const std::regex named(
        R"re(((?:[A-Za-z_]*token|jwt|password|passwd|secret|authorization|api_?key|access_?code)"?\s*[:=]\s*"?)([^\s"',;&}]+))re",
        std::regex::icase);
    static const std::regex email(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+)");
    text = std::regex_replace(text, jwt, "***");
    text = std::regex_replace(text, bearer, "$1 ***");
    text = std::regex_replace(text, named, "$1***");
    return std::regex_replace(text, email, "***");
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
    report.fields.Set("ms", ScrubSecrets(selectedLog.condition));
    report.fields.Set("st", ScrubSecrets(selectedLog.stacktrace));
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
