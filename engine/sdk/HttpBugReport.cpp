/*
 * Posts reports as web forms and turns each answer into a BugReportResult. Send keeps the request
 * in inFlight_, its completion handler passes the answer through Read to the callback, and Pump
 * later drops finished requests.
 */
#include "engine/sdk/HttpBugReport.h"

#include "engine/http/WebForm.h"
#include "engine/http/WebRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace engine::sdk {

HttpBugReport::~HttpBugReport() {
    for (const auto& request : inFlight_) request->Abort();
}

// The order matters: the service's own "error" text wins over the status, so a 400 with a reason
// reports that reason, while a 404 with an HTML page gives "the report service answered 404".
BugReportResult HttpBugReport::Read(int64_t responseCode, const std::string& body, const std::string& error) {
    if (responseCode == 0) return {false, 0, error.empty() ? std::string("no answer") : error};
    // With exceptions off, malformed JSON gives a discarded value, which fails is_object().
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_object() && answer.contains("error") && answer["error"].is_string())
        return {false, 0, answer["error"].get<std::string>()};
    if (responseCode / 100 != 2) return {false, 0, "the report service answered " + std::to_string(responseCode)};
    if (!answer.is_object() || !answer.contains("id") || !answer["id"].is_number_integer())
        return {false, 0, "the report service's answer names no report"};
    return {true, answer["id"].get<int>(), {}};
}

void HttpBugReport::Pump() {
    // A request is let go only after its completion handlers, which it owns, have run.
    std::erase_if(inFlight_, [](const std::shared_ptr<WebRequest>& request) { return request->isDone(); });
}

void HttpBugReport::Send(BugReportData report, std::function<void(const BugReportResult&)> callback) {
    WebForm form;
    for (const auto& [name, value] : report.fields) form.AddField(name, value);
    std::shared_ptr<WebRequest> request = WebRequest::PostForm(address_, form);
    inFlight_.push_back(request);
    // A raw pointer, because a shared one held by the request's own handler would keep the request
    // alive in a cycle.
    WebRequest* sent = request.get();
    request->SendWebRequest().completed += [sent, callback = std::move(callback)](WebRequestAsyncOperation&) {
        const std::string body = sent->downloadHandler() ? sent->downloadHandler()->text() : std::string();
        if (callback) callback(Read(sent->responseCode(), body, sent->error()));
    };
}

}  // namespace engine::sdk
