#pragma once

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "slot/framework/link/LinkCollectPointView.h"
#include "slot/framework/link/LinkCollectSymbolView.h"
#include "slot/framework/link/LinkLockSymbolView.h"

namespace LinkViewsFixture {

// A collect view of class View under `parent`, with its flying symbol and its total label; it
// flies at 20 units a second.
template <class View = Korvane::Slot::LinkCollectPointView>
View* BuildCollectView(engine::GameObject* parent) {
    engine::GameObject* collectCell = engine::GameObject::CreateTemplate("CollectCell");
    auto* flying = collectCell->AddComponent<Korvane::Slot::LinkCollectSymbolView>();
    flying->foreground = collectCell->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* collectHost = engine::GameObject::Create("Collect");
    collectHost->SetActive(false);
    collectHost->transform()->SetParent(parent->transform(), false);
    View* collect = collectHost->AddComponent<View>();
    collect->symbolPrefab = flying;
    collect->flySpeed = 20;
    engine::GameObject* total = engine::GameObject::Create("Total");
    total->transform()->SetParent(collectHost->transform(), false);
    collect->TMP_totalPoint = total->AddComponent<engine::Text>();
    collectHost->SetActive(true);
    return collect;
}

// A lock-cell template of class Cell with its picture and value label.
template <class Cell = Korvane::Slot::LinkLockSymbolView>
Cell* BuildLockCellTemplate() {
    engine::GameObject* lockCell = engine::GameObject::CreateTemplate("LockCell");
    auto* cell = lockCell->AddComponent<Cell>();
    cell->foreground = lockCell->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* label = engine::GameObject::Create("Value");
    label->transform()->SetParent(lockCell->transform(), false);
    cell->linkNum = label->AddComponent<engine::TextMesh>();
    return cell;
}

}  // namespace LinkViewsFixture
