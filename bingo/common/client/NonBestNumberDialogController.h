#pragma once

#include "bingo/common/client/ButtonMessage.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// Asks Yes or No when the player picks a wild-ball number that is not the best one. Enabled
// while it shows; the answer goes to MessageReceiver ("ChooseNonBestNumberYes" with the card id
// and number, or "ChooseNonBestNumberNo").
class NonBestNumberDialogController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MessageReceiver;

    // Card id and number as texts; fewer than two, or one that is not a number, shows nothing.
    void UsingDialog(const std::vector<std::string>& ary_strData);
    void ButtonClicked(ButtonMessage message);
    virtual void ChangeBallSpriteByNumber(int32_t iBallNumber);

    // The image the ball sprite (the child "ChooseNumber") shows, or would show without one.
    const std::string& BallSpriteName() const { return ballSprite_; }
    engine::SpriteRenderer* ballSpr() const { return ballSpr_.Get(); }
    int32_t CurrentShowNumber() const { return m_iCurrentShowNumber; }
    int32_t CurrentCardID() const { return m_iCurrentCardID; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the ball's image by name.
    void ShowBallSprite(const std::string& name);

    std::string ballSprite_;
    engine::Ref<engine::SpriteRenderer> ballSpr_;
    int32_t m_iCurrentShowNumber = 0;
    int32_t m_iCurrentCardID = 0;
    std::array<int32_t, 2> m_ary_iCurrentData{};

private:
    void ShowChildren(bool show);
};

// The variant that shows the ball's column image and writes the number on it.
class NonBestNumberDialogControllerMk2 : public NonBestNumberDialogController {
public:
    void ChangeBallSpriteByNumber(int32_t iBallNumber) override;

    // The column image of a ball, the ball view's: "BigBall_B" for the first column (and the
    // numbers down to one column below 1) up to "BigBall_O" for the fifth, " " otherwise.
    static std::string GetBallColumnSpriteNameByNumber(int32_t iBallNumber);

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> m_tmBallNumber;
};

}  // namespace Korvane::Bingo::Client
