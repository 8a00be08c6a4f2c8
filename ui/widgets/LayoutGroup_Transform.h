#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

// Lines up the active direct children of a plain object at a fixed spacing; the first child sits
// one spacing away from `offSet`.
class LayoutGroup_Transform : public engine::Behaviour {
public:
    enum class LayoutOption { Horizontal = 0, Vertical = 1 };

    LayoutOption option = LayoutOption::Horizontal;
    std::vector<engine::Ref<engine::Transform>> groupObjects;
    engine::Vector2 offSet;
    float spaceing = 0;

    LayoutGroup_Transform() = default;
    LayoutGroup_Transform(const LayoutGroup_Transform& other) = default;

    void GetChildren();
    void UpdateSorting();
    void ForceUpdate();

private:
    engine::Coroutine UpdateAtEndOfFrame();
};

// Places copies of a template at a fixed spacing along a line renderer's polyline (an authoring
// aid: it destroys at once, as editor tools do).
class LayoutGroup_Transform_Line : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetPrefab;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::Transform>> groupObjects;
    float spaceing = 0;

    LayoutGroup_Transform_Line() = default;
    LayoutGroup_Transform_Line(const LayoutGroup_Transform_Line& other) = default;

    void GenerateObject();
    void ClearObject();
    void GenerateObject_Space() { ClearObject(); }
    static engine::Vector3 LerpByDistance(engine::Vector3 A, engine::Vector3 B, float x);
};

// A rectangle's placement as four edge offsets.
struct AnchorPosition {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    AnchorPosition() = default;
    AnchorPosition(float left, float right, float top, float bottom)
        : Left(left), Right(right), Top(top), Bottom(bottom) {}
    std::string ToString() const;
};

class RectTransformExtension {
public:
    static void ExSetAnchorPosition(engine::RectTransform* trans, const AnchorPosition& pos);
    static AnchorPosition ExGetAnchorPosition(const engine::RectTransform* trans);
};

// Per-axis extremes of positions, rotations and scales, for the align and distribute tools.
class BasicExtents {
public:
    using List = std::vector<engine::Transform*>;
    static engine::Vector3 GetMaxMarkPosition(engine::Vector3 referencePosition, const List& transformList);
    static engine::Vector3 GetMinMarkPosition(engine::Vector3 referencePosition, const List& transformList);
    static engine::Vector3 GetMaxMarkRotation(const List& transformList);
    static engine::Vector3 GetMinMarkRotation(const List& transformList);
    static engine::Vector3 GetMaxMarkScale(const List& transformList);
    static engine::Vector3 GetMinMarkScale(const List& transformList);
};

class RendererExtents {
public:
    using List = std::vector<engine::Transform*>;
    static engine::Vector3 GetMinMarkPosition(engine::Vector3 referencePosition, const List& transformList);
    static engine::Vector3 GetMaxMarkPosition(engine::Vector3 referencePosition, const List& transformList);
    static engine::Bounds GetHierarchyBounds(engine::GameObject* activeGO);
};
