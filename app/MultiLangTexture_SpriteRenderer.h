#pragma once

#include "app/MultiLangTexture.h"
#include "engine/render/SpriteRenderer.h"

namespace Pellarine::Lobby {

class MultiLangTexture_SpriteRenderer : public MultiLangTexture<engine::SpriteRenderer> {
public:
    void OnLanguageChange(const Common::Event::EventParam& obj) override;

protected:
    // Shown once more when it first runs, after every object of its scene is in place.
    void Start() override { OnLanguageChange(nullptr); }
};

}  // namespace Pellarine::Lobby
