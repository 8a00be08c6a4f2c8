#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "slot/framework/win/WinLineView.h"

#include <memory>
#include <string>
#include <type_traits>

namespace WinLayerFixture {

// A win cell template: the foreground sprite with its animator, a background child and a credit
// label child.
inline Korvane::Slot::WinSymbolView* WinCellTemplate() {
    engine::GameObject* cell = engine::GameObject::CreateTemplate("WinCell");
    auto* symbol = cell->AddComponent<Korvane::Slot::WinSymbolView>();
    symbol->foreground = cell->AddComponent<engine::SpriteRenderer>();
    cell->AddComponent<engine::Animator>();
    engine::GameObject* bg = engine::GameObject::Create("Bg");
    bg->transform()->SetParent(cell->transform(), false);
    symbol->background = bg->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* credit = engine::GameObject::Create("Credit");
    credit->transform()->SetParent(cell->transform(), false);
    symbol->winCreditTxt = credit->AddComponent<engine::TextMesh>();
    return symbol;
}

// A line group template: per pay line a line renderer (colour i / 10 in red), then per pay line
// a badge with its digit, in line order, and a sprite mask with its mask part.
inline Korvane::Slot::WinLineGroup* LineGroupTemplate(int32_t payLines) {
    engine::GameObject* group = engine::GameObject::CreateTemplate("Lines");
    auto* lineGroup = group->AddComponent<Korvane::Slot::WinLineGroup>();
    for (int32_t i = 0; i < payLines; ++i) {
        engine::GameObject* line = engine::GameObject::Create("Line" + std::to_string(i));
        line->transform()->SetParent(group->transform(), false);
        line->AddComponent<engine::LineRenderer>();
        lineGroup->lineColors.push_back(engine::Color(0.1f * static_cast<float>(i % 10), 0.5f, 1, 0.2f));
    }
    for (int32_t i = 0; i < payLines; ++i) {
        engine::GameObject* badge = engine::GameObject::Create("Badge" + std::to_string(i));
        badge->transform()->SetParent(group->transform(), false);
        badge->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* digit = engine::GameObject::Create("Digit");
        digit->transform()->SetParent(badge->transform(), false);
        digit->AddComponent<engine::MeshRenderer>();
    }
    engine::GameObject* mask = engine::GameObject::Create("Mask");
    mask->transform()->SetParent(group->transform(), false);
    mask->AddComponent<engine::SpriteMask>();
    lineGroup->lineMaskPrefab = engine::GameObject::CreateTemplate("MaskPart")->AddComponent<SpriteMaskingPart>();
    return lineGroup;
}

// A win layer of `View` under "WinView" with a scatter mask; a pay-line layer also gets its frame
// and line group templates. Enabling it registers it with its mediator, so it builds its cells
// when the reels next report theirs.
template <class View>
View* BuildWinLayer(const std::shared_ptr<Korvane::Slot::SymbolSettingCollection>& settings, int32_t payLines = 25) {
    engine::GameObject* root = engine::GameObject::Create("WinView");
    root->SetActive(false);
    View* view = root->template AddComponent<View>();
    view->symbolSettingCollection = settings;
    view->winSymbolPrefab = WinCellTemplate();
    engine::GameObject* mask = engine::GameObject::Create("ScatterMask");
    mask->transform()->SetParent(root->transform(), false);
    mask->SetActive(false);
    view->scatterMask = mask;
    if constexpr (std::is_base_of_v<Korvane::Slot::WinLineView, View>) {
        engine::GameObject* frame = engine::GameObject::CreateTemplate("Frame");
        frame->AddComponent<engine::SpriteRenderer>();
        view->winFramePrefab = frame->AddComponent<Korvane::Slot::WinFrame>();
        view->winLinePrefab = LineGroupTemplate(payLines);
    }
    root->SetActive(true);
    return view;
}

}  // namespace WinLayerFixture
