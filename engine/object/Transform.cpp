/*
 * Keeps the object tree and works out world placement from local values. No world value is cached:
 * position, angles and scale are computed up the parent chain at each read, so a moved ancestor
 * shows at once in everything below it. A link is held on both sides, as parent_ in the child and
 * as an entry in the parent's children_, and code that changes one side must change the other. An
 * object without a parent stands in its scene's root list instead, so reparenting to or from the
 * top level goes through Lifecycle.
 */
#include "engine/object/Transform.h"

#include "engine/assets/StrictContent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero divisor gives 0 instead of infinity or NaN. Undoing a scale of (2, 0, 1) on (4, 3, 5)
// therefore gives (2, 0, 5).
float SafeDivide(float a, float b) { return b == 0 ? 0.0f : a / b; }
Vector3 Unscale(const Vector3& a, const Vector3& b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
Vector3 RotateZ(float degrees, const Vector3& v) {
    // Returning early keeps unrotated vectors exact, without rounding through sine and cosine.
    if (degrees == 0) return v;
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The path of names from the object's root, for a lookup's note.
std::string PathOf(const Transform& at) {
    std::string path = at.gameObject()->name();
    for (const Transform* up = at.parent(); up; up = up->parent()) path = up->gameObject()->name() + "/" + path;
    return path;
}

// Takes one name per round and follows the first child, in sibling order, that bears it. There is
// no backtracking: with two children "a", the path "a/b" looks for "b" under the first one alone.
// An empty path gives the starting transform itself.
Transform* FindPath(const Transform& from, std::string_view path) {
    const Transform* at = &from;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // Without a slash the rest becomes empty and ends the loop after this name. A trailing
        // slash does the same, so "a/" finds "a".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (int32_t i = 0; i < at->childCount() && !next; ++i)
            if (at->GetChild(i)->gameObject()->name() == name) next = at->GetChild(i);
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace

// parent_ and children_ keep their defaults: a copied list would name children whose parent_ is
// still the original.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localEulerAngles_(other.localEulerAngles_),
      localScale_(other.localScale_) {}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* owner = gameObject();
    if (!owner || parent == parent_) return;
    if (owner->destroying_ || (parent && parent->gameObject()->destroying_)) {
        Log::Error("Transform",
                   "cannot change the parent of '" + owner->name() + "' while it or its new parent is being destroyed");
        return;
    }
    // IsChildOf counts the transform itself, so this also refuses parent == this. A cycle would
    // keep root() and the other upward walks from ending.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Transform", "cannot make '" + owner->name() + "' a child of itself or of its descendant");
        return;
    }
    // World values must be read before the links change, because the getters go through the
    // current parents.
    const Vector3 worldPosition = position();
    const Vector3 worldAngles = eulerAngles();
    const Vector3 worldScale = lossyScale();
    // Taken from the old tree's root, so an object that becomes a root stays in the scene of the
    // tree it leaves.
    const int32_t scene = root()->gameObject()->sceneHandle_;
    OnBeforeParentChange();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        Lifecycle::RemoveFromScene(*owner);
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        Lifecycle::AddToScene(*owner, scene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetEulerAngles(worldAngles);
        // Dividing by the new parent's world scale keeps the size: world scale 2 under a parent of
        // scale 4 becomes local 0.5. On an axis where the parent's scale is 0, the local scale
        // becomes 0.
        localScale_ = parent_ ? Unscale(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Called once the links and local values are set, so an override sees the new parent.
    OnAfterParentChange(worldPositionStays);
    Lifecycle::Refresh(*owner);
}

Transform* Transform::root() const {
    const Transform* at = this;
    while (at->parent_) at = at->parent_;
    return const_cast<Transform*>(at);
}

// True for the transform itself as well; false for a null ancestor.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at; at = at->parent_)
        if (at == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<size_t>(index)];
}

namespace {

// An item that is not in the list gives 0, the same as the first place.
template <class T>
int32_t IndexIn(const std::vector<T*>& list, const T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? 0 : static_cast<int32_t>(found - list.begin());
}

// The index counts places after the item is taken out, so it is where the item ends up: moving A
// to 2 in A B C D gives B C A D. A negative index means first, one past the end means last.
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int32_t index) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return;
    list.erase(found);
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}

}  // namespace

int32_t Transform::GetSiblingIndex() const {
    if (parent_) return IndexIn(parent_->children_, this);
    const GameObject* owner = gameObject();
    if (const detail::SceneData* scene = owner ? detail::FindScene(owner->sceneHandle_) : nullptr)
        return IndexIn<GameObject>(scene->roots, owner);
    return 0;
}

void Transform::SetSiblingIndex(int32_t index) {
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (GameObject* owner = gameObject()) {
        if (detail::SceneData* scene = detail::FindScene(owner->sceneHandle_)) MoveTo(scene->roots, owner, index);
    }
}

Transform* Transform::Find(std::string_view path) const {
    Transform* found = FindPath(*this, path);
    // Reports the lookup, found or not, with the full path from the root and the address of the
    // code that called Find; the result is not changed by it.
    if (StrictContent::On())
        StrictContent::Lookup("object", PathOf(*this) + "/" + std::string(path), found, __builtin_return_address(0));
    return found;
}

void Transform::DetachChildren() {
    // Iterates over a copy, since SetParent removes each child from children_ during the loop.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Order matters: scale, then rotate, then move. With position (1, 0, 0), z angle 90 and scale
    // 2, the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (1, 2, 0).
    Vector3 local = localPosition_ + RotateZ(localEulerAngles_.z, Scale(localScale_, point));
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Undoes TransformPoint from the outermost parent inward, and at each level in reverse:
    // position, rotation, scale.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return Unscale(RotateZ(-localEulerAngles_.z, inParent - localPosition_), localScale_);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Vector3 Transform::eulerAngles() const {
    // Plain sums without wrapping: a parent at 350 and a local 20 give 370.
    return parent_ ? parent_->eulerAngles() + localEulerAngles_ : localEulerAngles_;
}

void Transform::SetEulerAngles(const Vector3& angles) {
    localEulerAngles_ = parent_ ? angles - parent_->eulerAngles() : angles;
}

Vector3 Transform::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

// Local values are not taken over, just the links. Replacing the entry in place keeps the sibling
// order. A root needs no change in the scene's list, which holds GameObjects and not transforms.
void Transform::TakePlaceOf(Transform& old) {
    parent_ = old.parent_;
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    children_ = std::move(old.children_);
    old.children_.clear();
    for (Transform* child : children_) child->parent_ = this;
    old.parent_ = nullptr;
    OnAfterParentChange(false);
}

}  // namespace engine
