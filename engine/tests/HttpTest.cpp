/*
 * Runs WebRequest and its download handlers against a real HTTP server on the loopback address,
 * and checks results, errors, callbacks and files on disk. A test creates a request, sends it and
 * then calls HttpPump on its own thread until the request is done; completion callbacks run from
 * Poll, so they can change the test's locals without a lock. The server's handlers run on other
 * threads, and what they share with the test, apart from the fixed file content, goes through one
 * mutex. The fixture starts a fresh server and a fresh folder for each test and removes both
 * afterwards. The last test needs no server and checks how Texture2D reads image sizes.
 */
#include "engine/http/DownloadHandlerBuffer.h"
#include "engine/http/DownloadHandlerFile.h"
#include "engine/http/DownloadHandlerTexture.h"
#include "engine/http/HttpPump.h"
#include "engine/http/WebForm.h"
#include "engine/http/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/tests/support/FixtureServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace engine {
// GoogleTest finds this overload through the namespace of the enum's enclosing class, so it has to
// stand in engine. With it a failed comparison prints the result's name instead of a bare value.
void PrintTo(WebRequest::Result result, std::ostream* out) { *out << WebRequest::ResultName(result); }
}  // namespace engine

namespace {

using engine::HttpPump;
using engine::WebRequest;
using Result = engine::WebRequest::Result;

// Drives the pump until the request is done or the rounds run out; false means it was still
// running after the last round, so callers assert on the result. The default bound keeps a request
// that never ends from hanging the test run.
bool PollUntilDone(const WebRequest& request, int bound = 500) {
    HttpPump& pump = HttpPump::Instance();
    for (int i = 0; i < bound && !request.isDone(); ++i) {
        pump.Poll();
        // Checked again because Poll may just have finished the request, and a wait would then be
        // for nothing.
        if (!request.isDone()) pump.Wait(10);
    }
    return request.isDone();
}

// Makes text in which a shifted or repeated piece shows up. The step of 7 has no common factor
// with 26, so all 26 letters pass before the pattern repeats: a, h, o, v, c and so on. Byte 40,000
// is 'g' while byte 0 is 'a', so a download resumed with the wrong part of the file differs at the
// very first added byte.
std::string Content(size_t size) {
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
    return text;
}

// Builds only the start of a PNG, 33 bytes without any pixel data, which is enough for code that
// reads just the size.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Both numbers are written with the highest byte first: 321 becomes 0, 0, 1, 0x41.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    png.insert(png.end(), {8, 6, 0, 0, 0, 0x12, 0x34, 0x56, 0x78});
    return png;
}

