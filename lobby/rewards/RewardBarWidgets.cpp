#include "lobby/rewards/RewardBarWidgets.h"

#include "app/lobby/UpDownBar.h"
#include "engine/object/Transform.h"
#include "engine/ui/Slider.h"
#include "lobby/rewards/BigWheelView.h"
#include "lobby/rewards/PiggyBankView.h"

#include <string>

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::Transform* found = parent ? parent->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = Child(parent, name);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void RewardBarWidgets::Attach(UpDownBar& bar) {
    engine::GameObject* down = Child(bar.gameObject(), "DownBar");
    if (engine::GameObject* button = Child(down, "WheelButton"); button && !bar.DownBigWheelView) {
        auto* view = button->AddComponent<BigWheelView>();
        view->root = button;
        view->isDownBarUIObj = true;
        for (int i = 0; i < 3; ++i) view->bigWheelStates.emplace_back(Child(button, "WheelLook" + std::to_string(i)));
        view->wheelMultipleText.emplace_back(Label(button, "WheelMultiple"));
        view->iconBar = Child(button, "WheelBar");
        if (view->iconBar) view->iconSlider = view->iconBar->GetComponent<engine::Slider>();
        bar.DownBigWheelView = view;
    }
    if (engine::GameObject* button = Child(down, "PiggyButton"); button && !bar.PiggyBankView) {
        auto* view = button->AddComponent<PiggyBankView>();
        view->lockedState = {Child(button, "PiggyLocked"), Child(button, "PiggyUnlocked")};
        view->underLevelObj = Child(button, "UnderLevel");
        view->gradeUnlockText = Label(button, "UnderLevel");
        view->maxLab = Child(button, "PiggyMax");
        view->goldPigTimeText = Label(button, "GoldPigTime");
        view->silverPigTimeText = Label(button, "SilverPigTime");
        bar.PiggyBankView = view;
    }
}
