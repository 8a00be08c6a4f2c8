#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/BuildPaths.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace slottest {

// The state machines of a title's scene file, made from the file's own command lists as a scene
// load makes them. Their objects stay inactive, so no state runs; the caller sets the commands up.
class SceneStateMachines {
public:
    // `file` below content/bundles/, e.g. "200002/OmbrettuBase.scene.json".
    // The title's bundle is loaded beside them, for the assets the commands name.
    explicit SceneStateMachines(const std::string& file) {
        const std::string bundle = file.substr(0, file.find('/'));
        const std::filesystem::path folder = engine::BuildPaths::Content() / "bundles" / bundle;
        if (bundle != file && std::filesystem::is_directory(folder))
            bundle_ = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(folder).Build(), bundle);
        std::ifstream in(engine::BuildPaths::Content().string() + "/bundles/" + file);
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded()) {
            ADD_FAILURE() << file << " does not read";
            return;
        }
        nlohmann::json objects = nlohmann::json::array();
        Collect(scene.value("objects", nlohmann::json::array()), objects);
        const nlohmann::json text = {{"objects", objects}};
        for (engine::GameObject* made :
             engine::SceneFile::ParseScene(text.dump(), file, bundle_ ? bundle : "").Build()) {
            made_.push_back(made);
            machines_.push_back(made->GetComponent<Korvane::Slot::GameStateController>());
        }
    }
    ~SceneStateMachines() {
        for (engine::GameObject* object : made_) engine::Object::DestroyImmediate(object);
        if (bundle_) bundle_->Unload(true);
    }
    SceneStateMachines(const SceneStateMachines&) = delete;
    SceneStateMachines& operator=(const SceneStateMachines&) = delete;

    size_t count() const { return machines_.size(); }
    // The commands of `state` in the file's machine number `machine` (file order).
    std::vector<std::shared_ptr<Korvane::ICommand>> Commands(Korvane::Slot::GameState state, size_t machine = 0) const {
        if (machine >= machines_.size() || !machines_[machine]->settingsCollection) return {};
        Korvane::Slot::StateSetting* setting = machines_[machine]->settingsCollection->Find(state);
        return setting ? setting->commands : std::vector<std::shared_ptr<Korvane::ICommand>>{};
    }
    // The first command of `state` that is a T, or none.
    template <class T>
    std::shared_ptr<T> Find(Korvane::Slot::GameState state, size_t machine = 0) const {
        for (const auto& command : Commands(state, machine))
            if (auto found = std::dynamic_pointer_cast<T>(command)) return found;
        return nullptr;
    }

private:
    // Each state machine of the file on an inactive object of its own.
    static void Collect(const nlohmann::json& objects, nlohmann::json& machines) {
        for (const nlohmann::json& object : objects) {
            for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "Korvane.Slot.GameStateController")
                    machines.push_back(nlohmann::json{{"name", object.value("name", "Machine")},
                                                      {"active", false},
                                                      {"components", nlohmann::json::array({component})}});
            Collect(object.value("children", nlohmann::json::array()), machines);
        }
    }

    std::shared_ptr<engine::AssetBundle> bundle_;
    std::vector<engine::GameObject*> made_;
    std::vector<engine::Ref<Korvane::Slot::GameStateController>> machines_;
};

}  // namespace slottest
