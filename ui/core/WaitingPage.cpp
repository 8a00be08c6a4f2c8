#include "ui/core/WaitingPage.h"

#include "core/DebugEx.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/NetFormat.h"

using namespace engine;

ENGINE_TYPE(WaitingPage, "WaitingPage") { type.Base<Behaviour>().Method("Show", &WaitingPage::Show).Method("Hide", &WaitingPage::Hide); }
ENGINE_TYPE(UGUI_ButtonEvent, "UGUI_ButtonEvent") { type.Base<Behaviour>(); }
ENGINE_TYPE(UGUI_EmptyRaycastTarget, "UGUI_EmptyRaycastTarget") { type.Base<MaskableGraphic>(); }
ENGINE_TYPE(UITopController, "UITopController") { type.Base<Behaviour>(); }
ENGINE_TYPE(FPS, "FPS") { type.Base<Behaviour>().Field("updateInterval", &FPS::updateInterval); }
ENGINE_TYPE(AutoRectifyScreen, "AutoRectifyScreen") {
    type.Base<Behaviour>().Field("GameWidth", &AutoRectifyScreen::GameWidth).Field("GameHeight", &AutoRectifyScreen::GameHeight);
}

void UITopController::Start() { m_OriPosition = transform()->position(); }

void UITopController::ResetPosition() { transform()->SetPosition(m_OriPosition); }

void UITopController::SetScene(int32_t iScene) {
    if (iScene == 0) {
        ResetPosition();
    } else if (iScene == 1) {
        ResetPosition();
        // The bar has no rotation of its own, so its axes are the world's.
        transform()->SetPosition(transform()->position() + Vector3(1600, 250, 0));
    }
}

void FPS::Start() {
    label = GetComponent<Text>();
    timeleft = updateInterval;
}

void FPS::Update() {
    const float dt = Time::deltaTime();
    timeleft -= dt;
    if (dt > 0) accum += Time::timeScale() / dt;
    ++frames;
    if (timeleft > 0) return;
    const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0;
    if (Text* text = label.Get()) {
        text->SetText(NetFormat::Format("{0:F2}", fps));
        text->SetColor(fps < 10 ? Color(1, 0, 0, 1) : fps < 20 ? Color(1, 0.92f, 0.016f, 1) : Color(0, 1, 0, 1));
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void AutoRectifyScreen::Awake() {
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
    camera->orthographicSize *= GameWidth / width;
}
