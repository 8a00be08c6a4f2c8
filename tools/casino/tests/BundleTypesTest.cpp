// Every class a shipped bundle names is registered in the program. A title whose library the
// program does not link would otherwise load its bundle and fail only when a player opens it
// ("unknown type"); here it fails in the test run, with the bundle, the title, the file and the type.
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The class names in the bundles below `root` that the registry does not know, one line each.
class BundleTypeCheck {
public:
    explicit BundleTypeCheck(fs::path root) : root_(std::move(root)) { ReadTitles(); }

    void Run() {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) CheckFile(file);
    }

    const std::vector<std::string>& problems() const { return problems_; }
    size_t namesChecked() const { return namesChecked_; }

private:
    // The lobby's game table gives each game id its title; a bingo title's bundle is named after it.
    void ReadTitles() {
        const fs::path table = root_ / "table_game" / "game.json";
        if (!fs::exists(table)) return;
        try {
            const json document = json::parse(std::ifstream(table));
            for (const json& row : document.at("Sheets").at("gameId").at("Rows")) {
                const std::string name = row.at("Name").get<std::string>();
                titles_[std::to_string(row.at("Id").get<int64_t>())] = name;
                titles_[Lower(name)] = name;
            }
        } catch (const json::exception& error) {
            problems_.push_back("table_game/game.json: the game table cannot be read: " + std::string(error.what()));
        }
    }

    void CheckFile(const fs::path& file) {
        const std::string name = file.filename().string();
        const bool sceneOrPrefab = name.ends_with(".scene.json") || name.ends_with(".prefab.json");
        const bool clip = name.ends_with(".anim.json");
        if (!sceneOrPrefab && !clip) return;

        // The lobby's and the slot games' common bundles are folder trees, a bundle to each folder
        // without sub-folders; every other folder of the root is one bundle.
        const fs::path relative = fs::relative(file, root_);
        const std::string top = relative.begin()->string();
        const fs::path folder = top == "lobby" || top == "slotgames" ? relative.parent_path() : fs::path(top);
        where_ = folder.string();
        for (auto part = folder.end(); part != folder.begin();) {
            if (auto title = titles_.find(Lower((--part)->string())); title != titles_.end()) {
                where_ += " (" + title->second + ")";
                break;
            }
        }
        where_ += ": " + fs::relative(file, root_ / folder).string();

        json document;
        try {
            document = json::parse(std::ifstream(file));
        } catch (const json::exception& error) {
            problems_.push_back(where_ + ": not JSON: " + error.what());
            return;
        }
        if (sceneOrPrefab) {
            VisitSceneValue(document, "");
        } else if (document.is_object() && document.contains("curves") && document["curves"].is_array()) {
            const json& curves = document["curves"];
            for (size_t i = 0; i < curves.size(); ++i) {
                const json& curve = curves[i];
                // A curve of the object itself names no class.
                if (curve.is_object() && curve.contains("type") && curve["type"].is_string() &&
                    curve["type"] != "engine.GameObject")
                    Check(curve["type"], "curves[" + std::to_string(i) + "].type");
            }
        }
    }

    // A component entry and a command or other object written inline ({"type", "fields"}, a
    // component's "enabled"), and a reference to a component ({"ref" or "asset", "component"}).
    void VisitSceneValue(const json& value, const std::string& place) {
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) VisitSceneValue(value[i], place + "[" + std::to_string(i) + "]");
            return;
        }
        if (!value.is_object()) return;
        const auto text = [&](const char* key) { return value.contains(key) && value[key].is_string(); };
        const bool typedEntry = text("type") && std::all_of(value.items().begin(), value.items().end(), [](auto item) {
                                    return item.key() == "type" || item.key() == "fields" || item.key() == "enabled";
                                });
        if (typedEntry) Check(value["type"], Member(place, "type"));
        if (text("component") && (value.contains("ref") || value.contains("asset")))
            Check(value["component"], Member(place, "component"));
        for (const auto& item : value.items()) VisitSceneValue(item.value(), Member(place, item.key()));
    }

    static std::string Member(const std::string& place, const std::string& key) {
        return place.empty() ? key : place + "." + key;
    }

    void Check(const json& typeName, const std::string& place) {
        ++namesChecked_;
        const std::string name = typeName.get<std::string>();
        if (!engine::TypeRegistry::Find(name))
            problems_.push_back(where_ + ": " + place + ": \"" + name + "\" is not registered in the program");
    }

    fs::path root_;
    std::map<std::string, std::string> titles_;
    std::string where_;  // the bundle, its title and the file being read
    std::vector<std::string> problems_;
    size_t namesChecked_ = 0;
};

std::string Lines(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << "\n  " << line;
    return out.str();
}

