#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// The numbers may be stored in scene files or sent: do not renumber.
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(HideFlags flags, HideFlags flag) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// The base of everything the engine owns. Code outside the engine holds engine objects through
// Ref<T> (or a raw pointer for the length of a call), never owns them.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique for the run and never reused.
    int32_t GetInstanceID() const { return id_; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    // At the end of the frame, or at the end of the first frame at least `delay` seconds of scaled
    // time later. Destroying a GameObject destroys its children and components.
    static void Destroy(Object* object, float delay = 0);
    static void DestroyImmediate(Object* object);
    // Moves a root GameObject (or a component's root GameObject) to the scene that survives
    // single scene loads.
    static void DontDestroyOnLoad(Object* object);

    // A deep copy of the tree with its components: references inside the copy point into the copy,
    // references to anything outside stay. The copy goes under `parent`, or into the active scene.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    // Copies the component's GameObject and returns the copy's matching component.
    template <class T>
        requires(!std::is_same_v<T, GameObject>)
    static T* Instantiate(const T& component, Transform* parent = nullptr, bool instantiateInWorldSpace = false);

    // Over the loaded scenes in order (then the persistent scene), each tree depth first.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();
    explicit Object(std::string name);
    // A copy has the same name and a new identity.
    Object(const Object& other);

private:
    friend class RefBase;
    friend struct Lifecycle;
    friend class GameObject;

    void Register();
    void Unregister();

    std::string name_;
    int32_t id_ = 0;
    uint32_t slot_ = 0;
    bool registered_ = false;
    HideFlags hideFlags_ = HideFlags::None;
};

}  // namespace engine
