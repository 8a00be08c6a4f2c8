// Every lobby panel speaks every shipped language: walking each panel, bar and mask of the lobby in
// each language, a label that shows a text of its own (one the code does not write) is driven by a
// language label whose string has a text of that language, not the English one left in place.
// The texts the code writes are held to the same rule where the code asks for them
// (app/tests/ShippedTextsTest.cpp).
#include "app/MultiLangLabel.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/SystemString.h"
#include "engine/runtime/BuildPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Pellarine::Lobby::TableType;

constexpr LanguageType kLanguages[] = {LanguageType::ENG, LanguageType::SPA, LanguageType::POR, LanguageType::PLI,
                                       LanguageType::TCH};
constexpr const char* kLanguageNames[] = {"", "ENG", "SPA", "POR", "PLI", "TCH"};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A label of a panel: its path in the prefab, the text it is made with, and the string its
// language label shows, when it has one.
struct PanelLabel {
    std::string path;
    std::string text;
    std::optional<std::pair<TableType, int32_t>> source;
};

// A text a player reads as words: two letters in a row.
bool HasWords(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

void CollectLabels(const json& node, const std::string& parent, std::vector<PanelLabel>& labels) {
    const std::string path = parent.empty() ? node.value("name", "") : parent + "/" + node.value("name", "");
    std::optional<std::string> text;
    std::optional<std::pair<TableType, int32_t>> source;
    for (const json& component : node.value("components", json::array())) {
        const std::string type = component.value("type", "");
        const json fields = component.value("fields", json::object());
        if (type == "engine.Text") text = fields.value("text", "");
        if (type == "Pellarine.Lobby.MultiLangLabel_UGUI" || type == "Pellarine.Lobby.MultiLangLabel_TMP_UGUI")
            source =
                std::make_pair(fields.value("TableType", "CSSettingsV3") == "SystemString" ? TableType::SystemString
                                                                                           : TableType::CSSettingsV3,
                               fields.value("id", 0));
    }
    if (text && (HasWords(*text) || source)) labels.push_back({path, *text, source});
    for (const json& child : node.value("children", json::array())) CollectLabels(child, path, labels);
}

// The lobby's panels, bars and masks as they ship: the built-in prefabs and the lobby bundles.
// An advert of the lobby bundles is drawn once per language, each in its own folder, and is not
// walked here; nor are the UI layer's own mask templates, which the lobby shows through the copies
// on its main canvas, nor the parts the slot titles place in their scenes, whose texts are the
// titles' own as their help pages' are.
std::vector<fs::path> LobbyPrefabs() {
    const fs::path content = engine::BuildPaths::Content();
    std::vector<fs::path> files;
    for (const fs::path& root : {content / "resources" / "prefabs", content / "bundles" / "lobby"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string folder = entry.path().parent_path().filename().string();
            if (folder == "Mask" || folder == "SlotGame") continue;
            const bool perLanguage =
                std::any_of(std::begin(kLanguageNames) + 1, std::end(kLanguageNames), [&](const char* name) {
                    std::string lower(name);
                    for (char& c : lower) c = static_cast<char>(std::tolower(c));
                    return folder == lower;
                });
            if (!perLanguage) files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class ShippedPanelTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSSettingsV3::Reset();
        TableManager::AddTable(ReadText(engine::BuildPaths::Content() / "bundles" / "table_string" / "string.json"),
                               true);
        SystemString::Init();
    }
    void TearDown() override {
        LanguageManager::ResetForTests();
        SystemString::ResetForTests();
        CSSettingsV3::Reset();
    }
};

TEST_F(ShippedPanelTextsTest, EveryPanelLabelSpeaksEveryLanguage) {
    size_t walked = 0;
    for (const fs::path& file : LobbyPrefabs()) {
        const json prefab = json::parse(ReadText(file), nullptr, false);
        if (!prefab.is_object() || !prefab.contains("root")) continue;
        std::vector<PanelLabel> labels;
        CollectLabels(prefab["root"], "", labels);
        for (const PanelLabel& label : labels) {
            SCOPED_TRACE(file.filename().string() + ": " + label.path + " (\"" + label.text + "\")");
            ++walked;
            if (!label.source) {
                ADD_FAILURE() << "shows its English text in every language: it has no language label";
                continue;
            }
            LanguageManager::SetLanguageForTests(LanguageType::ENG);
            const std::string english = Pellarine::Lobby::LanguageText(label.source->first, label.source->second);
            // The text it is made with is what English shows, so the layout holds before the books load.
            if (!label.text.empty()) {
                EXPECT_EQ(english, label.text) << "its string " << label.source->second;
            }
            for (const LanguageType language : kLanguages) {
                LanguageManager::SetLanguageForTests(language);
                const std::string shown = Pellarine::Lobby::LanguageText(label.source->first, label.source->second);
                const char* name = kLanguageNames[static_cast<int>(language)];
                EXPECT_FALSE(shown.empty()) << "string " << label.source->second << " has no " << name << " text";
                if (language != LanguageType::ENG) {
                    EXPECT_NE(shown, english) << "string " << label.source->second << " shows English in " << name;
                }
            }
        }
    }
    // The walk met the panels' labels: the settings, the time rewards, the bars.
    EXPECT_GT(walked, 90u);
}

}  // namespace
