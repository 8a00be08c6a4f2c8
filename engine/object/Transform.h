#pragma once

#include "engine/object/Component.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Place in the scene tree and local position, rotation and scale. Rotation is kept as Euler angles
// in degrees; world positions apply the rotation around z only (the 2-D case), while all three
// angles are stored and summed down the tree.
class Transform : public Component {
public:
    Transform() = default;
    // A copy has the same local values and no place in any tree.
    Transform(const Transform& other);

    Transform* parent() const { return parent_; }
    // Refused (logged) when `parent` is this transform or below it, or is being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    // Throws std::out_of_range outside 0 .. childCount() - 1.
    Transform* GetChild(int32_t index) const;
    // Among the parent's children, or among the scene's root objects for a root.
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    // A child by name, or a descendant by a path of names separated by '/'; inactive ones too.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Vector3 localEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(const Vector3& angles) { localEulerAngles_ = angles; }
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& angles);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;

protected:
    // Around a change of parent (SetParent, or taking the place of a replaced transform), for
    // transforms whose local values depend on their parent (UI rectangles).
    virtual void OnBeforeParentChange() {}
    virtual void OnAfterParentChange(bool worldPositionStays) { (void)worldPositionStays; }

private:
    friend class GameObject;
    friend struct Lifecycle;

    // Takes over another transform's place in the tree (a subclass replacing the plain one).
    void TakePlaceOf(Transform& old);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Vector3 localEulerAngles_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
