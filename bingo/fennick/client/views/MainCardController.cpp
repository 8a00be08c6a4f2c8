/*
 * Presents won patterns on the large card and reports what is showing. ShowPattern runs in two
 * stages: the icon and the dance come at every call, then TakePlayRecord decides whether the
 * strokes and the golden win follow. Clean and Init extend the base class's resets with the
 * presentation index.
 */
#include "bingo/fennick/client/views/MainCardController.h"

#include "bingo/common/client/views/DoubleLineController.h"
#include "bingo/fennick/client/views/BackgroundController.h"
#include "bingo/fennick/model/EnumPatternID.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_TYPE(Korvane::Bingo::Fennick::MainCardController, "Korvane.Bingo.Fennick.MainCardController") {
    type.Base<Korvane::Bingo::Client::MainCardController>();
}

namespace Korvane::Bingo::Fennick {

using RIZori::Fennick::EnumPatternID;

// Blackout falls to the empty name: it has a dance in ShowPattern but no golden win.
const char* MainCardController::GoldenWinClip(int32_t patternID) {
    switch (static_cast<EnumPatternID>(patternID)) {
        case EnumPatternID::LuckyHat: return "Pattern_Hat";
        case EnumPatternID::DoubleH: return "Pattern_DoubleH";
        case EnumPatternID::BigI: return "Pattern_BigI";
        case EnumPatternID::SuperSquare: return "Pattern_Square";
        default: return "";
    }
}

// A null dancer is accepted; ShowPattern then leaves out the dance and does the rest.
void MainCardController::SetBackGroundController(BackgroundController* dancer) { background_ = dancer; }

BackgroundController* MainCardController::Background() const { return background_.Get(); }

void MainCardController::Clean() {
    Client::MainCardController::Clean();
    // Back to -1 because ShowPattern increments first, which makes the next presentation number 0.
    patternPlayIndex_ = -1;
}

void MainCardController::Init() {
    Client::MainCardController::Init();
    patternPlayIndex_ = -1;
}

void MainCardController::ShowPattern(int32_t /*iSeq*/, int32_t patternID) {
    StopBilkAnimation();
    // Counted ahead of the play record, so a repeated presentation of the same pattern still
    // advances the index.
    ++patternPlayIndex_;
    // The panel shows the pattern this card presents; the round's other lights are remembered.
    if (Client::IPatternIconController* icons = PatternIconPanel()) {
        icons->StandBy(false);
        icons->Toggle(patternID);
    }
    // The long dances come with every presentation, not once a round like the golden win.
    if (BackgroundController* dancer = background_.Get()) {
        switch (static_cast<EnumPatternID>(patternID)) {
            case EnumPatternID::BigI: dancer->PlayFreeGameWinningAni(0); break;
            case EnumPatternID::SuperSquare: dancer->PlayFreeGameWinningAni(1); break;
            case EnumPatternID::Blackout: dancer->PlayFreeGameWinningAni(2); break;
            default: break;
        }
    }
    if (TakePlayRecord(iCardID, patternID)) return;
    // Strokes are drawn before the clip is looked up, so a two-line pattern without a golden win
    // still gets them.
    if (Client::DoubleLineController::IsTwoLinePattern(patternID)) PlayDoubleLine(patternID);
    const std::string clip = GoldenWinClip(patternID);
    engine::SpriteSheetAnimation* gold = goldenWinAnimation();
    if (clip.empty() || !gold) return;
    gold->transform()->SetLocalPosition(kGoldenWinPosition);
    gold->gameObject()->SetActive(true);
    gold->Play(clip);
}

std::string MainCardController::Describe() const {
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    // An object left active after its clip has stopped is not reported, hence both tests.
    if (const engine::SpriteSheetAnimation* gold = goldenWinAnimation();
        gold && gold->gameObject()->activeSelf() && gold->isPlaying())
        add("golden win " + gold->currentClip());
    // The logo is listed before the bingo cover, and a null or inactive one is passed over. An
    // active cover lacking a sprite still counts, as in "golden win Pattern_BigI, cover (none)".
    for (const engine::GameObject* cover : {m_goLogo.Get(), goBingoCover.Get()}) {
        if (!cover || !cover->activeSelf()) continue;
        const auto* sprite = cover->GetComponent<engine::SpriteRenderer>();
        add("cover " + (sprite && sprite->sprite() ? sprite->sprite()->name : std::string("(none)")));
    }
    return text;
}

}  // namespace Korvane::Bingo::Fennick
