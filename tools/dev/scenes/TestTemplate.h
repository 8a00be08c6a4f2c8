#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

#include <memory>

// A page template: opened with a texture it shows, closed by removing itself.
class TestTemplate : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> rawImage;

    // Adds nothing: a caller waiting on it goes on in the same frame.
    static engine::Coroutine addObject(engine::GameObject* parent);
    void Init(const std::shared_ptr<engine::Texture2D>& texture);
    void OnClose();
};
