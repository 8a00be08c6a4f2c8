#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/BuildPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace slottest {

// Some objects of a title's shipped scene file, made as the scene makes them, with the assets of
// the title's bundle (built from content/bundles/<bundle>/). Each part is a child of one of the
// file's top objects, named by its path ("FreeRound1/ScrollBar"); the top objects come as bare
// holders, so references between the parts resolve and none of the scene's states run. A part
// named by a top object alone ("Grand") comes whole, with its own components.
class ShippedSceneParts {
public:
    ShippedSceneParts(const std::string& bundle, const std::string& file, const std::vector<std::string>& parts) {
        const std::filesystem::path folder = engine::BuildPaths::Content() / "bundles" / bundle;
        bundle_ = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(folder).Build(), bundle);
        std::ifstream in(folder / file);
        nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded()) {
            ADD_FAILURE() << file << " does not read";
            return;
        }
        nlohmann::json tops = nlohmann::json::array();
        for (nlohmann::json& top : scene["objects"]) {
            if (std::find(parts.begin(), parts.end(), top["name"].get<std::string>()) != parts.end()) {
                tops.push_back(top);
                continue;
            }
            nlohmann::json kept = nlohmann::json::array();
            for (nlohmann::json& child : top.value("children", nlohmann::json::array()))
                if (std::find(parts.begin(), parts.end(),
                              top["name"].get<std::string>() + "/" + child["name"].get<std::string>()) != parts.end())
                    kept.push_back(child);
            if (kept.empty()) continue;
            tops.push_back({{"name", top["name"]}, {"children", kept}});
        }
        made_ = engine::SceneFile::ParseScene(nlohmann::json{{"objects", tops}}.dump(), file, bundle).Build();
    }
    ~ShippedSceneParts() {
        for (engine::GameObject* object : made_) engine::Object::DestroyImmediate(object);
        if (bundle_) bundle_->Unload(true);
    }
    ShippedSceneParts(const ShippedSceneParts&) = delete;
    ShippedSceneParts& operator=(const ShippedSceneParts&) = delete;

    // The object at `path` from a top object ("FreeRound1/ScrollBar/Mask"), or null.
    engine::GameObject* Find(const std::string& path) const {
        const size_t slash = path.find('/');
        for (engine::GameObject* top : made_) {
            if (top->name() != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return top;
            engine::Transform* found = top->transform()->Find(path.substr(slash + 1));
            return found ? found->gameObject() : nullptr;
        }
        return nullptr;
    }
    // A copy of the bundle's prefab `name`, made with its assets.
    engine::GameObject* Place(const std::string& name, engine::Transform* parent = nullptr) {
        const std::shared_ptr<engine::GameObject> prefab = bundle_->LoadAsset<engine::GameObject>(name);
        if (!prefab) {
            ADD_FAILURE() << "no prefab " << name;
            return nullptr;
        }
        engine::GameObject* placed = engine::Object::Instantiate(*prefab, parent);
        if (!parent) made_.push_back(placed);
        return placed;
    }
    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* object = Find(path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return component;
    }

private:
    std::shared_ptr<engine::AssetBundle> bundle_;
    std::vector<engine::GameObject*> made_;
};

}  // namespace slottest
