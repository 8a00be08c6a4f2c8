// Every text id the code asks for has a text in every language the lobby speaks, in the content
// that ships: the built-in system strings, the string book and the games' text sheet; and every
// text a slot title's code and scenes ask its language service for is in that title's language
// tables. The ids are found where the code asks for them, so a new call site is checked without
// touching this test.
#include "app/LoginController.h"
#include "data/CSSettingsV3.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/SystemString.h"
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Source { SystemStrings, StringBook, GameTexts };

// Every call that turns a literal id, its last argument, into a shipped text, by the name it is
// called by and the source it reads.
const std::map<std::string, Source>& Lookups() {
    static const std::map<std::string, Source> lookups = {
        {"Sys", Source::SystemStrings},
        {"SystemStringSource::Get", Source::SystemStrings},
        {"SystemString::GetString", Source::SystemStrings},
        {"::SystemString::GetString", Source::SystemStrings},
        {"OrSystemString", Source::SystemStrings},
        {"SignInFailed", Source::SystemStrings},
        {"LobbyViewSupport::Msg", Source::StringBook},
        {"Msg", Source::StringBook},
        {"StringMsg", Source::StringBook},
        {"stringMsg", Source::StringBook},
        {"msg", Source::StringBook},
        {"getString", Source::StringBook},
        {"LobbyAssetBundleManager::getString", Source::StringBook},
        {"_popupmsg", Source::StringBook},
        {"LanguageManager::GetString", Source::GameTexts},
        {"LanguageController::GetString", Source::GameTexts},
    };
    return lookups;
}

// Functions that choose a system string by state and return its id as a literal.
const std::set<std::string>& SystemStringChoosers() {
    static const std::set<std::string> choosers = {"SystemStringForStatus", "LoginController::LoadingMsgId"};
    return choosers;
}

struct Asked {
    std::map<Source, std::map<int32_t, std::string>> ids;  // id -> the first place that asks for it
    int calls = 0;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }

// Each call whose last argument is a literal number: the name it is called by and the number.
std::vector<std::pair<std::string, int32_t>> CallsWithLiteralLastArgument(const std::string& text) {
    std::vector<std::pair<std::string, int32_t>> calls;
    for (size_t close = text.find(')'); close != std::string::npos; close = text.find(')', close + 1)) {
        size_t at = close;
        while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))) --at;
        const size_t digitsEnd = at;
        while (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]))) --at;
        if (at == digitsEnd || digitsEnd - at > 9 || (at > 0 && IsNameChar(text[at - 1]))) continue;
        const int32_t number = std::stoi(text.substr(at, digitsEnd - at));
        while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))) --at;
        if (at == 0) continue;
        if (text[at - 1] == ',') {
            // Back over the earlier arguments to the call's own opening parenthesis.
            int depth = 0;
            for (--at; at > 0; --at) {
                const char c = text[at - 1];
                if (c == ';' || c == '{' || c == '}') break;
                if (c == ')') ++depth;
                if (c == '(' && depth-- == 0) break;
            }
            if (at == 0 || text[at - 1] != '(') continue;
        } else if (text[at - 1] != '(') {
            continue;
        }
        size_t nameEnd = --at;
        while (nameEnd > 0 && std::isspace(static_cast<unsigned char>(text[nameEnd - 1]))) --nameEnd;
        size_t nameBegin = nameEnd;
        while (nameBegin > 0 && IsNameChar(text[nameBegin - 1])) --nameBegin;
        if (nameBegin < nameEnd) calls.emplace_back(text.substr(nameBegin, nameEnd - nameBegin), number);
    }
    return calls;
}

// The body of `name`'s definition: from the brace after its parameter list to the matching one.
std::string BodyOf(const std::string& text, const std::string& name) {
    for (size_t at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1)) {
        if (at > 0 && IsNameChar(text[at - 1])) continue;
        size_t open = text.find(')', at);
        if (open == std::string::npos) return {};
        open = text.find_first_not_of(" \t\r\n", open + 1);
        if (open != std::string::npos && text.compare(open, 5, "const") == 0)
            open = text.find_first_not_of(" \t\r\n", open + 5);
        if (open == std::string::npos || text[open] != '{') continue;  // a declaration or a call
        size_t close = open + 1;
        for (int depth = 1; close < text.size() && depth > 0; ++close) {
            if (text[close] == '{') ++depth;
            if (text[close] == '}') --depth;
        }
        return text.substr(open + 1, close - open - 1);
    }
    return {};
}

