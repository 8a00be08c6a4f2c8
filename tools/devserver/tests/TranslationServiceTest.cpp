/*
 * Starts a devserver with a fresh player database and posts one form per case to its translation
 * path, checking both the status and the exact body. A known text answers 200 with a JSON array
 * holding one string; an unknown one answers 404 with a plain line ending in a newline.
 */
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

namespace {

using devserver::DevServer;

// The web translator's stand-in over real HTTP, as the translation example posts its form.
TEST(TranslationServiceTest, TheTextsOfItsTableAreTranslatedAndAnyOtherIsNotFound) {
    DevServer server(DevServer::Options{engine::BuildPaths::Content(),
                                        engine::BuildPaths::Bundles(),
                                        0,
                                        engine::testing::FreshFolder("devserver-translate") / "players.sqlite",
                                        {}});
    const int port = server.Start();
    ASSERT_GT(port, 0);
    struct Case {
        const char *text, *from, *to;
        int status;
        std::string answer;
    };
    // The first and fourth rows differ only in the target language, which shows that the lookup
    // depends on the language as well as the text.
    const Case cases[] = {
        {"haha", "en", "zh-TW", 200, R"(["哈哈"])"},
        {"早安", "zh-TW", "en", 200, R"(["Good morning"])"},
        {"繁簡轉換", "zh-TW", "zh-CN", 200, R"(["繁简转换"])"},
        {"haha", "en", "ko", 404, "no translation of that text\n"},
        {"hello", "en", "zh-TW", 404, "no translation of that text\n"},
    };
    httplib::Client client("127.0.0.1", port);
    for (const Case& c : cases) {
        const httplib::Params form = {{"client", "t"}, {"text", c.text}, {"sl", c.from}, {"tl", c.to}, {"ie", "UTF-8"}};
        const auto reply = client.Post("/translate_a/t", form);
        // A failed connection yields an empty result, so this must stop the test before the reply
        // is dereferenced.
        ASSERT_TRUE(reply) << c.text;
        EXPECT_EQ(reply->status, c.status) << c.text << " " << c.to;
        EXPECT_EQ(reply->body, c.answer) << c.text << " " << c.to;
    }
    server.Stop();
}

}  // namespace
