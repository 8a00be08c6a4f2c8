/*
 * Switches the bar between its starting position and a fixed offset from it; Start must record
 * that position before either is used.
 */
#include "ui/core/UITopController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(UITopController, "UITopController") { type.Base<Behaviour>(); }

void UITopController::Start() { m_OriPosition = transform()->position(); }

void UITopController::ResetPosition() { transform()->SetPosition(m_OriPosition); }

// Values other than 0 and 1 leave the bar where it is.
void UITopController::SetScene(int32_t iScene) {
    if (iScene == 0) {
        ResetPosition();
    } else if (iScene == 1) {
        ResetPosition();
        transform()->SetPosition(SecondScenePosition());
    }
}

// The bar has no rotation of its own, so its axes are the world's.
Vector3 UITopController::SecondScenePosition() const { return m_OriPosition + Vector3(1600, 250, 0); }