// Height comes before width in the bytes, the reverse of the parameter order. Each takes two
// bytes, high byte first: 640 becomes 0x02, 0x80 and 480 becomes 0x01, 0xE0. Height sits at bytes
// 25 and 26 and width at 27 and 28, counted from 0; the truncated case in the Texture2D test
// depends on these positions.
std::vector<uint8_t> JpegHeader(uint16_t width, uint16_t height) {
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x10,
            'J',
            'F',
            'I',
            'F',
            0,
            1,
            1,
            0,
            0,
            1,
            0,
            1,
            0,
            0,
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,
            static_cast<uint8_t>(height >> 8),
            static_cast<uint8_t>(height),
            static_cast<uint8_t>(width >> 8),
            static_cast<uint8_t>(width),
            0x03,
            1,
            0x22,
            0,
            2,
            0x11,
            1,
            3,
            0x11,
            1,
            0xFF,
            0xD9};
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a missing download shows up in FileHolds as 0 bytes.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares a file with what it should hold, reporting sizes and the first difference only.
::testing::AssertionResult FileHolds(const std::filesystem::path& path, std::string_view expected) {
    const std::string actual = ReadFile(path);
    if (actual == expected) return ::testing::AssertionSuccess();
    // Stops at the end of the shorter text when one is the beginning of the other: 40,000 good
    // bytes out of 100,000 give a first difference at 40,000.
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return ::testing::AssertionFailure() << path << " holds " << actual.size() << " bytes, expected " << expected.size()
                                         << "; first difference at " << at;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    // The temporary stream closes at the end of this statement, so the content is written out
    // before a request can read the file. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

// What the server saw of the last request.
struct Seen {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;

    // The server library compares header names without regard to case. A missing header gives an
    // empty string, which is how tests check that one was not sent.
    std::string Header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

// Owns the server, its thread and a temporary folder for one test. Routes that call Record let a
// test see the request as the server got it; /block holds its request until Release, which lets
// tests time out or cancel a request that is surely unfinished.
class HttpTest : public ::testing::Test {
protected:
    static constexpr size_t kFileSize = 100'000;
    // Has to stay below kFileSize: it is the length /file-cut sends before breaking off, and so
    // the offset the resume test expects in its Range header.
    static constexpr size_t kCutAt = 40'000;

    // The order matters: content_ is filled and the routes are set before the server starts,
    // because handlers then read content_ from server threads without a lock.
    void SetUp() override {
        content_ = Content(kFileSize);
        server_.set_tcp_nodelay(true);
        // Answers with the method, a space and the body, so the reply itself proves what arrived.
        // A GET has no body and yields "GET " with the space at the end, 4 bytes.
        const auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_header("X-Reply", "pong");
            res.set_content(req.method + " " + req.body, "text/plain");
        };
        server_.Get("/echo", echo);
        server_.Post("/echo", echo);
        server_.Put("/echo", echo);
        // Answers with whatever status the path names, and the same number in the body. It does
        // not call Record, so LastSeen still shows an earlier request after it.
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        // Counts itself and wakes PollUntilBlocked, then sleeps until released_ is set. The wait
        // gives up the mutex, so other handlers and the test can go on meanwhile. Once released,
        // later requests to this route are answered at once.
        server_.Get("/block", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++blocked_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        // Honours Range (the server library answers 206 for a handler that leaves the status).
        server_.Get("/file", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(content_, "application/octet-stream");
        });
        // Ignores Range: the server library slices any body of known length, so this one is chunked.
        server_.Get("/file-whole", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // Set by hand so that the library does not choose 206 for a request that carries a
            // Range header.
            res.status = 200;
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                sink.write(content_.data(), content_.size());
                sink.done();
                return true;
            });
        });
        // Announces the whole length, sends the first kCutAt bytes, then drops the connection.
        server_.Get("/file-cut", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content_provider(kFileSize, "application/octet-stream",
                                     [this](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write(content_.data(), kCutAt);
                                         // Returning false tells the library that the content
                                         // failed, so it closes the connection with 60,000
                                         // announced bytes still missing.
                                         return false;
                                     });
        });
        server_.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
            // Width and height differ, so swapped values would show, and 321 does not fit into one
            // byte, so a reader that took only the lowest byte would fail too.
            const auto png = PngHeader(321, 123);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        server_.Get("/not-an-image", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>hello</html>", "text/html");
        });

        // One request per connection: no idle connection holds a server thread when it stops.
        port_ = testsupport::StartServer(server_, thread_);

        char pattern[] = "/tmp/http-test-XXXXXX";
        const char* base = std::getenv("CASINO_TEST_TMP");
        std::string where = base ? std::string(base) + "/http-test-XXXXXX" : pattern;
        // mkdtemp creates only the last folder of its path, so the parent has to exist first.
        if (base) std::filesystem::create_directories(base);
        // Replaces the X characters inside the string with a unique ending; folder_ is therefore
        // taken from it only after the call.
        ASSERT_NE(mkdtemp(where.data()), nullptr);
        folder_ = where;
    }

    // Handlers still waiting in /block would keep server threads busy, so they are released before
    // the server is stopped. The folder is removed last, and with an error code, so that a failed
    // removal does not throw out of the teardown.
    void TearDown() override {
        Release();
        testsupport::StopServer(server_, thread_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string Url(const std::string& path) const { return testsupport::LoopbackUrl(port_, path); }

    // Runs on a server thread. Only the latest request is kept, so a test that sends several has
    // to look after each one.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        seen_ = {req.method, req.path, req.headers, req.body};
    }
    // Returns a copy made under the lock, so the caller can read it while the server handles
    // further requests.
    Seen LastSeen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Wakes all waiters, since several requests can sit in /block at the same time. The flag stays
    // set for the rest of the test.
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Polls until the blocking handler holds the request.
    bool PollUntilBlocked(int bound = 500) {
        for (int i = 0; i < bound; ++i) {
            HttpPump::Instance().Poll();
            std::unique_lock lock(mutex_);
            // Each round waits at most 10 ms for the handler's signal and then goes back to
            // polling. The condition is checked before the wait, so a signal sent earlier is not
            // lost.
            if (changed_.wait_for(lock, std::chrono::milliseconds(10), [this] { return blocked_ > 0; })) return true;
        }
        return false;
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::string content_;
    std::filesystem::path folder_;
    // Guards released_, blocked_ and seen_, which server threads and the test thread both use.
    // changed_ goes with it and signals both "blocked" and "released", so each waiter tests its
    // own condition.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    // Only ever goes up: it counts the requests that reached /block, including those released
    // since.
    int blocked_ = 0;
    Seen seen_;
};

TEST_F(HttpTest, GetSendsHeadersAndReadsTheResponse) {
    auto request = WebRequest::Get(Url("/echo"));
    request->SetRequestHeader("X-Token", "first");
    request->SetRequestHeader("x-token", "abc");  // replaces, whatever the case
    int calls = 0;
    // The operation can be held by reference, as below, because the request outlives its use in
    // this test.
    auto& operation = request->SendWebRequest();
    operation.completed += [&](engine::WebRequestAsyncOperation& op) {
        ++calls;
        EXPECT_TRUE(op.isDone());
    };
    ASSERT_TRUE(PollUntilDone(*request));

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadHandler()->text(), "GET ");
    EXPECT_EQ(request->downloadedBytes(), 4u);
    EXPECT_EQ(request->GetResponseHeader("x-REPLY"), "pong");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/plain");
    // A missing response header gives an empty optional, not an empty string.
    EXPECT_FALSE(request->GetResponseHeader("X-Missing"));
    EXPECT_EQ(request->url(), Url("/echo"));
    EXPECT_FALSE(request->wasRedirected());
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(operation.progress(), 1.0f);
    EXPECT_EQ(LastSeen().Header("X-Token"), "abc");
    EXPECT_EQ(LastSeen().Header("Expect"), "");
    EXPECT_EQ(calls, 1);

    // Polling on calls nothing again; a handler added now runs at once.
    HttpPump::Instance().Poll();
    // The count goes from 1 to 2 without another Poll.
    operation.completed += [&](engine::WebRequestAsyncOperation&) { ++calls; };
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(HttpPump::Instance().HasActiveRequests());
}

