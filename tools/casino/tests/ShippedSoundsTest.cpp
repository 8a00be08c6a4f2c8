// Every sound a slot title's scenes name is a clip its sound controller lists and its bundle
// carries: a name the scene sets, and a default of a field of the title's own classes or of the
// framework's that the scene leaves as it is (the reels' stop sound, the scatter alarm). A clip the
// controller does not list is never found by the sound service, and the title plays nothing there.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/BuildPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace shippedsounds {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsSoundName(const std::string& text) { return text.starts_with("Sound_"); }

// The classes whose defaults a scene takes: a title's own ("Korvane.Slot.<Title>.<Class>") and
// the slot framework's.
bool IsSlotClass(const std::string& type) { return type.starts_with("Korvane."); }

// A name is found when the controller lists it; a name the code completes, a format ("{0}") or a
// stem it numbers ("Sound_FreeHit0" + "1"), when a listed clip completes it.
bool Listed(const std::string& sound, const std::set<std::string>& listed) {
    if (listed.contains(sound)) return true;
    const size_t hole = sound.find("{0}");
    const std::string stem = sound.substr(0, hole);
    const std::string tail = hole == std::string::npos ? std::string() : sound.substr(hole + 3);
    return std::any_of(listed.begin(), listed.end(), [&](const std::string& clip) {
        if (clip.size() <= stem.size() + tail.size() || !clip.starts_with(stem) || !clip.ends_with(tail)) return false;
        if (hole != std::string::npos) return true;
        const std::string number = clip.substr(stem.size());
        return std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
    });
}

struct TitleSounds {
    std::map<std::string, std::string> named;  // sound -> where it is named
    std::set<std::string> listed;              // the sound controller's clips
};

void WalkScene(const json& node, const std::string& file, TitleSounds& sounds) {
    if (node.is_array()) {
        for (const json& item : node) WalkScene(item, file, sounds);
        return;
    }
    if (!node.is_object()) return;
    const auto type = node.find("type");
    const json fields = node.value("fields", json::object());
    if (type != node.end() && type->is_string()) {
        const std::string name = type->get<std::string>();
        if (name == "Korvane.MixerController")
            for (const json& setting : fields.value("soundSetting", json::array()))
                for (const json& clip : setting.value("audioClips", json::array()))
                    if (clip.is_object() && clip.contains("asset"))
                        sounds.listed.insert(clip["asset"].get<std::string>());
        for (const auto& [key, value] : fields.items()) {
            if (value.is_string() && IsSoundName(value.get<std::string>()))
                sounds.named.emplace(value.get<std::string>(), file + ": " + name + "." + key);
            if (value.is_array())
                for (const json& item : value)
                    if (item.is_string() && IsSoundName(item.get<std::string>()))
                        sounds.named.emplace(item.get<std::string>(), file + ": " + name + "." + key);
        }
        const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
        // A command is made as a free value; a component on an inactive object, so it does not wake.
        std::shared_ptr<void> made;
        const void* object = nullptr;
        engine::GameObject* host = nullptr;
        if (IsSlotClass(name) && info && info->CanCreate()) {
            made = info->Create();
            object = made.get();
        } else if (IsSlotClass(name) && info && info->IsA<engine::Component>()) {
            host = engine::GameObject::Create("SoundDefaults");
            host->SetActive(false);
            if (engine::Component* component = host->AddComponent(name)) object = dynamic_cast<void*>(component);
        }
        if (object) {
            for (const engine::FieldInfo& field : info->AllFields()) {
                if (fields.contains(field.name)) continue;
                const engine::Any value = field.Get(object);
                std::vector<std::string> texts;
                if (const std::string* text = value.TryAs<std::string>()) texts.push_back(*text);
                if (const auto* list = value.TryAs<std::vector<std::string>>()) texts = *list;
                for (const std::string& text : texts)
                    if (IsSoundName(text))
                        sounds.named.emplace(text, file + ": " + name + "." + field.name + " (as it is made)");
            }
        }
        if (host) engine::Object::DestroyImmediate(host);
    }
    for (const auto& [key, value] : node.items()) WalkScene(value, file, sounds);
}

// A slot title's bundle: what its scenes name and list, the clips it carries and the classes its
// scenes use.
struct TitleBundle {
    TitleSounds sounds;
    std::set<std::string> carried;
    std::set<std::string> types;
};

