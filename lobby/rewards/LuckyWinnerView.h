#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

// The lucky bonus's win: the title of the kind won and its credit, collected with the reward effect.
class LuckyWinnerView : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> JackpotTitles;
    engine::Ref<engine::Text> WinCredit;
    std::function<void()> collectEvent;

    LuckyWinnerView() = default;
    LuckyWinnerView(const LuckyWinnerView& other)
        : Behaviour(other), JackpotTitles(other.JackpotTitles), WinCredit(other.WinCredit) {}

    void ShowWin();
    void Show() { gameObject()->SetActive(true); }
    void Hide();
    // Flies the round's credit once and then claims it; a second press does nothing.
    void OnClickCollect();
    bool isCollecting() const { return collecting_; }

private:
    bool collecting_ = false;
};
