#pragma once

#include "ui/widgets/ScrollRectV2.h"

#include <memory>
#include <string>

// The twin every lobby list uses: its cell template can come from the built-in resources, and an
// elastic drag stops `ElasticBounds` beyond the content.
class ScrollRectV2_Resource : public ScrollRectV2 {
public:
    ScrollRectV2_Resource() = default;
    ScrollRectV2_Resource(const ScrollRectV2_Resource& other) = default;

    engine::GameObject* itemPrefab() override;
    void SetItemPrefab(engine::GameObject* value) override;
    const std::string& itemPrefabRecourcePath() const { return _itemPrefabRecourcePath; }
    void SetItemPrefabRecourcePath(std::string path) { _itemPrefabRecourcePath = std::move(path); }
    engine::Button* ScrollPrevButton() const { return scrollPrevButton(); }
    void SetScrollPrevButton(engine::Button* value) { ScrollRectV2::SetScrollPrevButton(value); }
    engine::Button* ScrollNextButton() const { return scrollNextButton(); }
    void SetScrollNextButton(engine::Button* value) { ScrollRectV2::SetScrollNextButton(value); }

protected:
    engine::Vector2 LimitDrag(engine::Vector2 target) const override;
    void NoteDisabled() override {}

private:
    friend struct ScrollRectV2Registration;
    engine::Ref<engine::GameObject> _itemPrefabInPlay;
    std::shared_ptr<engine::GameObject> loadedTemplate_;  // keeps a resource template alive
};