// The slot titles' bundles by id, walked once for every test.
const std::map<std::string, TitleBundle>& TitleBundles() {
    static const std::map<std::string, TitleBundle> titles = [] {
        std::map<std::string, TitleBundle> walked;
        const fs::path bundles = engine::BuildPaths::Content() / "bundles";
        for (const fs::directory_entry& folder : fs::directory_iterator(bundles)) {
            const std::string id = folder.path().filename().string();
            if (!folder.is_directory() || id.size() != 6 || !id.starts_with("2000")) continue;
            TitleBundle& bundle = walked[id];
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
                const std::string name = file.path().filename().string();
                if (name.ends_with(".clip.json")) bundle.carried.insert(name.substr(0, name.size() - 10));
                if (!name.ends_with(".scene.json")) continue;
                const std::string text = ReadFile(file.path());
                WalkScene(json::parse(text), id + "/" + name, bundle.sounds);
                static const std::regex used(R"re("type":\s*"([^"]+)")re");
                for (std::sregex_iterator it(text.begin(), text.end(), used), end; it != end; ++it)
                    bundle.types.insert((*it)[1].str());
            }
        }
        return walked;
    }();
    return titles;
}

TEST(ShippedSounds, EverySoundASlotTitleNamesIsAClipItsControllerListsAndItsBundleCarries) {
    std::string problems;
    size_t titles = 0, named = 0;
    for (const auto& [id, bundle] : TitleBundles()) {
        ++titles;
        const TitleSounds& sounds = bundle.sounds;
        named += sounds.named.size();
        for (const auto& [sound, where] : sounds.named)
            if (!Listed(sound, sounds.listed))
                problems +=
                    id + ": \"" + sound + "\" is not among the sound controller's clips, named by " + where + "\n";
        for (const std::string& clip : sounds.listed)
            if (!bundle.carried.contains(clip))
                problems += id + ": the controller lists \"" + clip + "\", the bundle has no such clip\n";
    }
    // The walk met the titles and the sounds they name.
    EXPECT_GT(titles, 20u);
    EXPECT_GT(named, 80u);
    EXPECT_TRUE(problems.empty()) << problems;
}

// The sounds a title's own code plays by name: a literal in its sources, and a header's named
// constant that its sources use. A literal the code completes ("Sound_X" + number) is a stem.
struct CodeSound {
    std::string name;
    bool stem = false;
    std::string where;
};

// A constant the sources use other than to stop it: stopping a sound that never plays is no fault.
bool PlayedSomewhere(const std::string& sources, const std::string& constant) {
    static const std::regex stop(R"re(Stop[A-Za-z]*\(\s*([A-Za-z_]+::)*$)re");
    const std::regex use("\\b" + constant + "\\b");
    for (std::sregex_iterator it(sources.begin(), sources.end(), use), end; it != end; ++it) {
        const size_t at = static_cast<size_t>(it->position());
        const size_t from = at > 60 ? at - 60 : 0;
        if (!std::regex_search(sources.substr(from, at - from), stop)) return true;
    }
    return false;
}

// A name the code plays is listed; a stem, when a listed clip is it followed by a number.
bool CodeSoundListed(const CodeSound& sound, const std::set<std::string>& listed) {
    if (!sound.stem) return Listed(sound.name, listed);
    return std::any_of(listed.begin(), listed.end(), [&](const std::string& clip) {
        return clip.size() > sound.name.size() && clip.starts_with(sound.name) &&
               std::isdigit(static_cast<unsigned char>(clip[sound.name.size()]));
    });
}

std::vector<CodeSound> SoundsOfTitleCode(const fs::path& folder, std::set<std::string>& types) {
    static const std::regex literal(R"re("(Sound_[A-Za-z0-9_{}]*)"(\s*\+)?)re");
    static const std::regex constant(
        R"re(constexpr\s+const\s+char\s*\*\s*([A-Za-z0-9_]+)\s*=\s*"(Sound_[A-Za-z0-9_{}]*)")re");
    static const std::regex type(R"re(ENGINE_TYPE\([^,]+,\s*"([^"]+)")re");
    std::vector<CodeSound> sounds;
    std::string sources;
    std::map<std::string, std::string> headers;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        const std::string name = file.path().filename().string();
        const std::string text = ReadFile(file.path());
        if (name.ends_with(".cpp")) {
            sources += text;
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                sounds.push_back({(*it)[1].str(), (*it)[2].matched, name});
            for (std::sregex_iterator it(text.begin(), text.end(), type), end; it != end; ++it)
                types.insert((*it)[1].str());
        } else if (name.ends_with(".h")) {
            headers[name] = text;
        }
    }
    for (const auto& [name, text] : headers)
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            if (PlayedSomewhere(sources, (*it)[1].str()))
                sounds.push_back({(*it)[2].str(), false, name + ": " + (*it)[1].str()});
    return sounds;
}

TEST(ShippedSounds, EverySoundATitlesCodePlaysByNameIsAClipOfEachBundleItsClassesServe) {
    const fs::path games = engine::BuildPaths::Content().parent_path() / "slot" / "games";
    ASSERT_TRUE(fs::is_directory(games)) << games;
    std::string problems;
    size_t checked = 0;
    for (const fs::directory_entry& title : fs::directory_iterator(games)) {
        if (!title.is_directory()) continue;
        std::set<std::string> types;
        const std::vector<CodeSound> sounds = SoundsOfTitleCode(title.path(), types);
        for (const auto& [id, bundle] : TitleBundles()) {
            const bool serves =
                std::any_of(types.begin(), types.end(), [&](const std::string& t) { return bundle.types.contains(t); });
            if (!serves) continue;
            for (const CodeSound& sound : sounds) {
                ++checked;
                if (!CodeSoundListed(sound, bundle.sounds.listed))
                    problems += id + ": \"" + sound.name + "\"" + (sound.stem ? " followed by a number" : "") +
                                " is not among the sound controller's clips, played by " +
                                title.path().filename().string() + "/" + sound.where + "\n";
            }
        }
    }
    EXPECT_GT(checked, 60u);
    EXPECT_TRUE(problems.empty()) << problems;
}

// The sounds a framework source plays by name (a literal, or a constant of the header beside it),
// with the classes it defines: a bundle whose scenes use one of them, or a class derived from one,
// plays those sounds.
struct FrameworkSource {
    std::string file;
    std::vector<CodeSound> sounds;
    std::vector<const engine::TypeInfo*> types;
};

std::vector<FrameworkSource> FrameworkSounds(const fs::path& framework) {
    static const std::regex literal(R"re("(Sound_[A-Za-z0-9_{}]*)"(\s*\+)?)re");
    static const std::regex constant(
        R"re(constexpr\s+const\s+char\s*\*\s*([A-Za-z0-9_]+)\s*=\s*"(Sound_[A-Za-z0-9_{}]*)")re");
    static const std::regex type(R"re(ENGINE_TYPE\([^,]+,\s*"([^"]+)")re");
    std::vector<FrameworkSource> found;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(framework)) {
        const fs::path& path = file.path();
        if (!file.is_regular_file() || path.extension() != ".cpp" || path.parent_path().filename() == "tests") continue;
        const std::string text = ReadFile(path);
        FrameworkSource source{fs::relative(path, framework).string(), {}, {}};
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            source.sounds.push_back({(*it)[1].str(), (*it)[2].matched, source.file});
        fs::path header = path;
        header.replace_extension(".h");
        if (fs::is_regular_file(header)) {
            const std::string declared = ReadFile(header);
            for (std::sregex_iterator it(declared.begin(), declared.end(), constant), end; it != end; ++it)
                if (PlayedSomewhere(text, (*it)[1].str()))
                    source.sounds.push_back(
                        {(*it)[2].str(), false, header.filename().string() + ": " + (*it)[1].str()});
        }
        for (std::sregex_iterator it(text.begin(), text.end(), type), end; it != end; ++it)
            if (const engine::TypeInfo* info = engine::TypeRegistry::Find((*it)[1].str())) source.types.push_back(info);
        if (!source.sounds.empty() && !source.types.empty()) found.push_back(std::move(source));
    }
    return found;
}

TEST(ShippedSounds, EverySoundAFrameworkClassPlaysByNameIsAClipOfEachBundleWhoseScenesUseIt) {
    const fs::path framework = engine::BuildPaths::Content().parent_path() / "slot" / "framework";
    ASSERT_TRUE(fs::is_directory(framework)) << framework;
    const std::vector<FrameworkSource> sources = FrameworkSounds(framework);
    // The grand jackpot board and the link feature's collect name their sounds in their code.
    ASSERT_GE(sources.size(), 3u);
    std::string problems;
    size_t checked = 0;
    for (const auto& [id, bundle] : TitleBundles()) {
        for (const FrameworkSource& source : sources) {
            const bool serves = std::any_of(bundle.types.begin(), bundle.types.end(), [&](const std::string& used) {
                const engine::TypeInfo* info = engine::TypeRegistry::Find(used);
                return info && std::any_of(source.types.begin(), source.types.end(),
                                           [info](const engine::TypeInfo* defined) { return info->IsA(*defined); });
            });
            if (!serves) continue;
            for (const CodeSound& sound : source.sounds) {
                ++checked;
                if (!CodeSoundListed(sound, bundle.sounds.listed))
                    problems += id + ": \"" + sound.name + "\"" + (sound.stem ? " followed by a number" : "") +
                                " is not among the sound controller's clips, played by " + sound.where + "\n";
            }
        }
    }
    EXPECT_GT(checked, 0u);
    EXPECT_TRUE(problems.empty()) << problems;
}

}  // namespace
}  // namespace shippedsounds
