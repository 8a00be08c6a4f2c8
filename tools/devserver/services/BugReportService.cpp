/*
 * Appends each accepted report form to a file as one JSON line and answers with that line's
 * number. The route handler copies the request's parameters into a multimap and passes them to one
 * shared service. The folder and the required fields are checked before the lock is taken, so a
 * refused form never touches the file.
 */
#include "tools/devserver/services/BugReportService.h"

#include "tools/devserver/DevServer.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

namespace devserver {

namespace {

// The report form's fields, in the order the app sends them.
constexpr const char* kFields[] = {"ga", "na", "id", "ve", "pl", "ms", "st", "dl"};

std::string Error(const std::string& why) { return nlohmann::json{{"error", why}}.dump(); }

}  // namespace

std::pair<int, std::string> BugReportService::Store(const std::multimap<std::string, std::string>& fields) {
    if (folder_.empty()) return {503, Error("this server keeps no data folder for reports")};
    if (!fields.count("ga") || !fields.count("ms"))
        return {400, Error("a report names its project (ga) and message (ms)")};
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (const char* name : kFields) {
        const auto found = fields.find(name);
        // A field the form lacks is written as an empty string, so every line carries the same
        // keys in kFields order.
        report[name] = found == fields.end() ? std::string() : found->second;
    }
    engine::MutexLock lock(mutex_);
    // A negative count means the file has not been read yet. With three lines on disk the next
    // report gets 4; with no file it gets 1.
    if (stored_ < 0) {
        stored_ = 0;
        std::ifstream existing(File());
        for (std::string line; std::getline(existing, line);) ++stored_;
    }
    std::ofstream file(File(), std::ios::app);
    // The flush comes before the stream is tested, so a failed write shows there and the count
    // stays unchanged.
    file << report.dump() << '\n' << std::flush;
    if (!file) return {500, Error("the report could not be stored")};
    ++stored_;
    return {200, nlohmann::json{{"result", "success"}, {"id", stored_}}.dump()};
}

void AddBugReportRoute(DevServer& server, const std::filesystem::path& dbFile) {
    auto service = std::make_shared<BugReportService>(dbFile.empty() ? std::filesystem::path() : dbFile.parent_path());
    server.AddRoute("POST", R"(.*/macros/exec)",
                    [service](const httplib::Request& request, httplib::Response& response, const std::smatch&) {
                        std::multimap<std::string, std::string> fields(request.params.begin(), request.params.end());
                        const auto [status, answer] = service->Store(fields);
                        response.status = status;
                        response.set_content(answer, "application/json");
                    });
}

}  // namespace devserver
