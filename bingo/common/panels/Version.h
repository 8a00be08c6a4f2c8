#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/object/Behaviour.h"

#include <memory>
#include <string>

namespace Korvane::Bingo::Common {

// Shows the build's version text on its object's label, then removes itself.
class Version : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> version;

    Version() = default;
    Version(const Version& other) = default;

protected:
    void Start() override;
};

}  // namespace Korvane::Bingo::Common