// Between frames the pump moves an exchange on to its end, so the next poll finishes it; nothing
// of it runs inside Advance, and Advance does not wait once the exchange has ended.
TEST_F(HttpTest, AdvanceCarriesAnExchangeToItsEndBetweenTwoPolls) {
    auto request = WebRequest::Get(Url("/echo"));
    int calls = 0;
    request->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++calls; };
    HttpPump::Instance().Poll();
    // Advance may take up to its limit of 5000. The check for less than 4 seconds fails if it sits
    // out that limit instead of returning when the exchange ends.
    const auto start = std::chrono::steady_clock::now();
    HttpPump::Instance().Advance(5000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    // The exchange is over by now, yet the callback has not run: that is left to Poll.
    EXPECT_EQ(calls, 0);
    HttpPump::Instance().Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->downloadHandler()->text(), "GET ");
    HttpPump::Instance().Advance(5000);  // nothing left: returns at once
    EXPECT_FALSE(HttpPump::Instance().HasActiveRequests());
}

// Settle waits for every exchange, not the first to end: after it the next poll finishes them all.
TEST_F(HttpTest, SettleCarriesEveryExchangeToItsEndBeforeTheNextPoll) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    int calls = 0;
    // The redirect needs a second round trip, so it tends to end after its neighbours; a Settle
    // that stopped at the first finished exchange would leave callbacks for a later Poll.
    for (const char* path : {"/echo", "/redirect", "/echo"}) {
        requests.push_back(WebRequest::Get(Url(path)));
        requests.back()->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++calls; };
    }
    HttpPump::Instance().Settle(5000);
    EXPECT_EQ(calls, 0);
    HttpPump::Instance().Poll();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(HttpPump::Instance().HasActiveRequests());
    const auto start = std::chrono::steady_clock::now();
    HttpPump::Instance().Settle(5000);  // nothing left: returns at once
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST_F(HttpTest, BodiesAndFormsArriveWithTheirContentType) {
    engine::WebForm form;
    // In the encoded form a space becomes "+", while "&" and "=" become %26 and %3D so that they
    // cannot be taken for separators. The two UTF-8 bytes in the third name are escaped one by
    // one, "~" becomes %7E, and "*-._" stay as they are. Fields keep the order in which they were
    // added.
    form.AddField("name", "a b&c=d");
    form.AddField("n", 5);
    form.AddField("k\xC3\xBC", "~*-._");
    struct Case {
        std::shared_ptr<WebRequest> request;
        std::string method, body, contentType;
    };
    const std::string json = R"({"id":1})";
    auto put = WebRequest::Create(Url("/echo"), "PUT");
    put->SetUploadData({'x', 'y'}, "application/octet-stream");
    // The loop reads the reply's text in each case, so this request needs a buffer to collect it.
    put->SetDownloadHandler(std::make_shared<engine::DownloadHandlerBuffer>());
    const Case cases[] = {
        {WebRequest::Post(Url("/echo"), std::string_view(json), "application/json"), "POST", json, "application/json"},
        {WebRequest::PostForm(Url("/echo"), form), "POST", "name=a+b%26c%3Dd&n=5&k%C3%BC=%7E*-._",
         "application/x-www-form-urlencoded"},
        {WebRequest::Post(Url("/echo"), std::vector<uint8_t>{}, "text/plain"), "POST", "", "text/plain"},
        {put, "PUT", "xy", "application/octet-stream"},
    };
    for (const Case& c : cases) {
        c.request->SendWebRequest();
        ASSERT_TRUE(PollUntilDone(*c.request));
        EXPECT_EQ(c.request->result(), Result::Success) << c.request->error();
        // The request is finished and the next is not yet sent, so the latest record belongs to
        // this case. The empty body matters here too: its Content-Type must still arrive.
        const Seen seen = LastSeen();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.Header("Content-Type"), c.contentType);
        EXPECT_EQ(c.request->downloadHandler()->text(), c.method + " " + c.body);
        EXPECT_EQ(c.request->uploadProgress(), 1.0f);
    }
}