// The numbers that `return N;` statements of `body` give.
std::vector<int32_t> ReturnedNumbers(const std::string& body) {
    std::vector<int32_t> numbers;
    for (size_t at = body.find("return"); at != std::string::npos; at = body.find("return", at + 1)) {
        size_t digits = body.find_first_not_of(" \t\r\n", at + 6);
        if (digits == std::string::npos || digits == at + 6) continue;
        const size_t end = body.find_first_not_of("0123456789", digits);
        if (end == digits || end == std::string::npos || end - digits > 9) continue;
        const size_t semicolon = body.find_first_not_of(" \t\r\n", end);
        if (semicolon == std::string::npos || body[semicolon] != ';') continue;
        numbers.push_back(std::stoi(body.substr(digits, end - digits)));
    }
    return numbers;
}

void Scan(const fs::path& file, const fs::path& root, Asked& asked) {
    const std::string text = ReadText(file);
    const std::string where = fs::relative(file, root).string();
    for (const auto& [name, id] : CallsWithLiteralLastArgument(text)) {
        auto lookup = Lookups().find(name);
        if (lookup == Lookups().end()) continue;
        ++asked.calls;
        asked.ids[lookup->second].emplace(id, where);
    }
    for (const std::string& chooser : SystemStringChoosers()) {
        if (text.find(chooser) == std::string::npos) continue;
        for (int32_t id : ReturnedNumbers(BodyOf(text, chooser))) {
            ++asked.calls;
            asked.ids[Source::SystemStrings].emplace(id, where + " (" + chooser + ")");
        }
    }
}

// What the program's own sources ask for; tests, benchmarks and fuzz targets are not the program.
Asked AskedBySources() {
    const fs::path root = engine::Settings::ContentDir().parent_path();
    Asked asked;
    for (const char* folder : {"app", "data", "ui", "lobby", "slot", "bingo", "core", "net", "tools"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string path = entry.path().generic_string();
            const bool notProgram = path.find("/tests/") != std::string::npos ||
                                    path.find("/bench/") != std::string::npos ||
                                    path.find("/fuzz/") != std::string::npos;
            if (!entry.is_regular_file() || notProgram) continue;
            const std::string extension = entry.path().extension().string();
            if (extension == ".cpp" || extension == ".h") Scan(entry.path(), root, asked);
        }
    }
    return asked;
}

constexpr LanguageType kLanguages[] = {LanguageType::ENG, LanguageType::SPA, LanguageType::POR, LanguageType::PLI,
                                       LanguageType::TCH};

const char* NameOf(LanguageType language) {
    switch (language) {
        case LanguageType::ENG: return "ENG";
        case LanguageType::SPA: return "SPA";
        case LanguageType::POR: return "POR";
        case LanguageType::PLI: return "PLI";
        case LanguageType::TCH: return "TCH";
    }
    return "?";
}

class ShippedTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSSettingsV3::Reset();
        const fs::path books = engine::Settings::ContentDir() / "bundles";
        for (const char* book :
             {"table_string/string.json", "table_gamelang/gamelang.json", "table_system_string/system_string.json"})
            TableManager::AddTable(ReadText(books / book), true);
        SystemString::Init();
    }
    void TearDown() override {
        LanguageManager::ResetForTests();
        SystemString::ResetForTests();
        CSSettingsV3::Reset();
    }

    static std::string Text(Source source, int32_t id) {
        switch (source) {
            case Source::SystemStrings: return SystemString::GetString(id);
            case Source::StringBook: {
                const auto* row = CSSettingsV3::String()->Item(id);
                return row ? row->Msg() : std::string();
            }
            case Source::GameTexts: {
                const auto* row = CSSettingsV3::Gamelang()->Ui()->Item(id);
                return row ? row->Msg() : std::string();
            }
        }
        return {};
    }

    const Asked& asked_ = AskedOnce();

private:
    static const Asked& AskedOnce() {
        static const Asked asked = AskedBySources();
        return asked;
    }
};

TEST_F(ShippedTextsTest, TheScanFindsTheLookupsOfTheLoginStageAndTheLobby) {
    // A scan that finds nothing would pass everything: these call sites are known to exist.
    EXPECT_GT(asked_.calls, 50);
    const auto& system = asked_.ids.at(Source::SystemStrings);
    for (int32_t id : {1, 6, 19, 21, 26, 36, 38}) EXPECT_TRUE(system.contains(id)) << "system string " << id;
    const auto& book = asked_.ids.at(Source::StringBook);
    for (int32_t id : {51, 90, 91, 608, 1003, 1208}) EXPECT_TRUE(book.contains(id)) << "string-book row " << id;
    // The loading texts follow the progress through every id the chooser returns.
    for (int32_t progress = 0; progress <= 100; ++progress)
        EXPECT_TRUE(system.contains(LoginController::LoadingMsgId(progress))) << "progress " << progress;
}

