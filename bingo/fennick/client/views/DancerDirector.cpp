/*
 * Turns ball results and game-state changes into stage changes and doll animations. BallEnter and
 * ReadyOver take a ball index and look the round up in the current PatternBingoModel, one for the
 * patterns won, the other for the stage the next ball needs. Update watches the controller's state
 * and acts once on each change, covering the extra-ball opening and the settlement. The background
 * and the doll are separate references, and winning reactions need only the doll.
 */
#include "bingo/fennick/client/views/DancerDirector.h"

#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/fennick/client/views/BackgroundController.h"
#include "bingo/fennick/client/views/FennickDollController.h"
#include "bingo/fennick/client/views/MainCardController.h"
#include "bingo/fennick/model/EnumPatternID.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Fennick {

// BallEnter and ReadyOver are registered by the names the card module announces, so renaming one
// here breaks that link.
ENGINE_TYPE(DancerDirector, "Korvane.Bingo.Fennick.DancerDirector") {
    type.Base<engine::Behaviour>()
        .Field("background", &DancerDirector::background)
        .Field("doll", &DancerDirector::doll)
        .Method("BallEnter", &DancerDirector::BallEnter)
        .Method("ReadyOver", &DancerDirector::ReadyOver);
}

namespace {
using Client::GameState;
using RIZori::Fennick::EnumPatternID;
using Stage = BackgroundController::GameScence;

constexpr int32_t kLastBall = RIZori::PatternBingoModel::kBalls - 1;

// Whether the ball after `iBallIdx` is presented squeezed.
bool NextBallSqueezed(const RIZori::PatternBingoModel& model, int32_t iBallIdx) {
    // The range test comes first so the model is asked only about existing balls: -1 asks about
    // ball 0, while kLastBall has no successor and gives false.
    return iBallIdx >= -1 && iBallIdx < kLastBall && model.QueryExtraSqueeze(iBallIdx + 1);
}

// Whether the card module beside the game controller has started the one-to-bingo music of the
// extra balls: the disco stage then plays it on.
bool LastPossibleStarted(const engine::GameObject& root) {
    // A missing link anywhere in the chain counts as not started.
    const auto* controller = root.GetComponent<Client::PBController>();
    const engine::GameObject* module = controller ? controller->CardModule.Get() : nullptr;
    const auto* cards = module ? module->GetComponent<Client::CardModuleController>() : nullptr;
    return cards && cards->m_IsLastPossible();
}
}  // namespace

// Ids outside the listed patterns, known to the enum or not, give None and leave the doll alone.
DancerDirector::Reaction DancerDirector::ReactionTo(int32_t patternID) {
    switch (static_cast<EnumPatternID>(patternID)) {
        case EnumPatternID::BigI: return Reaction::BigIDance;
        case EnumPatternID::SuperSquare: return Reaction::SuperSquareDance;
        case EnumPatternID::Blackout: return Reaction::BlackoutDance;
        case EnumPatternID::Flihgt1:
        case EnumPatternID::Flihgt2:
        case EnumPatternID::Tower:
        case EnumPatternID::AntiTower:
        case EnumPatternID::BottomTwoLine:
        case EnumPatternID::TopTwoLine:
        case EnumPatternID::RailTwoLine:
        case EnumPatternID::LuckyHat:
        case EnumPatternID::DoubleH: return Reaction::Pose;
        default: return Reaction::None;
    }
}

BackgroundController* DancerDirector::Background() const { return background.Get(); }

// Runs once, so cards added under this object later do not receive the dancer from here.
void DancerDirector::Start() {
    // The cards under the game controller dance their big wins on this dancer.
    BackgroundController* dancer = Background();
    for (MainCardController* card : gameObject()->GetComponentsInChildren<MainCardController>(true))
        card->SetBackGroundController(dancer);
}

void DancerDirector::ReactToWins(const std::vector<int32_t>& patternIDs) {
    FennickDollController* figure = doll.Get();
    if (!figure) return;
    // Order matters. For LuckyHat then BigI the doll eats, then holds and plays animation 16; for
    // BigI then LuckyHat the hold starts first and the eating is skipped.
    for (int32_t id : patternIDs) {
        const Reaction reaction = ReactionTo(id);
        if (reaction == Reaction::None) continue;
        if (reaction == Reaction::Pose) {
            // A hold in progress outranks a candy.
            if (!figure->m_IsPlayingHold) figure->PlayCandyEat(true);
            continue;
        }
        // Set before the animations start, so pose patterns later in this list, or from later
        // balls while the flag stays up, do not replace the hold.
        figure->m_IsPlayingHold = true;
        figure->PlayCandyHold(true);
        figure->PlayBackGroundAnimation(reaction == Reaction::SuperSquareDance ? 15
                                        : reaction == Reaction::BigIDance      ? 16
                                                                               : 17);
    }
}

// Ends whichever candy animation is running. The current animation's name tells them apart: one
// beginning with the hold prefix ends the hold, any other ends the eating. A doll already free is
// left as it is.
void DancerDirector::LetGoOfTheCandy() {
    FennickDollController* figure = doll.Get();
    if (!figure || figure->isFreeToAnimation) return;
    if (figure->m_CurrentPlayingAnimation.starts_with(figure->m_AnimHold))
        figure->PlayCandyHold(false);
    else
        figure->PlayCandyEat(false);
}

void DancerDirector::BallEnter(int32_t iBallIdx) {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    if (!model) return;
    if (const std::vector<int32_t>* won = model->QueryWonPatternID(iBallIdx)) ReactToWins(*won);
}

// Picks the stage for ball iBallIdx + 1, so after the last ball it always asks for the base stage.
// The music flag matters only on the way to the big-win stage.
void DancerDirector::ReadyOver(int32_t iBallIdx) {
    BackgroundController* dancer = Background();
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    if (!dancer || !model) return;
    if (NextBallSqueezed(*model, iBallIdx))
        dancer->ChangeScence(Stage::BaseGameScneceChangeToBigWin, LastPossibleStarted(*gameObject()));
    else
        dancer->ChangeScence(Stage::BigWinGameScenceChangeToBaseGame, false);
}

void DancerDirector::Update() {
    // The game controller beside it, not the last scene's state the static one may still hold.
    const auto* controller = GetComponent<Client::PBController>();
    // Without a controller the state reads as None, which is also the initial seen_, so nothing is
    // triggered.
    const GameState state = controller ? controller->CurrentState() : GameState::None;
    if (state == seen_) return;
    const GameState before = seen_;
    // Recorded before the background is checked, so a change seen while there is no background is
    // not replayed later.
    seen_ = state;
    BackgroundController* dancer = Background();
    if (!dancer) return;
    if (state == GameState::PlayExtraBall) {
        dancer->ChangeExtraBallMode();
        // A round put back in its extra-ball phase stands on the stage its next ball asks for.
        const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
        // Only a direct step from Init to PlayExtraBall counts as a restored round. If the current
        // ball index is 30 and ball 31 is squeezed, the big-win stage is set at once; on other
        // entries the stage is left to ReadyOver.
        if (before == GameState::Init && model && NextBallSqueezed(*model, model->iCurrentTotalBallIdx()))
            dancer->SetBackground(Stage::BaseGameScneceChangeToBigWin);
    } else if (state == GameState::Settlement) {
        dancer->ChangeScence(Stage::BigWinGameScenceChangeToBaseGame, false);
        LetGoOfTheCandy();
    }
}

}  // namespace Korvane::Bingo::Fennick