TEST_F(HttpTest, HeadReadsHeadersWithoutABody) {
    auto request = WebRequest::Head(Url("/file"));
    request->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->result(), Result::Success);
    // The header announces the 100,000 bytes a GET would bring, though none of them follow; the
    // request must end without waiting for them.
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), std::to_string(kFileSize));
    EXPECT_EQ(request->downloadedBytes(), 0u);
    EXPECT_EQ(LastSeen().method, "HEAD");
}

TEST_F(HttpTest, FailuresEndWithTheirStateAndOneCallback) {
    // Nothing listens on this port, so the connection is refused and no status ever arrives: the
    // code stays 0.
    const std::string refused = testsupport::LoopbackUrl(testsupport::ClosedPort());

    struct Case {
        std::string url;
        Result result;
        int64_t code;
        // Only the beginning of the message is compared, so details may follow it.
        std::string error;
    };
    // A complete answer with an error status is a ProtocolError; a failure on the way is a
    // ConnectionError. The cut file shows that a code of 200 alone proves nothing: the status line
    // arrived before the connection broke, so the code is kept although the request failed.
    const Case cases[] = {
        {Url("/status/404"), Result::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
        {Url("/status/500"), Result::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error"},
        {refused, Result::ConnectionError, 0, "Cannot connect to destination host"},
        {"gopher://127.0.0.1/", Result::ConnectionError, 0, "Unsupported protocol"},
        {Url("/file-cut"), Result::ConnectionError, 200, "Failed to receive data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        int calls = 0;
        request->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++calls; };
        ASSERT_TRUE(PollUntilDone(*request));
        // One more round after the end, so that a callback fired twice would be counted.
        HttpPump::Instance().Poll();
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_TRUE(request->error().starts_with(c.error)) << request->error();
        EXPECT_EQ(calls, 1);
    }

    // An error body stays readable.
    auto missing = WebRequest::Get(Url("/status/404"));
    missing->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*missing));
    EXPECT_EQ(missing->downloadHandler()->text(), "status 404");
}

