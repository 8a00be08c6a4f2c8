#pragma once

#include "data/assets/IImageBody.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Component.h"

#include <string>

// Puts the sprite `spriteName` of the bundle at `url` into the image control of its object: at
// creation when the sprite is loaded already, else once the asset manager has it. A control that
// already shows a sprite, or a body without address or name, is never filled.
class ImageBody : public engine::Behaviour, public IImageBody {
public:
    std::string url;
    std::string spriteName;

    void SetImage() override;
    bool hasSetImage() const { return _hasSetImage; }

    ImageBody() = default;
    ImageBody(const ImageBody& other)
        : Behaviour(other), IImageBody(other), url(other.url), spriteName(other.spriteName) {}

protected:
    void Awake() override { SetImage(); }
    void Start() override;

private:
    engine::Coroutine StartRoutine();
    bool _hasSetImage = false;
};
