/*
 * Sends one selected log line to the platform's report service and keeps the outcome in two static
 * fields. SendBug masks the line's message and stack trace through ScrubSecrets, sends the report
 * and waits frame by frame for the answer. BindHooks makes this reachable from MainControl and
 * copies the outcome to the caller.
 */
#include "lobby/social/QuillexBugReport.h"

#include "app/Config.h"
#include "app/MainControl.h"
#include "engine/sdk/Platform.h"

// Must stand before the include: it makes the unsuffixed pcre2 names mean the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <optional>

const char* QuillexBugReport::ProjectName(Project project) {
    switch (project) {
        case Project::BINGO: break;
    }
    return "BINGO";
}

namespace {

// One masking rule: every match of `pattern` becomes `replacement` ("$1" keeps the first group).
class Mask {
public:
    // Only the pointer to the replacement is kept, so it must outlive the mask; the string
    // literals used below do.
    Mask(const char* pattern, const char* replacement, bool caseless) : replacement_(replacement) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                              caseless ? PCRE2_CASELESS : 0, &error, &offset, nullptr);
    }
    ~Mask() { pcre2_code_free(code_); }
    // A copy would free the same compiled pattern twice.
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;

    std::string Apply(const std::string& text) const {
        if (!code_) return text;
        // The spare 64 bytes let most lines succeed on the first attempt, even where "***" is
        // longer than what it replaces.
        std::string out(text.size() + 64, '\0');
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Goes in as the buffer's capacity and comes back as the result's length or, on
            // overflow, as the length needed.
            PCRE2_SIZE length = out.size();
            const int rc = pcre2_substitute(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                                            PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr,
                                            nullptr, reinterpret_cast<PCRE2_SPTR>(replacement_), PCRE2_ZERO_TERMINATED,
                                            reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
            // The result is the number of replacements; 0 is a success too and yields the
            // unchanged text.
            if (rc >= 0) {
                out.resize(length);
                return out;
            }
            if (rc != PCRE2_ERROR_NOMEMORY) break;
            out.assign(length + 1, '\0');  // the length it needs
        }
        // A line that cannot be masked is not sent as it stands.
        return "***";
    }

private:
    pcre2_code* code_ = nullptr;
    const char* replacement_;
};

}  // namespace

std::string QuillexBugReport::ScrubSecrets(std::string text) {
    // Three runs of at least eight characters joined by dots; a version such as 1.2.3 stays
    // readable.
    static const Mask jwt(R"([A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,})", "***", false);
    static const Mask bearer(R"((Bearer|Basic)\s+[^\s"',;]+)", "$1 ***", true);
    // A named secret: "jwt": "...", token=..., Password: ... (the key kept, its value masked).
    static const Mask named(
        R"re(((?:[A-Za-z_]*token|jwt|password|passwd|secret|authorization|api_?key|access_?code)"?\s*[:=]\s*"?)([^\s"',;&}]+))re",
        "$1***", true);
    static const Mask email(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+)", "***", false);
    // The order matters. "Authorization: Bearer abc" first becomes "Authorization: Bearer ***",
    // then "Authorization: *** ***". With the named mask first, the word Bearer would be replaced
    // and abc would remain.
    for (const Mask* mask : {&jwt, &bearer, &named, &email}) text = mask->Apply(text);
    return text;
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
    // Shared with the callback, so the answer has a place to go even if this coroutine has ended
    // by then.
    auto answer = std::make_shared<std::optional<engine::sdk::BugReportResult>>();
    engine::sdk::Platform::BugReporter().Send(
        std::move(report), [answer](const engine::sdk::BugReportResult& result) { *answer = result; });
    if (console) console->show = true;
    while (!answer->has_value()) co_yield nullptr;
    // A failure without a text becomes "not stored", so that an empty error means success.
    LastSendError =
        (*answer)->success ? std::string() : ((*answer)->error.empty() ? std::string("not stored") : (*answer)->error);
    LastSuccessId = (*answer)->success ? (*answer)->reportId : 0;
}

void QuillexBugReport::BindHooks() {
    MainControl::bugReport = [](std::string name, std::string id, engine::LogConsole::Line selected,
                                std::vector<engine::LogConsole::Line> logs, engine::LogConsole* console,
                                std::shared_ptr<MainControl::BugReportOutcome> outcome) -> engine::Coroutine {
        co_yield SendBug(Project::BINGO, std::move(name), std::move(id), std::move(selected), std::move(logs), console);
        // Copied right after the report ends, because the next report overwrites the static
        // fields.
        outcome->error = LastSendError;
        outcome->id = LastSuccessId;
    };
}
