/*
 * Gives UI elements null-tolerant operations on their controls, and routes picture loading through
 * one installed function. That loader is shared by all instances; until it is set, texture
 * requests do nothing.
 */
#include "ui/BaseUI.h"

#include "core/extensions/ImageExtension.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(BaseUI, "BaseUI") { type.Base<engine::Behaviour>(); }

namespace {

// A function-local static is built on first use, so the loader can be installed even while other
// files' globals are still being initialised.
BaseUI::TextureLoader& Loader() {
    static BaseUI::TextureLoader loader;
    return loader;
}

}  // namespace

void BaseUI::SetTextureLoader(TextureLoader loader) { Loader() = std::move(loader); }

void BaseUI::SetImageSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, bool isNativeSize) {
    if (image) ImageExtension::ExSetSprite(image, sprite, isNativeSize);
}

// Also activates the text's object, even for an empty string, so it undoes an earlier ClearObj.
void BaseUI::SetTextContent(engine::Text* text, const std::string& content) {
    if (!text) return;
    text->SetText(content);
    text->gameObject()->SetActive(true);
}

void BaseUI::SetTextColor(engine::Text* text, engine::Color color) {
    if (text) text->SetColor(color);
}

void BaseUI::ShowObj(engine::Graphic* obj) {
    if (obj) obj->gameObject()->SetActive(true);
}

void BaseUI::ClearObj(engine::Graphic* obj) {
    if (obj) obj->gameObject()->SetActive(false);
}

void BaseUI::SetTexture(engine::RawImage* image, const std::string& url, int32_t ver) {
    if (image && Loader()) Loader()(image, url, ver);
}

// Takes the url by value so the coroutine's frame owns it. It finishes once the loader has been
// called and does not wait for the picture.
engine::Coroutine BaseUI::RequestTexture(engine::RawImage* image, std::string url, int32_t ver) {
    SetTexture(image, url, ver);
    co_return;
}

void BaseUI::ClearTexture(engine::RawImage* image) {
    if (!image) return;
    image->SetTexture(nullptr);
    image->SetEnabled(false);
}

void BaseUI::ClearImage(engine::Image* image) {
    if (!image) return;
    image->SetSprite(nullptr);
    image->SetEnabled(false);
}
