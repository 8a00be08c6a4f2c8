#pragma once

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/games/Ellowyn/ReplaceSymbolView.h"

namespace ellowyntest {

// A cascade cell on host, each of its layers a sprite on an object of its own under host.
inline Korvane::Slot::Ellowyn::ReplaceSymbolView* DressCell(engine::GameObject* host) {
    auto* cell = host->AddComponent<Korvane::Slot::Ellowyn::ReplaceSymbolView>();
    const auto layer = [host](const char* name) {
        engine::GameObject* sprite = engine::GameObject::Create(name);
        sprite->transform()->SetParent(host->transform());
        return engine::Ref<engine::SpriteRenderer>(sprite->AddComponent<engine::SpriteRenderer>());
    };
    cell->originalSymbol = layer("Original");
    cell->replaceSymbol = layer("Replace");
    cell->shatter = layer("Shatter");
    cell->background = layer("Background");
    cell->background_dark = layer("BackgroundDark");
    cell->background_dark->gameObject()->SetActive(false);  // a cell starts in its normal background
    return cell;
}

}  // namespace ellowyntest