// Each object of the JSON files below `root` that gives one key twice, as "file: key" (the
// content reader keeps one of them without a word, so a merge that wrote a field twice would go
// unseen); a file that does not read is listed with why.
std::vector<std::string> KeysGivenTwice(const fs::path& root) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> found;
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, root).string();
        std::vector<std::vector<std::string>> open;
        const json::parser_callback_t note = [&](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) {
                open.emplace_back();
            } else if (event == json::parse_event_t::object_end && !open.empty()) {
                open.pop_back();
            } else if (event == json::parse_event_t::key && !open.empty()) {
                const std::string key = parsed.get<std::string>();
                std::vector<std::string>& keys = open.back();
                if (std::find(keys.begin(), keys.end(), key) != keys.end())
                    found.push_back(name + ": " + key);
                else
                    keys.push_back(key);
            }
            return true;
        };
        try {
            std::ifstream in(file);
            [[maybe_unused]] const json whole = json::parse(in, note);
        } catch (const json::exception& error) {
            found.push_back(name + ": does not read: " + error.what());
        }
    }
    return found;
}

TEST(ShippedBundles, NoObjectOfTheShippedContentGivesAKeyTwice) {
    EXPECT_EQ(KeysGivenTwice(engine::BuildPaths::Content()), std::vector<std::string>{});
    const fs::path root = engine::testing::FreshFolder("keys-twice");
    std::ofstream(root / "Ball.prefab.json") << R"({"a": 1, "b": {"c": 1, "d": 2, "c": 3}, "e": [{"c": 1}, {"c": 2}]})";
    EXPECT_EQ(KeysGivenTwice(root), std::vector<std::string>{"Ball.prefab.json: c"});
}

TEST(ShippedBundles, EveryClassTheyNameIsRegisteredInTheProgram) {
    BundleTypeCheck check(engine::BuildPaths::Content() / "bundles");
    check.Run();
    // The walk found the bundles' scenes: thousands of components and commands.
    EXPECT_GT(check.namesChecked(), 10000u);
    EXPECT_TRUE(check.problems().empty())
        << "classes the program lacks (is the title's library among the program's parts?):" << Lines(check.problems());
}

TEST(ShippedBundles, AClassTheProgramLacksIsReportedWithItsBundleTitleFileAndPlace) {
    const fs::path root = engine::testing::FreshFolder("bundle-types");
    const auto write = [&root](const fs::path& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("table_game/game.json",
          R"({"Sheets": {"gameId": {"Rows": [{"Id": 200033, "Name": "Kestavar"}, {"Id": 9, "Name": "Fennick"}]}}})");
    write("200033/KestavarBase.scene.json", R"({"objects": [{"name": "Game", "components": [
        {"type": "engine.Image"},
        {"type": "Korvane.Slot.Kestavar.Missing", "enabled": false},
        {"type": "engine.Image", "fields": {"label": {"ref": "Game", "component": "Korvane.NoText"},
                                            "commands": [{"type": "Korvane.Slot.NoSuchCmd", "fields": {}}]}}]}]})");
    write("fennick/dancer/Dancer.prefab.json",
          R"({"root": {"name": "Dancer", "components": [{"type": "Tormelis.Dance"}]}})");
    write("fennick/Blink.anim.json", R"({"name": "Blink", "curves": [
        {"path": "A", "type": "engine.GameObject", "property": "m_IsActive"},
        {"path": "B", "type": "Tormelis.Light", "property": "m_Enabled"}]})");
    write("lobby/gameicon/prefabs/200033/Icon.prefab.json",
          R"({"root": {"name": "Icon", "components": [{"type": "Lobby.Icon"}]}})");
    write("200033/Broken.prefab.json", "{");
    // A field named "type" beside others is a value, not a class.
    write("200033/Record.prefab.json", R"({"root": {"name": "R", "components": [
        {"type": "engine.Image", "fields": {"setting": {"type": "Normal", "count": 2}}}]}})");
    write("200033/Transition.controller.json", R"({"parameters": [{"name": "show", "type": "Trigger"}]})");

    BundleTypeCheck check(root);
    check.Run();
    const std::vector<std::string> expected = {
        "200033 (Kestavar): Broken.prefab.json: not JSON: ",
        "200033 (Kestavar): KestavarBase.scene.json: objects[0].components[1].type: \"Korvane.Slot.Kestavar.Missing\" "
        "is not registered in the program",
        "200033 (Kestavar): KestavarBase.scene.json: objects[0].components[2].fields.commands[0].type: "
        "\"Korvane.Slot.NoSuchCmd\" is not registered in the program",
        "200033 (Kestavar): KestavarBase.scene.json: objects[0].components[2].fields.label.component: "
        "\"Korvane.NoText\" is not registered in the program",
        "fennick (Fennick): Blink.anim.json: curves[1].type: \"Tormelis.Light\" is not registered in the program",
        "fennick (Fennick): dancer/Dancer.prefab.json: root.components[0].type: \"Tormelis.Dance\" is not registered "
        "in the program",
        "lobby/gameicon/prefabs/200033 (Kestavar): Icon.prefab.json: root.components[0].type: \"Lobby.Icon\" is not "
        "registered in the program",
    };
    ASSERT_EQ(check.problems().size(), expected.size()) << Lines(check.problems());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(check.problems()[i].starts_with(expected[i])) << check.problems()[i];
    fs::remove_all(root);
}

}  // namespace
