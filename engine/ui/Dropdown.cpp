/*
 * Runs a dropdown from its caption to the open list and back. Show copies the template, makes one
 * row per option and puts a blocker under the list; a tapped row goes through OnSelectItem to Set,
 * which changes value and caption and raises the event, and then to Hide. The references list_ and
 * blocker_ tie this together: Show fills them at its very end, Hide and OnDisable empty them, and
 * isExpanded reads list_ to keep a second list from opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

namespace {

// The path of names from `ancestor` down to `node` ("" when they are the same).
std::optional<std::string> PathBelow(const Transform* ancestor, const Transform* node) {
    std::string path;
    for (const Transform* at = node; at; at = at->parent()) {
        // Tested before the name is added, so the ancestor's own name stays out of the path: for
        // Item/Row/Label below Item the result is "Row/Label". Reaching the top without meeting
        // the ancestor gives nullopt.
        if (at == ancestor) return path;
        path = path.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + path;
    }
    return std::nullopt;
}

// Finds in a copy the component that sits where `original` sits in the source, by following the
// same names down from the root. The names below the root must therefore match; the root itself
// may be renamed, as Show does with each row before calling this.
template <class T>
T* CounterpartIn(const Transform* copyRoot, const Transform* originalRoot, const Component* original) {
    if (!original) return nullptr;
    const std::optional<std::string> path = PathBelow(originalRoot, original->transform());
    if (!path) return nullptr;
    const Transform* at = path->empty() ? copyRoot : copyRoot->Find(*path);
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// Copies the settings but not onValueChanged_, list_ or blocker_, so a copy starts closed and
// without listeners. A new setting has to be added to this list, or copies fall back to its
// default.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_),
      itemText_(other.itemText_),
      itemImage_(other.itemImage_),
      template_(other.template_) {}

void Dropdown::SetOptions(const std::vector<OptionData>& value) {
    options_ = value;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* value) {
    captionText_ = value;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* value) {
    captionImage_ = value;
    RefreshShownValue();
}

void Dropdown::Set(int input, bool sendCallback) {
    if (options_.empty()) return;
    // With three options, 7 becomes 2 and -1 becomes 0. The clamped number is what gets compared,
    // so asking for 7 while 2 is chosen raises no event.
    const int next = std::clamp(input, 0, static_cast<int>(options_.size()) - 1);
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    // Comes last so that listeners already see the new value and caption.
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& text : options) options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& options) {
    for (const auto& image : options) options_.push_back({{}, image});
    RefreshShownValue();
}

// The value goes back to 0 without raising onValueChanged.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

// Clamps the index for display only and leaves value_ as it is: with value_ 5 and three options,
// the caption shows option 2. Without options it shows empty text and disables the image.
void Dropdown::RefreshShownValue() {
    OptionData shown;
    if (!options_.empty())
        shown = options_[static_cast<size_t>(std::clamp(value_, 0, static_cast<int>(options_.size()) - 1))];
    if (Text* caption = captionText_.Get()) caption->SetText(shown.text);
    if (Image* image = captionImage_.Get()) {
        image->SetSprite(shown.image);
        image->SetEnabled(shown.image != nullptr);
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || isExpanded()) return;
    RectTransform* tmpl = template_.Get();
    if (!tmpl) {
        Log::Error("Dropdown", "The dropdown template is not assigned.");
        return;
    }
    Toggle* itemToggle = tmpl->gameObject()->GetComponentInChildren<Toggle>(true);
    if (!itemToggle) {
        Log::Error("Dropdown",
                   "The dropdown template is not valid: it needs a child with a Toggle serving as the item.");
        return;
    }
    // Taken from the template and then followed inside the copy, which leads to the copy's own
    // item.
    const std::optional<std::string> itemPath = PathBelow(tmpl, itemToggle->transform());
    GameObject* list = Object::Instantiate(*tmpl->gameObject(), tmpl->parent(), false);
    list->SetName("Dropdown List");
    // Start switches the template off, so the copy is switched on explicitly.
    list->SetActive(true);
    Canvas* listCanvas = list->GetComponent<Canvas>();
    if (!listCanvas) listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(30000);

    Transform* prototypeAt = !itemPath || itemPath->empty() ? list->transform() : list->transform()->Find(*itemPath);
    GameObject* prototype = prototypeAt ? prototypeAt->gameObject() : nullptr;
    if (prototype) {
        // The copies stack downwards from the template's item, one item's height apart, so each
        // takes the taps on its own row.
        auto* prototypeRect = prototype->GetComponent<RectTransform>();
        const Vector2 firstAt = prototypeRect ? prototypeRect->anchoredPosition() : Vector2{};
        const float step = prototypeRect ? prototypeRect->rect().height : 0.0f;
        for (size_t i = 0; i < options_.size(); ++i) {
            GameObject* item = Object::Instantiate(*prototype, prototype->transform()->parent(), false);
            item->SetActive(true);
            // With a first item at y -10 and a height of 20, the rows land at -10, -30 and -50.
            if (auto* itemRect = item->GetComponent<RectTransform>())
                itemRect->SetAnchoredPosition({firstAt.x, firstAt.y - step * static_cast<float>(i)});
            item->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
            if (Text* label = CounterpartIn<Text>(item->transform(), itemToggle->transform(), itemText_.Get()))
                label->SetText(options_[i].text);
            if (Image* image = CounterpartIn<Image>(item->transform(), itemToggle->transform(), itemImage_.Get())) {
                image->SetSprite(options_[i].image);
                image->SetEnabled(options_[i].image != nullptr);
            }
            if (Toggle* toggle = item->GetComponent<Toggle>()) {
                // Marks the current choice without an event, since an event from a row means that
                // the player chose it.
                toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
                const int index = static_cast<int>(i);
                // The listener ignores the toggle's new state. Tapping the row that is already on
                // turns it off, yet still ends in OnSelectItem: Set finds no change and Hide
                // closes the list.
                toggle->onValueChanged().AddListener(
                    engine::WeakBind(this, [index](Dropdown& dropdown, bool) { dropdown.OnSelectItem(index); }));
            }
        }
        // The item served only as the pattern for the rows, so it is hidden once they are made.
        prototype->SetActive(false);
    }

    // A full-screen blocker under the list closes it when the player taps elsewhere.
    Canvas* root = nullptr;
    for (const Transform* at = transform(); at && !root; at = at->parent())
        if (Canvas* c = at->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c->rootCanvas();
    GameObject* blocker = GameObject::Create("Blocker");
    auto* blockerRect = blocker->AddComponent<RectTransform>();
    if (root) blockerRect->SetParent(root->transform(), false);
    // Anchors on the parent's opposite corners with a zero size delta stretch the blocker over the
    // whole parent.
    blockerRect->SetAnchorMin({0, 0});
    blockerRect->SetAnchorMax({1, 1});
    blockerRect->SetSizeDelta({0, 0});
    blockerRect->SetAnchoredPosition({0, 0});
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    // One below the list, so the rows stay above the blocker and get their own taps.
    blockerCanvas->SetSortingOrder(listCanvas->sortingOrder() - 1);
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    blocker->AddComponent<Button>()->onClick().AddListener(engine::WeakBind(this, &Dropdown::Hide));

    list_ = list;
    blocker_ = blocker;
}

void Dropdown::Hide() {
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* go = part->Get()) {
            // Takes the part off the screen at once, whenever Destroy removes it.
            go->SetActive(false);
            Object::Destroy(go);
        }
        *part = nullptr;
    }
    if (IsActive()) Select();
}

// Listeners run inside Set, while the list is still open. If one of them closes it, the Hide that
// follows finds empty references and destroys nothing more.
void Dropdown::OnSelectItem(int index) {
    Set(index, true);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::Start() {
    if (RectTransform* tmpl = template_.Get()) tmpl->gameObject()->SetActive(false);
    RefreshShownValue();
}

// The blocker hangs under the root canvas, not under this object, so it would outlive a disabled
// dropdown if it were not destroyed here.
void Dropdown::OnDisable() {
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* go = part->Get()) Object::Destroy(go);
        *part = nullptr;
    }
    Selectable::OnDisable();
}

// Binds the members themselves, not the setters, so a value written this way skips Set and its
// caption refresh; Start brings the caption up to date.
void DescribeFields(TypeBuilder<Dropdown>& type) {
    using D = Dropdown;
    type.Base<Selectable>()
        .Field("template", &D::template_)
        .Field("captionText", &D::captionText_)
        .Field("captionImage", &D::captionImage_)
        .Field("itemText", &D::itemText_)
        .Field("itemImage", &D::itemImage_)
        .Field("value", &D::value_)
        .Field("options", &D::options_);
}

}  // namespace engine

ENGINE_TYPE(engine::Dropdown::OptionData, "engine.Dropdown.OptionData") {
    using O = engine::Dropdown::OptionData;
    type.Field("text", &O::text).Field("image", &O::image);
}
ENGINE_TYPE(engine::Dropdown, "engine.Dropdown") { engine::DescribeFields(type); }