TEST_F(HttpTest, TimeOutEndsABlockedRequest) {
    auto request = WebRequest::Get(Url("/block"));
    // The server does not answer before the teardown releases it, so only this limit can end the
    // request. It lies well below what PollUntilDone allows.
    request->SetTimeoutMilliseconds(200);
    int calls = 0;
    request->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++calls; };
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, RedirectsAreFollowedOrReported) {
    struct Case {
        std::string path;
        int32_t limit;
        Result result;
        int64_t code;
        std::string finalPath;
    };
    // With the default limit the second address answers and url() names it. With limit 0 the first
    // 302 is itself the final answer, and url() keeps the address asked for. The loop gives up
    // after its limit of 3 and also ends on a 302.
    const Case cases[] = {
        {"/redirect", WebRequest::kDefaultRedirectLimit, Result::Success, 200, "/echo"},
        {"/redirect", 0, Result::ConnectionError, 302, "/redirect"},
        {"/loop", 3, Result::ConnectionError, 302, "/loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " limit " + std::to_string(c.limit));
        auto request = WebRequest::Get(Url(c.path));
        request->SetRedirectLimit(c.limit);
        request->SendWebRequest();
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.code);
        // Holds for the limit of 0 as well: it is enough that the server answered with a redirect,
        // even if it was not followed.
        EXPECT_TRUE(request->wasRedirected());
        EXPECT_EQ(request->url(), Url(c.finalPath));
        if (c.result != Result::Success) {
            EXPECT_EQ(request->error(), "Redirect limit exceeded");
        }
    }
    auto notFollowed = WebRequest::Get(Url("/redirect"));
    notFollowed->SetRedirectLimit(0);
    notFollowed->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*notFollowed));
    // The headers of the redirect stay readable, so a caller can follow it by hand. The value is
    // the relative path the server sent.
    EXPECT_EQ(notFollowed->GetResponseHeader("Location"), "/echo");
}

// Three requests hang in /block and are ended in three ways. Abort counts as a failure and is
// reported through the callback; Dispose and dropping the last pointer are the owner's own choice
// and call nobody.
TEST_F(HttpTest, AbortReportsOnceAndDisposeOrDropCancelSilently) {
    auto aborted = WebRequest::Get(Url("/block"));
    auto disposed = WebRequest::Get(Url("/block"));
    auto dropped = WebRequest::Get(Url("/block"));
    int abortedCalls = 0, silentCalls = 0;
    aborted->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++abortedCalls; };
    disposed->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++silentCalls; };
    dropped->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++silentCalls; };
    ASSERT_TRUE(PollUntilBlocked());
    // All three count as active from sending on, even if fewer have reached the handler so far.
    EXPECT_EQ(HttpPump::Instance().ActiveRequestCount(), 3u);

    aborted->Abort();
    // The second call must change nothing; abortedCalls would show a second report.
    aborted->Abort();
    disposed->Dispose();
    // The test holds the only pointer it was given, so this gives up the request while its
    // exchange is still running.
    dropped.reset();
    EXPECT_TRUE(disposed->isDone());
    EXPECT_EQ(disposed->downloadHandler(), nullptr);
    ASSERT_TRUE(PollUntilDone(*aborted));
    // Extra rounds give a late callback of the cancelled requests the chance to show itself before
    // the counters are read.
    for (int i = 0; i < 3; ++i) HttpPump::Instance().Poll();

    EXPECT_EQ(aborted->result(), Result::ConnectionError);
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_EQ(abortedCalls, 1);
    EXPECT_EQ(silentCalls, 0);
    EXPECT_FALSE(HttpPump::Instance().HasActiveRequests());
    // A request is good for one sending. After that, sending again or changing its headers throws
    // logic_error.
    EXPECT_THROW(aborted->SendWebRequest(), std::logic_error);
    EXPECT_THROW(aborted->SetRequestHeader("X-Late", "1"), std::logic_error);
}

