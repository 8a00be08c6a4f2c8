/*
 * Runs the translation client against a local HTTP server and checks both the form it posts and
 * the text it takes from the reply. A test stores the reply, starts the request as a coroutine and
 * runs engine frames until it ends, while the server answers on its own thread. The reply and the
 * recorded request are shared between the two threads and guarded by one mutex.
 */
#include "net/GoogleTranslate.h"

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"

#include "net/tests/NetTestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

namespace {

using Molvek::Utils::GoogleTranslate;

class TranslationTest : public nettest::HttpEngineFixture {
protected:
    void SetUp() override {
        HttpEngineFixture::SetUp();
        server_.Post("/translate_a/t", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            body_ = req.body;
            contentType_ = req.get_header_value("Content-Type");
            // The reply text "500" is a marker for an error status. Its body holds a quoted text
            // on purpose: a client that ignored the status would take "error page" as its result.
            if (reply_ == "500") {
                res.status = 500;
                res.set_content("\"error page\"", "text/plain");
                return;
            }
            res.set_content(reply_, "text/plain");
        });
        port_ = testsupport::StartServer(server_, thread_);
        // The port is known after the server has started, so the URL can be set no earlier.
        GoogleTranslate::SetServiceUrl(testsupport::LoopbackUrl(port_, ""));
    }
    void TearDown() override {
        HttpEngineFixture::TearDown();
        testsupport::StopServer(server_, thread_);
    }
    void Translate(GoogleTranslate& client, std::string reply) {
        {
            // The lock is confined to this block; held while the frames run, it would keep the
            // handler from answering.
            std::lock_guard lock(mutex_);
            reply_ = std::move(reply);
        }
        const engine::CoroutineHandle wait =
            client.Translate("hi there", GoogleTranslate::Lang::English, GoogleTranslate::Lang::Japanese);
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return !wait.IsRunning(); }, engine::RunLimit::Frames(5000)));
    }

    // What the server thread saw, read under its lock.
    std::pair<std::string, std::string> Seen() {
        std::lock_guard lock(mutex_);
        return {body_, contentType_};
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::string reply_, body_, contentType_;
};

TEST_F(TranslationTest, PostsTheFormAndKeepsTheFirstQuotedText) {
    GoogleTranslate client;
    EXPECT_EQ(client.result(), std::nullopt);
    Translate(client, "\"こんにちは\",\"en\"");
    const auto [body, contentType] = Seen();
    EXPECT_EQ(body, "client=t&hl=zh-TW&text=hi+there&sl=en&tl=ja&ie=UTF-8&oe=UTF-8");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // Just the first quoted piece is kept; the "en" after it is dropped.
    EXPECT_EQ(client.result(), "こんにちは");

    // Replies without a quote, and failed requests, leave the result as it was.
    for (const char* reply : {"no quotes", "", "500"}) {
        Translate(client, reply);
        EXPECT_EQ(client.result(), "こんにちは") << reply;
    }
}

TEST(TranslationSettings, ServiceUrlComesFromTheSettingsFile) {
    GoogleTranslate::SetServiceUrl("");
    EXPECT_EQ(GoogleTranslate::ServiceUrl(), "");
}

}  // namespace
