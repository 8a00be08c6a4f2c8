/*
 * Adjusts the camera once, on Awake, by comparing the design width with the width visible when the
 * design height fills the screen. A screen that is wide enough leaves the size alone.
 */
#include "ui/core/AutoRectifyScreen.h"

#include "core/DebugEx.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

using namespace engine;

ENGINE_TYPE(AutoRectifyScreen, "AutoRectifyScreen") {
    type.Base<Behaviour>()
        .Field("GameWidth", &AutoRectifyScreen::GameWidth)
        .Field("GameHeight", &AutoRectifyScreen::GameHeight);
}

void AutoRectifyScreen::Awake() {
    // Written as a negated test so that a NaN is turned away along with zero and negative sizes.
    if (!(GameWidth > 0 && GameHeight > 0)) return;
    Camera* camera = GetComponent<Camera>();
    if (!camera || camera->pixelHeight() <= 0) return;
    const float scale = GameHeight / static_cast<float>(camera->pixelHeight());
    const float width = scale * static_cast<float>(camera->pixelWidth());
    DebugEx::Log("orthographicSize ", camera->orthographicSize);
    DebugEx::Log("屏幕寬 ", camera->pixelWidth());
    DebugEx::Log("屏幕高 ", camera->pixelHeight());
    DebugEx::Log("屏幕縮放比例(以高為準) ", scale);
    DebugEx::Log("寬度範圍 ", width);
    if (width >= GameWidth) return;
    DebugEx::LogWarning("圖會被咖到!!調適開始~~");
    // For a 720 x 1280 design on 1080 x 2400 pixels, scale is 0.533 and width 576, so the size
    // grows by 720 / 576 = 1.25.
    camera->orthographicSize *= GameWidth / width;
}
