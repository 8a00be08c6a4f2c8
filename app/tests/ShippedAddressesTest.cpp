// The settings and the devserver content that ship name no address but this machine's: every
// address in a text, and every value of a member named for a host, is 127.0.0.1 or localhost.
// The files are found by walking their folders, so a new file is checked without touching this test.
#include "app/CasinoApp.h"
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Loop-back, and by one of the two names the settings use for it.
bool NamesThisMachine(std::string_view url) {
    if (!CasinoApp::IsLoopbackServer(url)) return false;
    // CheckText passes in only strings that contain "://", so the search succeeds and rest begins
    // with the host.
    const std::string_view rest = url.substr(url.find("://") + 3);
    return std::ranges::any_of(std::initializer_list<std::string_view>{"127.0.0.1", "localhost"},
                               [&](std::string_view name) {
                                   return rest.starts_with(name) &&
                                          (rest.size() == name.size() ||
                                           std::string_view(":/?#").find(rest[name.size()]) != std::string_view::npos);
                               });
}

// Matches "host" anywhere in the name and in any case, so LobbyHost and SFSHost both count.
bool IsHostMember(std::string_view key) {
    std::string lower(key);
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("host") != std::string::npos;
}

// Running totals that the recursive checks add to; the content test carries one instance through
// all its files.
struct Addresses {
    int checked = 0;
    std::vector<std::string> foreign;  // "<where>: <key> = <address>"
};

// Every address in the text, from its scheme to the next blank; a host member's value without
// a scheme is a host name (and port) of its own.
void CheckText(const std::string& where, const std::string& key, bool hostMember, const std::string& text,
               Addresses& found) {
    std::vector<std::string> urls;
    // The search resumes after the three characters just found, so one text can yield several
    // addresses.
    for (size_t at = text.find("://"); at != std::string::npos; at = text.find("://", at + 3)) {
        size_t start = at;
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '+' ||
                             text[start - 1] == '-' || text[start - 1] == '.'))
            --start;
        // Without a later blank find_first_of gives npos, and min turns that into the end of the
        // text.
        const size_t end = std::min(text.size(), text.find_first_of(" \t\r\n", at));
        urls.push_back(text.substr(start, end - start));
    }
    // The added scheme lets a bare "localhost:9933" pass through the same check as a full address.
    // An empty host value is skipped and not counted.
    if (urls.empty() && hostMember && !text.empty()) urls.push_back("http://" + text);
    for (const std::string& url : urls) {
        ++found.checked;
        // Reports the whole text rather than the single address, so a text with two foreign
        // addresses is listed twice.
        if (!NamesThisMachine(url)) found.foreign.push_back(where + ": " + key + " = " + text);
    }
}

// Walks the document depth first, building a path such as Store.Url or List[1] for the report.
// Numbers, booleans and nulls are passed over uncounted.
void CheckJson(const std::string& where, const std::string& key, bool hostMember, const nlohmann::json& value,
               Addresses& found) {
    if (value.is_object()) {
        // Each member is judged by its own name, so an object below a host member does not inherit
        // the flag, whereas array elements do.
        for (const auto& [name, member] : value.items())
            CheckJson(where, key.empty() ? name : key + "." + name, IsHostMember(name), member, found);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            CheckJson(where, key + "[" + std::to_string(i) + "]", hostMember, value[i], found);
    } else if (value.is_string()) {
        CheckText(where, key, hostMember, value.get<std::string>(), found);
    }
}

TEST(ShippedAddressesTest, TheCheckFindsEveryAddressOffThisMachine) {
    struct Case {
        const char* json;
        // Comparing the count too exposes an address that was never looked at, which an empty
        // foreign list alone would hide.
        int checked;
        std::vector<std::string> foreign;
    };
    const Case cases[] = {
        {R"({"a": "http://127.0.0.1/", "b": "https://localhost:8080/x?y=1", "c": "http://127.0.0.1:9944:"})", 3, {}},
        {R"({"Store": {"Url": "https://play.store.example/app?id=1"}})",
         1,
         {"f: Store.Url = https://play.store.example/app?id=1"}},
        {R"({"List": ["http://127.0.0.1/", "http://cdn.example/x"]})", 2, {"f: List[1] = http://cdn.example/x"}},
        {R"({"a": "http://127.0.0.1@pellarine.example/", "b": "http://127.0.0.1.example/", "c": "http://127.0.0.2/"})",
         3,
         {"f: a = http://127.0.0.1@pellarine.example/", "f: b = http://127.0.0.1.example/",
          "f: c = http://127.0.0.2/"}},
        {R"({"msg": "see http://127.0.0.1/ or ftp://files.example/x now"})",
         2,
         {"f: msg = see http://127.0.0.1/ or ftp://files.example/x now"}},
        {R"({"LobbyHost": "127.0.0.1", "SFSHost": "localhost:9933", "BundleHost": "cdn.example", "OtherHost": ""})",
         3,
         {"f: BundleHost = cdn.example"}},
        {R"({"applicationIdentifier": "com.pellarine.casino", "version": "1.1.10", "n": 5})", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Addresses found;
        CheckJson("f", "", false, nlohmann::json::parse(c.json), found);
        EXPECT_EQ(found.checked, c.checked);
        // The comparison depends on order: nlohmann::json iterates object members sorted by key,
        // so expected entries follow that order.
        EXPECT_EQ(found.foreign, c.foreign);
    }
}

TEST(ShippedAddressesTest, TheSettingsAndTheDevserverNameOnlyThisMachine) {
    const fs::path content = engine::Settings::ContentDir();
    Addresses found;
    int files = 0;
    for (const char* folder : {"settings", "devserver"}) {
        ASSERT_TRUE(fs::is_directory(content / folder)) << (content / folder);
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string where = fs::relative(entry.path(), content).string();
            std::ifstream in(entry.path());
            // With exceptions off, malformed JSON gives a discarded value; the file is reported
            // below, CheckJson finds nothing in it, and the walk goes on.
            const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
            EXPECT_FALSE(document.is_discarded()) << where << " is not JSON";
            CheckJson(where, "", false, document, found);
            ++files;
        }
    }
    // Without these two checks, empty folders or files without addresses would let the test pass
    // having verified nothing.
    EXPECT_GT(files, 0);
    EXPECT_GT(found.checked, 0);
    for (const std::string& address : found.foreign) ADD_FAILURE() << "an address off this machine: " << address;
}

}  // namespace
