// Every sound a slot title's scenes name is a clip its sound controller lists and its bundle
// carries: a name the scene sets, and a default of a field of the title's own classes that the
// scene leaves as it is. A clip the controller does not list is never found by the sound service,
// and the title plays nothing there.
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
#include <set>
#include <string>

namespace shippedsounds {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsSoundName(const std::string& text) { return text.starts_with("Sound_"); }

// A title's own classes are "Korvane.Slot.<Title>.<Class>"; the framework's have one part less.
bool IsTitleClass(const std::string& type) {
    return type.starts_with("Korvane.Slot.") && std::count(type.begin(), type.end(), '.') >= 3;
}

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
        for (const auto& [key, value] : fields.items())
            if (value.is_string() && IsSoundName(value.get<std::string>()))
                sounds.named.emplace(value.get<std::string>(), file + ": " + name + "." + key);
        const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
        // A command is made as a free value; a component on an inactive object, so it does not wake.
        std::shared_ptr<void> made;
        const void* object = nullptr;
        engine::GameObject* host = nullptr;
        if (IsTitleClass(name) && info && info->CanCreate()) {
            made = info->Create();
            object = made.get();
        } else if (IsTitleClass(name) && info && info->IsA<engine::Component>()) {
            host = engine::GameObject::Create("SoundDefaults");
            host->SetActive(false);
            if (engine::Component* component = host->AddComponent(name)) object = dynamic_cast<void*>(component);
        }
        if (object) {
            for (const engine::FieldInfo& field : info->AllFields()) {
                if (field.type != typeid(std::string) || fields.contains(field.name)) continue;
                const engine::Any value = field.Get(object);
                const std::string* text = value.TryAs<std::string>();
                if (text && IsSoundName(*text))
                    sounds.named.emplace(*text, file + ": " + name + "." + field.name + " (as it is made)");
            }
        }
        if (host) engine::Object::DestroyImmediate(host);
    }
    for (const auto& [key, value] : node.items()) WalkScene(value, file, sounds);
}

TEST(ShippedSounds, EverySoundASlotTitleNamesIsAClipItsControllerListsAndItsBundleCarries) {
    const fs::path bundles = engine::BuildPaths::Content() / "bundles";
    std::string problems;
    size_t titles = 0, named = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(bundles)) {
        const std::string id = folder.path().filename().string();
        if (!folder.is_directory() || id.size() != 6 || !id.starts_with("2000")) continue;
        ++titles;
        TitleSounds sounds;
        std::set<std::string> carried;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
            const std::string name = file.path().filename().string();
            if (name.ends_with(".clip.json")) carried.insert(name.substr(0, name.size() - 10));
            if (name.ends_with(".scene.json")) WalkScene(json::parse(ReadFile(file.path())), id + "/" + name, sounds);
        }
        named += sounds.named.size();
        for (const auto& [sound, where] : sounds.named)
            if (!Listed(sound, sounds.listed))
                problems +=
                    id + ": \"" + sound + "\" is not among the sound controller's clips, named by " + where + "\n";
        for (const std::string& clip : sounds.listed)
            if (!carried.contains(clip))
                problems += id + ": the controller lists \"" + clip + "\", the bundle has no such clip\n";
    }
    // The walk met the titles and the sounds they name.
    EXPECT_GT(titles, 20u);
    EXPECT_GT(named, 80u);
    EXPECT_TRUE(problems.empty()) << problems;
}

}  // namespace
}  // namespace shippedsounds
