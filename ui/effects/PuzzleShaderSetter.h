#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"

#include <memory>

// Tells a puzzle shader where the target's sprite sits in its texture ("_Border", "_TOTALWIDTH",
// "_TOTALHEIGH"), whenever the sprite changes. T is the sibling target: an image or a sprite renderer.
template <class T>
class PuzzleShaderSetter : public engine::Behaviour {
public:
    engine::Vector4 border;
    int32_t textureHeigh = 0;
    int32_t textureWidth = 0;

    PuzzleShaderSetter() = default;
    PuzzleShaderSetter(const PuzzleShaderSetter& other) : Behaviour(other) {}

protected:
    void LateUpdate() override;

private:
    engine::Ref<T> target_;
    std::shared_ptr<engine::Sprite> tempSprite;
    bool written_ = false;  // the first sprite seen is written once too
};

class ImagePuzzleShaderSetter : public PuzzleShaderSetter<engine::Image> {};
class SpriteRendererPuzzleShaderSetter : public PuzzleShaderSetter<engine::SpriteRenderer> {};
