/*
 * Answers posts from a queue of prepared bodies: Answer() adds to the back, and the handler takes
 * from the front. The mutex guards the queue and the counter, which the server's threads share
 * with the test.
 */
#include "slot/framework/tests/ScriptedGameServer.h"

#include "engine/tests/support/FixtureServer.h"

#include <nlohmann/json.hpp>

namespace slottest {

ScriptedGameServer::ScriptedGameServer() {
    server_.Post(".*/ServerService/postMessage", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        // Counted before the queue is looked at, so posts that get a 500 count too.
        ++posts_;
        if (script_.empty()) {
            res.status = 500;
            return;
        }
        res.set_content(script_.front(), "application/json");
        script_.pop_front();
    });
    port_ = testsupport::StartServer(server_, thread_);
}

ScriptedGameServer::~ScriptedGameServer() { testsupport::StopServer(server_, thread_); }

void ScriptedGameServer::Answer(const std::string& code, const std::string& entity) {
    // `entity` becomes a JSON string, so JSON inside it is escaped, not nested.
    nlohmann::json body = {
        {"retstatus", {{"statuscode", 1000}, {"statusMsg", "SUCCESS"}}}, {"code", code}, {"entity", entity}};
    std::lock_guard lock(mutex_);
    script_.push_back(body.dump());
}

int ScriptedGameServer::Posts() {
    std::lock_guard lock(mutex_);
    return posts_;
}

std::string ScriptedGameServer::Address() const { return testsupport::LoopbackUrl(port_, "/game"); }

}  // namespace slottest
