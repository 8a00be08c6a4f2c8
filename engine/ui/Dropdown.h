#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Toggle;

// A choice among options, shown in the caption. Show() opens a list made from the template: one
// copy of the template's toggle item per option, the chosen one on, above a full-screen blocker
// that closes the list when tapped elsewhere. Choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        bool operator==(const OptionData&) const = default;
    };
    using DropdownEvent = Event<int>;

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(const std::vector<OptionData>& value);
    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int input) { Set(input, true); }
    void SetValueWithoutNotify(int input) { Set(input, false); }
    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* value);
    Image* captionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* value);
    Text* itemText() const { return itemText_.Get(); }
    void SetItemText(Text* value) { itemText_ = value; }
    Image* itemImage() const { return itemImage_.Get(); }
    void SetItemImage(Image* value) { itemImage_ = value; }
    RectTransform* templateRect() const { return template_.Get(); }
    void SetTemplate(RectTransform* value) { template_ = value; }
    DropdownEvent& onValueChanged() { return onValueChanged_; }
    const DropdownEvent& onValueChanged() const { return onValueChanged_; }

    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& options);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& options);
    void ClearOptions();
    void RefreshShownValue();

    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list, null while closed.
    GameObject* list() const { return list_.Get(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    friend void DescribeFields(TypeBuilder<Dropdown>& type);

    void Set(int input, bool sendCallback);
    void OnSelectItem(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    Ref<RectTransform> template_;
    DropdownEvent onValueChanged_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
