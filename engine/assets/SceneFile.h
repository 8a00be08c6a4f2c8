#pragma once

// Scene and prefab files. A scene file lists its root objects, a prefab file has one root:
//
//   {"objects": [ <object>, ... ]}          a scene
//   {"root": <object>}                      a prefab
//
// An object:
//
//   {"name": "Panel", "active": true, "tag": "Untagged", "layer": 5,
//    "transform": {"localPosition": [0, 120, 0], "localEulerAngles": [0, 0, 90], "localScale": [1, 1, 1]},
//    "components": [
//      {"type": "engine.RectTransform", "fields": {"sizeDelta": [300, 80]}},
//      {"type": "engine.Image", "enabled": true,
//       "fields": {"color": "#FFCC00FF", "sprite": {"asset": "lobby:icons/coin"}}},
//      {"type": "Game.Spinner",
//       "fields": {"speed": 2.5, "mode": "PingPong", "steps": [1, 2, 3],
//                  "target": {"ref": "Panel/Label"},
//                  "label": {"ref": "Panel/Label", "component": "engine.Text"}}}],
//    "children": [ <object>, ... ]}
//
// An object can instead be a prefab of a loaded bundle or of the built-in resources, placed as if its
// objects were written there:
//
//   {"prefab": "CardModule", "name": "Cards", "active": false, "transform": {...}}
//
// "prefab" names the asset ("bundle:name", or a name of the file's own bundle) or a prefab of the
// built-in resources ({"resource": "prefabs/Bars/Bar"}); the other keys are
// optional and replace the prefab root's values. References inside the prefab start at its root
// and stay inside the instance; the file's own references reach into it by the instance's path.
//
// Only "name" is required; "active" defaults to true, "tag" to "Untagged", "layer" to 0, and
// the transform to the identity. A component is created by its registered full name and its
// fields are set by their registered names, in the order the class declares them; a Transform
// subclass entry (engine.RectTransform) takes the place of the object's transform, and the
// "transform" values apply to it before its own fields. Field values follow the field's C++ type (see
// ValueConverters): numbers, strings, booleans, [x, y, z] vectors, colours as [r, g, b, a] or
// "#RRGGBBAA", enums by name or number, arrays for std::vector fields, objects of fields for
// classes registered with ValueConverters::RegisterRecord, and
//   {"ref": "Top/Child/Leaf"}                      Ref<GameObject> or Ref<Transform>
//   {"ref": "Top/Child", "component": "engine.Image"}  Ref<Component class>
//   {"asset": "bundle:name"}, {"resource": "path"}    std::shared_ptr<asset type>; also a prefab
//                                                     asset for a Ref<GameObject> field
// A reference path starts at a top object of the file (a scene's root, the prefab's root) and
// names children down from it; where siblings share a name the first is meant. An asset without
// a bundle name comes from the file's own bundle.
//
// A file is read and checked whole before any object is made: every type, field, value,
// reference and asset. Anything wrong throws SceneFileError "<file>: <place>: <reason>"
// ("lobby:panel.prefab: root.children[2].components[1].fields.speed: expected a number") and
// nothing is created. While the objects are made their hooks wait; Awake and OnEnable run once
// every object of the file and every reference is in place.

#include "engine/assets/ValueConverters.h"
#include "engine/object/SceneManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A scene or prefab file read and checked, ready to make its objects (any number of times).
class SceneFile {
public:
    // `homeBundle` is the bundle the file came from, for asset references without a bundle name.
    static SceneFile ParseScene(std::string_view text, std::string fileName, std::string homeBundle = {});
    static SceneFile ParsePrefab(std::string_view text, std::string fileName, std::string homeBundle = {});

    // The top objects go to the scene being built, else the active scene. Returns them.
    std::vector<GameObject*> Build() const;
    // The prefab's root as a template: outside every scene and never active in the hierarchy.
    GameObject* BuildTemplate() const;

    const std::string& fileName() const;
    size_t objectCount() const;

    struct Plan;

private:
    explicit SceneFile(std::shared_ptr<const Plan> plan) : plan_(std::move(plan)) {}
    std::vector<GameObject*> Make(bool asTemplate) const;

    std::shared_ptr<const Plan> plan_;
};

class PrefabFile {
public:
    // The prefab's template (see SceneFile::BuildTemplate), destroyed when the last holder lets go.
    // Instantiate copies it. Throws SceneFileError.
    static std::shared_ptr<GameObject> Load(std::string_view text, std::string fileName, std::string homeBundle = {});
};

// Scenes from files, by name: a scene path of a loaded bundle (the newest bundle that has it),
// else the built-in resource "scenes/<name>.scene.json". SceneManager asks it after its builders.
class SceneFileSource : public ISceneSource {
public:
    bool HasScene(std::string_view name) const override;
    void BuildScene(std::string_view name, Scene& scene) override;
    std::function<void(Scene&)> PrepareScene(std::string_view name) override;
    struct Text {
        std::string text;
        std::string fileName;    // for messages: "bundle:assets/scenes/lobby.unity"
        std::string homeBundle;  // empty for a built-in resource
    };
    // The scene's file; nullopt when no loaded bundle and no resource has it.
    static std::optional<Text> Read(std::string_view name);
};

}  // namespace engine
