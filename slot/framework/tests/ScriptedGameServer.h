#pragma once

#include <httplib.h>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace slottest {

// A slot game server that answers each post with the next of its scripted bodies, for replies
// the real server never sends.
class ScriptedGameServer {
public:
    ScriptedGameServer();
    ~ScriptedGameServer();
    // A success envelope of `code` around the entity text.
    void Answer(const std::string& code, const std::string& entity);
    int Posts();
    std::string Address() const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::deque<std::string> script_;
    int posts_ = 0;
};

}  // namespace slottest
