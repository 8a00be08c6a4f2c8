#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Korvane::Bingo::Client {

// Cycles its renderer through a list of materials; the events of its "SymbolAnimation" clip call
// Next at the clip's rate.
class SymbolAnimationMaterial : public engine::Behaviour {
public:
    float fps = 24;
    std::vector<std::shared_ptr<engine::Material>> materials;

    void Next();
    int32_t index() const { return index_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t index_ = 0;
};

}  // namespace Korvane::Bingo::Client
