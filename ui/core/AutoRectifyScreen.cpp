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
    if (!(GameWidth > 0 && GameHeight > 0)) return;
    Camera* camera = GetComponent<Camera>();
    if (!camera || camera->pixelHeight() <= 0) return;
    const float scale = GameHeight / static_cast<float>(camera->pixelHeight());
    const float width = scale * static_cast<float>(camera->pixelWidth());
    DebugEx::Log("orthographicSize ", camera->orthographicSize);
    DebugEx::Log("screen width ", camera->pixelWidth());
    DebugEx::Log("screen height ", camera->pixelHeight());
    DebugEx::Log("screen scale (by height) ", scale);
    DebugEx::Log("width range ", width);
    if (width >= GameWidth) return;
    DebugEx::LogWarning("the picture would be cut off!! adjusting~~");
    camera->orthographicSize *= GameWidth / width;
}
