#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/reels/ReelView.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace ReelFixture {

// Symbol settings for ids 0 .. count - 1, each with a sprite named "S<id>".
inline std::shared_ptr<Korvane::Slot::SymbolSettingCollection> SymbolSettings(int32_t count) {
    auto settings = std::make_shared<Korvane::Slot::SymbolSettingCollection>();
    for (int32_t id = 0; id < count; ++id) {
        Korvane::Slot::SymbolSetting setting;
        setting.foreground = std::make_shared<engine::Sprite>("S" + std::to_string(id), nullptr, engine::Rect{});
        settings->symbolSettings.push_back(setting);
    }
    return settings;
}

// An animator controller with states of these names and lengths in seconds.
inline std::shared_ptr<engine::AnimatorController> StatesOf(
    std::initializer_list<std::pair<const char*, float>> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (auto [name, length] : states) {
        engine::AnimatorStateData state;
        state.name = name;
        state.nameHash = engine::Animator::StringToHash(name);
        state.fullPathHash = engine::Animator::StringToHash(std::string("Base Layer.") + name);
        state.length = length;
        controller->states.push_back(state);
    }
    return controller;
}

// A reel set of `columns` x `rows` (an independent-cell set: C x R entries of one row each, its
// layout set by `configure`) under "Reels" (cells "Reels/Reel<c>/Root/Cell<k>", one cell
// height apart), built inactive; `configure` runs before it is activated, which injects it and
// registers it with its mediator.
template <class View = Korvane::Slot::ReelView, class Reel = Korvane::Slot::SingleReelView,
          class Symbol = Korvane::Slot::SymbolView, class Configure>
View* BuildReelSet(int32_t columns, int32_t rows,
                   const std::shared_ptr<Korvane::Slot::SymbolSettingCollection>& settings, Configure configure) {
    engine::GameObject* root = engine::GameObject::Create("Reels");
    root->SetActive(false);
    auto* reels = root->AddComponent<View>();
    for (int32_t c = 0; c < columns; ++c) {
        engine::GameObject* column = engine::GameObject::Create("Reel" + std::to_string(c));
        column->transform()->SetParent(root->transform());
        auto* reel = column->AddComponent<Reel>();
        reel->index = c;
        reel->symbolCount = rows;
        engine::GameObject* rolling = engine::GameObject::Create("Root");
        rolling->transform()->SetParent(column->transform());
        reel->rollingRoot = rolling->transform();
        for (int32_t k = 0; k < rows + 2; ++k) {
            engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(k));
            cell->transform()->SetParent(rolling->transform());
            cell->transform()->SetLocalPosition(engine::Vector3(0, 1.84f * static_cast<float>(1 - k), 0));
            auto* sprite = cell->AddComponent<engine::SpriteRenderer>();
            sprite->SetSortingOrder(k);
            cell->AddComponent<engine::Animator>();
            auto* view = cell->AddComponent<Symbol>();
            view->foreground = sprite;
            reel->symbols.emplace_back(view);
        }
        reels->singleReelViews.emplace_back(reel);
    }
    reels->reelLayout = engine::Vector2(static_cast<float>(columns), static_cast<float>(rows));
    reels->reelSetting = std::make_shared<Korvane::Slot::ReelSetting>();
    reels->symbolSettingCollection = settings;
    configure(*reels);
    root->SetActive(true);
    return reels;
}

}  // namespace ReelFixture
