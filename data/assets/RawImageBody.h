#pragma once

#include "data/assets/IImageBody.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Component.h"

#include <string>

// ImageBody for raw images: the texture `textureName` of the bundle at `url`.
class RawImageBody : public engine::Behaviour, public IImageBody {
public:
    std::string url;
    std::string textureName;

    void SetImage() override;
    bool hasSetImage() const { return _hasSetImage; }

    RawImageBody() = default;
    RawImageBody(const RawImageBody& other)
        : Behaviour(other), IImageBody(other), url(other.url), textureName(other.textureName) {}

protected:
    void Awake() override { SetImage(); }
    void Start() override;

private:
    engine::Coroutine StartRoutine();
    bool _hasSetImage = false;
};
