#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <string>

namespace Korvane::Bingo::Common {

// The buy-in slider of a table cabinet: asks the cabinet client for the balance, lets the player
// slide a share of it (0 to 100 percent) and asks the client to buy that much in.
class Slider : public engine::Behaviour {
public:
    std::string msgBuyMore = "BUY MORE GAME CASH.";
    std::string msgInsuff = "INSUFFICIENT MONEY\n PLEASE DEPOSIT MORE.";
    bool dispInsuff = false;
    uint64_t maxAmount = 555000;  // hundredths
    int32_t amount = 1000;
    int32_t slideLevel = 0;  // percent
    float guiSize = 1;
    engine::Rect offsetRect{354, 354, 582, 60};
    bool waitMaxAmount = true;
    engine::Vector2 pivot;

    // What the panel draws in the GUI pass.
    struct Panel {
        bool shown = false;
        float left = 0, top = 0;  // before scaling by guiSize around pivot
        std::string prompt;
        std::string amountText;  // "#,##0.00"
    };

    Slider() = default;
    Slider(const Slider& other) = default;

    void Open();
    void SetMaxAmount(uint64_t balance);
    void SimulateSetMaxAMount() { SetMaxAmount(1234567); }
    // The slider moved by the player; held to 0 to 100.
    void SetSlideLevel(int32_t level);
    // The share chosen, in whole credits.
    int64_t SlideAmount() const;
    Panel panel() const;
    void Confirm();
    void Close();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnGUI() override;

private:
    void Show(bool shown);
    void Particles(bool play);
};

}  // namespace Korvane::Bingo::Common
