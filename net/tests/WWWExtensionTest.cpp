/*
 * Feeds ready-made downloads to the WWWExtension helpers and checks how their bytes become text or
 * JSON, with and without decryption. FinishedDownload stands in for a completed transfer, so
 * neither a server nor the engine loop is needed.
 */
#include "net/WWWExtension.h"

#include "engine/http/DownloadHandler.h"
#include "net/crypto/EncryptionUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A finished download holding the given bytes.
class FinishedDownload : public engine::DownloadHandler {
public:
    // Copies by length, so scrambled bytes that happen to be zero do not cut the content short.
    explicit FinishedDownload(std::string bytes) : bytes_(bytes.begin(), bytes.end()) {}
    const std::vector<uint8_t>& data() const override { return bytes_; }

protected:
    bool ReceiveData(std::span<const uint8_t>) override { return true; }

private:
    std::vector<uint8_t> bytes_;
};

TEST(WWWExtensionTest, EmptyOrNullDownloadsGiveNone) {
    for (const char* text : {"", "null"}) {
        SCOPED_TRACE(text);
        const FinishedDownload download(text);
        // The text null gives the same result as a download without content, so a caller has one
        // check for both.
        EXPECT_TRUE(WWWExtension::ExGetJson(download) == nullptr);
    }
    const FinishedDownload empty("");
    EXPECT_TRUE(WWWExtension::ExGetDecryptedJson(empty) == nullptr);
    EXPECT_FALSE(WWWExtension::ExGetDecryptedText(empty));
}

TEST(WWWExtensionTest, TextIsParsedAndScrambledBytesAreDecryptedFirst) {
    const FinishedDownload plain(R"({"ver":3,"name":"lobby"})");
    const Json json = WWWExtension::ExGetJson(plain);
    EXPECT_EQ(json["ver"].IntValue(), 3);
    EXPECT_EQ(json["name"].StringValue(), "lobby");

    const std::string source = R"({"table":[1,2]})";
    const std::vector<uint8_t> bytes(source.begin(), source.end());
    // Running the decryption over plain text produces the scrambled form, because applying it
    // twice gives back the input; no separate encrypting function is needed.
    const std::optional<std::string> scrambled = Molvek::Utils::EncryptionUtils::DecryptText(bytes);
    ASSERT_TRUE(scrambled);  // the scramble is its own inverse
    const FinishedDownload download(*scrambled);
    EXPECT_EQ(WWWExtension::ExGetDecryptedText(download), source);
    EXPECT_EQ(WWWExtension::ExGetDecryptedJson(download)["table"][1].IntValue(), 2);
}

TEST(WWWExtensionTest, TextThatIsNotJsonFailsAsTheParserFails) {
    const FinishedDownload broken("{\"a\":[1,");
    // The array and the object are left open. The parser's exception reaches the caller and is not
    // turned into a null result.
    EXPECT_THROW(WWWExtension::ExGetJson(broken), Json::CastError);
}

}  // namespace
