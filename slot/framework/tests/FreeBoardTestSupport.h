#pragma once

#include "app/PlayerPrefsSetting.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/framework/ui/UITextBoardLabel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace slottest {

// Notes what the free-game boards report, in order; with `shown`, what the boards show at each.
struct BoardReports {
    std::vector<std::string> heard;
    std::function<std::string()> shown;
    void Note(const std::string& what) { heard.push_back(shown ? what + " [" + shown() + "]" : what); }
    void OnStart() { Note("start done"); }
    void OnWaitClick() { Note("wait click"); }
    void OnClick() { Note("click"); }
    void OnRetrigger() { Note("retrigger done"); }
    void OnComplete() { Note("complete done"); }
};

// A screen label on a new child of `parent`.
inline engine::Text* TextLabel(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform());
    return object->AddComponent<engine::Text>();
}

// A still board with a text label on a new child of `parent`.
inline Korvane::Slot::FreeBoardGroup* BoardGroup(engine::GameObject* parent, const std::string& name) {
    engine::Text* text = TextLabel(parent, name);
    auto* label = text->gameObject()->AddComponent<Korvane::Slot::UITextBoardLabel>();
    label->tmpLabel = text;
    auto* group = text->gameObject()->AddComponent<Korvane::Slot::FreeBoardGroup>();
    group->lable = label;
    return group;
}

}  // namespace slottest
