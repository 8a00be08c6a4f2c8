#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace devserver {

class DevServer;

// The problem-report endpoint the app's report form is posted to ("<any path>/macros/exec"): each
// report is one JSON line of bugreports.jsonl in the data folder, numbered from 1 in the order
// stored; the answer is {"result": "success", "id": N}, or {"error": ...} when the form is
// not a report or there is no data folder. Thread-safe.
class BugReportService {
public:
    explicit BugReportService(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The form's fields; returns the HTTP status and the JSON answer.
    std::pair<int, std::string> Store(const std::multimap<std::string, std::string>& fields);
    std::filesystem::path File() const { return folder_ / "bugreports.jsonl"; }

private:
    const std::filesystem::path folder_;
    engine::Mutex mutex_;
    int32_t stored_ GUARDED_BY(mutex_) = -1;  // counted from the file on first use
};

// Routes the endpoint to a service storing beside the player store (`dbFile`'s folder; none for
// a store in memory). Call before the lobby's routes, which would take the path otherwise.
void AddBugReportRoute(DevServer& server, const std::filesystem::path& dbFile);

}  // namespace devserver
