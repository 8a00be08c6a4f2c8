/*
 * Compares the target's sprite with the last one seen in each LateUpdate and, on a change, writes
 * texture size and sprite rectangle into the target's material. Both setters share one template;
 * the SpriteOf and MaterialOf overloads cover the differences between the two targets.
 */
#include "ui/effects/PuzzleShaderSetter.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

using namespace engine;

ENGINE_TYPE(ImagePuzzleShaderSetter, "ImagePuzzleShaderSetter") { type.Base<Behaviour>(); }
ENGINE_TYPE(SpriteRendererPuzzleShaderSetter, "SpriteRendererPuzzleShaderSetter") { type.Base<Behaviour>(); }

namespace {

std::shared_ptr<Sprite> SpriteOf(const Image& image) { return image.sprite(); }
std::shared_ptr<Sprite> SpriteOf(const SpriteRenderer& renderer) { return renderer.sprite(); }
// The UI variant writes the image's material, the sprite variant the renderer's shared one.
std::shared_ptr<Material> MaterialOf(Image& image) { return image.material(); }
std::shared_ptr<Material> MaterialOf(SpriteRenderer& renderer) { return renderer.sharedMaterial(); }

}  // namespace

template <class T>
void PuzzleShaderSetter<T>::LateUpdate() {
    T* target = target_.Get();
    if (!target) {
        target_ = GetComponent<T>();
        if (T* found = target_.Get()) tempSprite = SpriteOf(*found);
        return;
    }
    std::shared_ptr<Sprite> sprite = SpriteOf(*target);
    // An empty sprite leaves the last values in place. written_ lets the first sprite through
    // although tempSprite already equals it from the update that found the target.
    if (!sprite || (sprite == tempSprite && written_)) return;
    written_ = true;
    tempSprite = sprite;
    textureHeigh = sprite->texture ? sprite->texture->height() : 0;
    textureWidth = sprite->texture ? sprite->texture->width() : 0;
    const Rect r = sprite->rect;
    // Stored as min x, max x, min y, max y: a rect at (10, 20), 30 wide and 40 high, gives {10,
    // 40, 20, 60}.
    border = {r.x, r.x + r.width, r.y, r.y + r.height};
    if (std::shared_ptr<Material> material = MaterialOf(*target)) {
        material->SetInt("_TOTALHEIGH", textureHeigh);
        material->SetInt("_TOTALWIDTH", textureWidth);
        material->SetVector("_Border", border);
    }
}

// The template's body is visible in this file alone, so both uses are instantiated here for other
// files to link against.
template class PuzzleShaderSetter<Image>;
template class PuzzleShaderSetter<SpriteRenderer>;
