#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/present/LogConsole.h"

#include <cstdint>
#include <string>
#include <vector>

// Sends one captured log line of the app to the developers through the platform's report service.
class QuillexBugReport {
public:
    enum class Project : int32_t { BINGO = 0 };
    static constexpr const char* PLATFORM = "Android";

    // The outcome of the last report: empty and the service's report id after a stored one.
    static inline std::string LastSendError;
    static inline int32_t LastSuccessId = 0;

    // Hides the console's window for the frame in which the report is made, sends the report and
    // waits for the service's answer, which sets the outcome. `logs` is the console's whole list;
    // it is not sent. The selected line goes with its secrets masked.
    static engine::Coroutine SendBug(Project project, std::string name, std::string id,
                                     engine::LogConsole::Line selectedLog, std::vector<engine::LogConsole::Line> logs,
                                     engine::LogConsole* console);
    static const char* ProjectName(Project project);
    // The line with what must never leave the device masked: tokens (JWTs, bearer and named
    // token, password and key values) and e-mail addresses.
    static std::string ScrubSecrets(std::string text);

    // Puts the report behind the app root's report command.
    static void BindHooks();
};
