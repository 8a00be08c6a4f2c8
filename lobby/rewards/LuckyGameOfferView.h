#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <functional>

// What the paid lucky round's offer and its reminder share: the paid grand prize, the buy label with
// the product's price, and the buy and close callbacks the board gives them.
class LuckyGameOfferView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> WinCredit;
    engine::Ref<engine::Text> BuyButtonText;
    engine::Ref<engine::GameObject> CloseButton;
    std::function<void()> buyEvent;
    std::function<void()> closeEvent;

    LuckyGameOfferView() = default;
    LuckyGameOfferView(const LuckyGameOfferView& other)
        : Behaviour(other),
          WinCredit(other.WinCredit),
          BuyButtonText(other.BuyButtonText),
          CloseButton(other.CloseButton) {}

    void Init(std::function<void()> buy, std::function<void()> close);
    virtual void Show();
    void Hide() { gameObject()->SetActive(false); }
    void OnClickBuy();
    void OnClickClose();
};