TEST_F(HttpTest, AHandlerThatThrowsIsLoggedAndTheOthersRun) {
    engine::LogCapture log;
    auto request = WebRequest::Get(Url("/echo"));
    bool secondRan = false;
    auto& operation = request->SendWebRequest();
    // Added first, so the second handler can run only if the exception is caught for each handler
    // separately.
    operation.completed += [](engine::WebRequestAsyncOperation&) { throw std::runtime_error("boom"); };
    operation.completed += [&](engine::WebRequestAsyncOperation&) { secondRan = true; };
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("WebRequest", engine::LogLevel::Error));
}

TEST_F(HttpTest, RequestHeadersRejectLineBreaks) {
    auto request = WebRequest::Get(Url("/echo"));
    // A line break in the value would begin a second header line. The name is checked the same way
    // and must not be empty. The exception comes from the setter itself, before anything is sent.
    EXPECT_THROW(request->SetRequestHeader("X-A", "1\r\nX-Injected: 2"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("X-A\n", "1"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("", "1"), std::invalid_argument);
}

TEST_F(HttpTest, FileDownloadResumesFromTheByteItStoppedAt) {
    // The folder "sub" does not exist yet; the download has to create it.
    const auto path = folder_ / "sub" / "bundle.bin";

    // The first attempt breaks off; what arrived is already in the file.
    auto first = WebRequest::Get(Url("/file-cut"));
    first->SetDownloadHandler(std::make_shared<engine::DownloadHandlerFile>(path));
    first->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*first));
    EXPECT_EQ(first->result(), Result::ConnectionError);
    // Asserted rather than expected, because the steps below build on a file of exactly 40,000
    // bytes.
    ASSERT_TRUE(FileHolds(path, content_.substr(0, kCutAt)));

    // An error answer leaves the partial file as it is.
    auto failed = WebRequest::Get(Url("/status/503"));
    // The second argument asks to go on from the existing file. The answer here is an error with a
    // body, "status 503", which must not be added to the file.
    failed->SetDownloadHandler(std::make_shared<engine::DownloadHandlerFile>(path, true));
    failed->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*failed));
    EXPECT_EQ(failed->result(), Result::ProtocolError);
    ASSERT_TRUE(FileHolds(path, content_.substr(0, kCutAt)));

    auto handler = std::make_shared<engine::DownloadHandlerFile>(path, true);
    auto resumed = WebRequest::Get(Url("/file"));
    resumed->SetDownloadHandler(handler);
    resumed->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*resumed));
    EXPECT_EQ(resumed->result(), Result::Success) << resumed->error();
    EXPECT_EQ(LastSeen().Header("Range"), "bytes=" + std::to_string(kCutAt) + "-");
    EXPECT_EQ(resumed->responseCode(), 206);
    // Only the missing part is transferred: 100,000 - 40,000 = 60,000 bytes. fileLength counts the
    // whole file, old and new bytes together.
    EXPECT_EQ(resumed->downloadedBytes(), kFileSize - kCutAt);
    EXPECT_EQ(handler->resumedFrom(), kCutAt);
    EXPECT_EQ(handler->fileLength(), kFileSize);
    EXPECT_TRUE(FileHolds(path, content_));
}

