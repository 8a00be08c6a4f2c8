#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace engine

// The base of the lobby's UI elements: small control operations that do nothing when the control
// is missing.
class BaseUI : public engine::Behaviour {
public:
    BaseUI() = default;
    BaseUI(const BaseUI& other) = default;

    // Fills a raw image from a downloaded picture (url, version); the data layer installs it.
    using TextureLoader = std::function<void(engine::RawImage* image, const std::string& url, int32_t ver)>;
    static void SetTextureLoader(TextureLoader loader);

    void SetImageSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, bool isNativeSize = false);
    void SetTextContent(engine::Text* text, const std::string& content);
    void SetTextColor(engine::Text* text, engine::Color color);
    void ShowObj(engine::Graphic* obj);
    void ClearObj(engine::Graphic* obj);
    void SetTexture(engine::RawImage* image, const std::string& url, int32_t ver);
    engine::Coroutine RequestTexture(engine::RawImage* image, std::string url, int32_t ver);
    void ClearTexture(engine::RawImage* image);
    void ClearImage(engine::Image* image);
};
