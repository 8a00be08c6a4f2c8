#pragma once

#include "app/MultiLangTexture.h"
#include "engine/ui/Image.h"

namespace Pellarine::Lobby {

class MultiLangTexture_Image : public MultiLangTexture<engine::Image> {
public:
    void OnLanguageChange(const Common::Event::EventParam& obj) override;

protected:
    // Shown once more when it first runs, after every object of its scene is in place.
    void Start() override { OnLanguageChange(nullptr); }
};

}  // namespace Pellarine::Lobby