TEST_F(HttpTest, FileDownloadRewritesWhenTheServerIgnoresTheRange) {
    const auto path = folder_ / "bundle.bin";
    // 21 bytes, hence "bytes=21-" below. The server answers 200 with the whole file, so the
    // handler must drop the old bytes; adding to them would give 100,021.
    WriteFile(path, "stale partial content");
    auto handler = std::make_shared<engine::DownloadHandlerFile>(path, true);
    auto request = WebRequest::Get(Url("/file-whole"));
    request->SetDownloadHandler(handler);
    request->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(LastSeen().Header("Range"), "bytes=21-");
    EXPECT_EQ(request->responseCode(), 200);
    // Zero tells the caller that nothing of the old file was kept, although a resume was asked
    // for.
    EXPECT_EQ(handler->resumedFrom(), 0u);
    EXPECT_TRUE(FileHolds(path, content_));

    // Without append the file is written from the start and no range is asked for.
    auto fresh = WebRequest::Get(Url("/file"));
    fresh->SetDownloadHandler(std::make_shared<engine::DownloadHandlerFile>(path));
    fresh->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*fresh));
    EXPECT_EQ(fresh->responseCode(), 200);
    EXPECT_EQ(LastSeen().Header("Range"), "");
    EXPECT_TRUE(FileHolds(path, content_));
}

TEST_F(HttpTest, FileWriteFailureIsAProcessingError) {
    struct Case {
        std::filesystem::path path;
        std::string error;
    };
    const Case cases[] = {
        {folder_, "Cannot open " + folder_.string()},  // a folder cannot be opened as a file
        {"/dev/full", "Cannot write /dev/full"},       // every write fails: no space left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(Url("/file"));
        request->SetDownloadHandler(std::make_shared<engine::DownloadHandlerFile>(c.path));
        int calls = 0;
        request->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++calls; };
        ASSERT_TRUE(PollUntilDone(*request));
        HttpPump::Instance().Poll();
        // The transfer itself works, so the failure is reported as one of processing, not of the
        // connection. It comes up while the data is handled, and the callback still runs only
        // once.
        EXPECT_EQ(request->result(), Result::DataProcessingError);
        EXPECT_TRUE(request->error().starts_with(c.error)) << request->error();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(HttpTest, TextureHandlerReadsTheImageSize) {
    auto request = WebRequest::GetTexture(Url("/image.png"));
    request->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*request));
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    const auto texture = engine::DownloadHandlerTexture::GetContent(*request);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 321);
    EXPECT_EQ(texture->height(), 123);
    // The texture keeps the downloaded bytes unchanged along with the size read from them.
    EXPECT_EQ(texture->bytes(), PngHeader(321, 123));

    auto notImage = WebRequest::GetTexture(Url("/not-an-image"));
    notImage->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*notImage));
    // The server answered properly with 200, but the body is no image. The code stays, the result
    // turns into an error and GetContent gives nothing.
    EXPECT_EQ(notImage->result(), Result::DataProcessingError);
    EXPECT_EQ(notImage->responseCode(), 200);
    EXPECT_FALSE(engine::DownloadHandlerTexture::GetContent(*notImage));
}

TEST_F(HttpTest, ResumingACompleteFileSucceedsWithoutTouchingIt) {
    const auto path = folder_ / "bundle.bin";
    WriteFile(path, content_);
    auto handler = std::make_shared<engine::DownloadHandlerFile>(path, true);
    auto request = WebRequest::Get(Url("/file"));
    request->SetDownloadHandler(handler);
    request->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    // The file already has 100,000 bytes, so the range asked for starts just past the last one,
    // and the server answers 416. Other 4xx answers are a ProtocolError; here it means that
    // nothing is missing, so it counts as success.
    EXPECT_EQ(request->responseCode(), 416);
    EXPECT_EQ(handler->fileLength(), kFileSize);
    EXPECT_TRUE(FileHolds(path, content_));
}