TEST_F(ShippedTextsTest, EveryTextTheCodeAsksForExistsInEveryLanguage) {
    const std::map<Source, const char*> sourceNames = {{Source::SystemStrings, "system string"},
                                                       {Source::StringBook, "string-book row"},
                                                       {Source::GameTexts, "game text"}};
    std::string missing;
    for (const auto& [source, ids] : asked_.ids) {
        for (const auto& [id, where] : ids) {
            for (LanguageType language : kLanguages) {
                LanguageManager::SetLanguageForTests(language);
                if (Text(source, id).empty())
                    missing += std::string(sourceNames.at(source)) + " " + std::to_string(id) + " in " +
                               NameOf(language) + ", asked for by " + where + "\n";
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "texts missing from the shipped content:\n" << missing;
}

TEST_F(ShippedTextsTest, TheSystemStringBookShipsTheBuiltInTexts) {
    const auto& builtIn = *SystemString::StringSingleDatas();
    const auto& sheet = *CSSettingsV3::SystemString()->String();
    for (const auto& [id, data] : builtIn) {
        const auto* row = sheet.Item(id);
        ASSERT_NE(row, nullptr) << "system string " << id;
        const std::string columns[] = {row->Eng, row->Spa, row->Por, row->Pli, row->Tch};
        for (size_t i = 0; i < std::size(kLanguages); ++i) {
            auto text = data.StringDatas.find(kLanguages[i]);
            EXPECT_EQ(columns[i], text == data.StringDatas.end() ? std::string() : text->second)
                << "system string " << id << " in " << NameOf(kLanguages[i]);
        }
    }
    EXPECT_EQ(static_cast<size_t>(sheet.Count()), builtIn.size());
}

// The slot side. A game's texts come from the language service of its scenes, whose tables carry
// the languages the game ships; the shared framework's texts are asked for by every title, a
// title's own folder asks for its own.

// The calls that hand their first argument, a text id, to a game's language service.
const std::set<std::string>& GameTextLookups() {
    static const std::set<std::string> lookups = {"GetContent", "Content", "Text", "GameText", "LanguageText"};
    return lookups;
}

// The ids the sources below `folder` ask for, each with the first file that asks: a literal first
// argument, or a name whose definition in the same file or its header/source partner gives one.
std::map<std::string, std::string> GameTextIds(const fs::path& folder, const fs::path& root) {
    std::map<std::string, std::string> ids;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().generic_string();
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || path.find("/tests/") != std::string::npos ||
            path.find("/bench/") != std::string::npos || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string text = ReadText(entry.path());
        fs::path partner = entry.path();
        partner.replace_extension(extension == ".cpp" ? ".h" : ".cpp");
        const std::string pool = text + (fs::exists(partner) ? ReadText(partner) : std::string());
        for (const std::string& name : GameTextLookups()) {
            for (size_t at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1)) {
                if (at > 0 && IsNameChar(text[at - 1])) continue;
                size_t arg = text.find_first_not_of(" \t\r\n", at + name.size() + 1);
                if (arg == std::string::npos) continue;
                std::string id;
                if (text[arg] == '"') {
                    const size_t close = text.find('"', arg + 1);
                    if (close == std::string::npos) continue;
                    id = text.substr(arg + 1, close - arg - 1);
                } else {
                    size_t end = arg;
                    while (end < text.size() &&
                           (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                        ++end;
                    if (end == arg) continue;
                    std::smatch defined;
                    const std::regex definition("\\b" + text.substr(arg, end - arg) + "\\s*=\\s*\"([^\"]+)\"");
                    if (!std::regex_search(pool, defined, definition)) continue;
                    id = defined[1];
                }
                if (!id.empty()) ids.emplace(id, fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    return ids;
}

// The class names a title folder's sources register.
std::set<std::string> RegisteredTypes(const fs::path& folder) {
    std::set<std::string> types;
    const std::regex registration("ENGINE_TYPE\\(\\s*[\\w:]+\\s*,\\s*\"([^\"]+)\"");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().generic_string().find("/tests/") != std::string::npos) continue;
        const std::string text = ReadText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it)
            types.insert((*it)[1]);
    }
    return types;
}

// What a slot title's bundle holds of texts: the ids with a text per language its tables carry,
// the ids its scenes name, and the class names its scenes use.
struct GameBundle {
    std::map<std::string, std::set<std::string>> texts;  // language -> ids with a text
    std::map<std::string, std::string> asked;            // id -> the scene that names it
    std::set<std::string> types;
};

void ReadScene(const nlohmann::json& node, const std::string& file, GameBundle& bundle) {
    if (node.is_array()) {
        for (const auto& item : node) ReadScene(item, file, bundle);
        return;
    }
    if (!node.is_object()) return;
    if (auto type = node.find("type"); type != node.end() && type->is_string()) {
        bundle.types.insert(type->get<std::string>());
        if (*type == "Korvane.LanguageService") {
            for (const auto& table : node["fields"]["languageTables"]) {
                auto& ids = bundle.texts[table.value("languageType", "ENG")];
                for (const auto& part : table["languageTable"])
                    for (const auto& setting : part["languageSettings"])
                        if (!setting.value("content", "").empty()) ids.insert(setting.value("id", ""));
            }
        }
    }
    for (const auto& [key, value] : node.items()) {
        const bool namesText = key == "titleID" || key.ends_with("LangKey") || key.ends_with("LangID");
        if (namesText && value.is_string()) bundle.asked.emplace(value.get<std::string>(), file);
        ReadScene(value, file, bundle);
    }
}

std::map<std::string, GameBundle> SlotBundles(const fs::path& bundles) {
    std::map<std::string, GameBundle> found;
    for (const auto& folder : fs::directory_iterator(bundles)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || name.size() != 6 || !name.starts_with("2000")) continue;
        GameBundle bundle;
        for (const auto& file : fs::directory_iterator(folder.path()))
            if (file.path().filename().string().ends_with(".scene.json"))
                ReadScene(nlohmann::json::parse(ReadText(file.path())), name + "/" + file.path().filename().string(),
                          bundle);
        found.emplace(name, std::move(bundle));
    }
    return found;
}

TEST(ShippedGameTextsTest, EveryTextASlotTitleAsksForIsInItsTablesInEveryLanguageTheyCarry) {
    const fs::path root = engine::Settings::ContentDir().parent_path();
    const std::map<std::string, std::string> shared = GameTextIds(root / "slot" / "framework", root);
    // A scan that finds nothing would pass everything: these are known to be asked for.
    for (const char* id :
         {"COMMON_MACHINE_NUMBER", "FEATURE_RESPIN", "REPLAY_OVER", "TMP_BigWinShare", "SYS_CONNECT_FAIL"})
        EXPECT_TRUE(shared.contains(id)) << id;

    std::map<std::string, GameBundle> bundles = SlotBundles(engine::Settings::ContentDir() / "bundles");
    ASSERT_GT(bundles.size(), 20u);
    std::map<std::string, std::map<std::string, std::string>> ownIds;  // bundle -> its folder's ids
    for (const auto& folder : fs::directory_iterator(root / "slot" / "games")) {
        if (!folder.is_directory()) continue;
        const std::set<std::string> types = RegisteredTypes(folder.path());
        const std::map<std::string, std::string> ids = GameTextIds(folder.path(), root);
        for (const auto& [id, bundle] : bundles)
            if (std::any_of(types.begin(), types.end(),
                            [&](const std::string& type) { return bundle.types.contains(type); }))
                ownIds[id].insert(ids.begin(), ids.end());
    }
    EXPECT_TRUE(ownIds["200001"].contains("FEATURE_BONUSGAME"));
    EXPECT_TRUE(ownIds["200028"].contains("Feature_DownBar_Round"));

    std::string missing;
    for (const auto& [gameId, bundle] : bundles) {
        if (bundle.texts.empty()) {
            missing += gameId + ": its scenes carry no language service\n";
            continue;
        }
        std::map<std::string, std::string> asked = shared;
        asked.insert(ownIds[gameId].begin(), ownIds[gameId].end());
        asked.insert(bundle.asked.begin(), bundle.asked.end());
        for (const auto& [language, ids] : bundle.texts) {
            for (const auto& [asked_id, where] : asked) {
                // An id that ends in a dot is completed by the game's id.
                const std::string id = asked_id.ends_with('.') ? asked_id + gameId : asked_id;
                if (!ids.contains(id))
                    missing += gameId + " " + language + ": no text for \"" + id + "\", asked for by " + where + "\n";
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "game texts missing from the shipped content:\n" << missing;
}

// A game answers in the lobby's language and only from that language's table: a title without a
// table for one of the lobby's languages shows its players in that language no text at all.
TEST(ShippedGameTextsTest, EverySlotTitleCarriesEveryTextInEveryLanguageTheLobbySpeaks) {
    const std::map<std::string, GameBundle> bundles = SlotBundles(engine::Settings::ContentDir() / "bundles");
    ASSERT_GT(bundles.size(), 20u);
    std::string missing;
    for (const auto& [gameId, bundle] : bundles) {
        const auto english = bundle.texts.find("ENG");
        if (english == bundle.texts.end()) {
            missing += gameId + ": no ENG table\n";
            continue;
        }
        for (LanguageType language : kLanguages) {
            const auto table = bundle.texts.find(NameOf(language));
            if (table == bundle.texts.end()) {
                missing += gameId + ": no " + NameOf(language) + " table\n";
                continue;
            }
            for (const std::string& id : english->second)
                if (!table->second.contains(id))
                    missing += gameId + " " + NameOf(language) + ": no text for " + id + "\n";
        }
    }
    EXPECT_TRUE(missing.empty()) << missing;
}

}  // namespace
