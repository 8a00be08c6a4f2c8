#pragma once

#include "bingo/base/INotification.h"
#include "bingo/common/SymbolButton.h"

namespace Korvane::Bingo::Common {

// The all-cards button: shown while fewer cards than the title's set are in play (its show clip
// plays the first time), hidden when a game starts and shown again at the next card-count or
// start-up notice. Only its renderer is switched; its click is the symbol button's.
class AllCardButtonController : public SymbolButton, public INotification {
public:
    AllCardButtonController() = default;
    AllCardButtonController(const AllCardButtonController& other) : SymbolButton(other) {}

    void OnNotify(const Notification& notify) override;
    // Whether a player sees the button: its renderer is on.
    bool IsShown() const;

    // The show clip has played since the count was last full.
    bool m_bIsOpen = false;

protected:
    void Start() override { m_bIsOpen = false; }
    void Update() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRenderer(bool shown);
    void UpdateCardCount();
};

}  // namespace Korvane::Bingo::Common