TEST_F(HttpTest, AHandlerThatDropsAnotherFinishedRequestSilencesIt) {
    auto first = WebRequest::Get(Url("/block"));
    auto second = WebRequest::Get(Url("/block"));
    int secondCalls = 0;
    // Destroys the second request while the pump is still working through the same Poll. The pump
    // must neither touch the destroyed request nor run its callback.
    first->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { second.reset(); };
    second->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) { ++secondCalls; };
    // Both end in the same Poll.
    first->Abort();
    second->Abort();
    // Only the first request can be waited for, since second is null by the time this returns.
    ASSERT_TRUE(PollUntilDone(*first));
    EXPECT_FALSE(second);
    EXPECT_EQ(secondCalls, 0);

    // A handler may also send the next request.
    auto chained = WebRequest::Get(Url("/echo"));
    std::shared_ptr<WebRequest> next;
    chained->SendWebRequest().completed += [&](engine::WebRequestAsyncOperation&) {
        // Kept in a variable outside the callback: dropping the last pointer cancels a request, so
        // one held only inside the callback would end with it.
        next = WebRequest::Get(Url("/echo"));
        next->SendWebRequest();
    };
    ASSERT_TRUE(PollUntilDone(*chained));
    ASSERT_TRUE(next);
    ASSERT_TRUE(PollUntilDone(*next));
    EXPECT_EQ(next->result(), Result::Success);
}

TEST_F(HttpTest, EnvironmentProxiesAreIgnoredAndFileUrlsRead) {
    // A proxy that refuses everything: a request that went through it would fail.
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    ::setenv("ALL_PROXY", "http://127.0.0.1:1", 1);
    auto request = WebRequest::Get(Url("/echo"));
    request->SendWebRequest();
    // Stored instead of asserted here, because a failed ASSERT leaves the test at once and the
    // proxy variables would stay set for the tests that follow in this process.
    const bool done = PollUntilDone(*request);
    ::unsetenv("http_proxy");
    ::unsetenv("ALL_PROXY");
    ASSERT_TRUE(done);
    EXPECT_EQ(request->result(), Result::Success) << request->error();

    const auto path = folder_ / "local.txt";
    WriteFile(path, "local text");
    // The path begins with a slash, so the address has three in a row and an empty host part.
    auto local = WebRequest::Get("file://" + path.string());
    local->SendWebRequest();
    ASSERT_TRUE(PollUntilDone(*local));
    EXPECT_EQ(local->result(), Result::Success) << local->error();
    EXPECT_EQ(local->downloadHandler()->text(), "local text");
}

TEST(Texture2D, ReadsPngAndJpegSizesAndRejectsTheRest) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::optional<std::pair<int, int>> size;
    };
    auto truncatedJpeg = JpegHeader(640, 480);
    // Leaves bytes 0 to 23, which end just before the height, so the size cannot be read although
    // the beginning is valid.
    truncatedJpeg.resize(24);
    // Complete in form, but a width of 0 is no usable size and must be refused.
    auto zeroWidth = PngHeader(0, 5);
    const Case cases[] = {
        {"png", PngHeader(1, 2), std::pair{1, 2}},
        {"jpeg", JpegHeader(640, 480), std::pair{640, 480}},
        {"truncated jpeg", truncatedJpeg, std::nullopt},
        {"zero width", zeroWidth, std::nullopt},
        {"text", {'h', 'i'}, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a size that no case uses, so a size changed by a failed load would be
        // noticed.
        engine::Texture2D texture(7, 9);
        EXPECT_EQ(texture.LoadImage(c.bytes), c.size.has_value());
        // A case without a size expects LoadImage to return false and to leave the texture at 7 by
        // 9.
        const auto expected = c.size.value_or(std::pair{7, 9});
        EXPECT_EQ(texture.width(), expected.first);
        EXPECT_EQ(texture.height(), expected.second);
    }
}

}  // namespace
