// One HTTP GET round trip on loop-back: through WebRequest and the pump, and through a bare
// libcurl easy handle that is reused, against the same server in the same run.
#include "engine/http/HttpPump.h"
#include "engine/http/WebRequest.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Answers /ping with "pong" on a free loop-back port, from a detached thread. The first call to
// Instance builds it and later calls share it; both benchmarks make that call before their timed
// loop, so the start is not measured.
class PingServer {
public:
    static PingServer& Instance() {
        // Lives until exit: its idle keep-alive connections must not hold up the process.
        static PingServer* server = new PingServer();
        return *server;
    }
    const std::string& url() const { return url_; }

private:
    PingServer() {
        // The server closes a connection after this many requests. A low limit would make a reused
        // connection reconnect in the middle of the measurement.
        server_.set_keep_alive_max_count(1'000'000);
        server_.set_tcp_nodelay(true);  // headers and body go out as separate writes
        server_.Get("/ping",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
        // Binds before the thread starts, so the port is known for the URL and an early connection
        // can queue until the accept loop runs.
        const int port = server_.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("cannot bind the bench server");
        url_ = "http://127.0.0.1:" + std::to_string(port) + "/ping";
        std::thread([this] { server_.listen_after_bind(); }).detach();
    }
    httplib::Server server_;
    std::string url_;
};

void HttpGetWebRequest(benchmark::State& state) {
    const std::string& url = PingServer::Instance().url();
    engine::HttpPump& pump = engine::HttpPump::Instance();
    for (auto _ : state) {
        auto request = engine::WebRequest::Get(url);
        request->SendWebRequest();
        // The bound keeps a lost reply from hanging the run. isDone is asked again after Poll, so
        // a request that this poll completed does not pay for a wait.
        for (int i = 0; i < 1000 && !request->isDone(); ++i) {
            pump.Poll();
            if (!request->isDone()) pump.Wait(10);
        }
        if (request->result() != engine::WebRequest::Result::Success || request->downloadHandler()->text() != "pong") {
            state.SkipWithError(("request failed: " + request->error()).c_str());
            break;
        }
    }
}
// Wall time, because CPU time would leave out the waiting for the server's thread.
BENCHMARK(HttpGetWebRequest)->UseRealTime();

// libcurl takes a return value other than the number of bytes offered as a write error. A body may
// arrive in several pieces, hence the append.
size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void HttpGetBareCurlEasy(benchmark::State& state) {
    const std::string& url = PingServer::Instance().url();
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        // Collect only appends, so without this the second reply would read "pongpong" and fail
        // the check.
        body.clear();
        const CURLcode code = curl_easy_perform(easy);
        if (code != CURLE_OK || body != "pong") {
            state.SkipWithError(curl_easy_strerror(code));
            break;
        }
    }
    curl_easy_cleanup(easy);
}
BENCHMARK(HttpGetBareCurlEasy)->UseRealTime();

}  // namespace
