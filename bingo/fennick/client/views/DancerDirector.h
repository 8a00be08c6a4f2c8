#pragma once

#include "bingo/common/client/GameState.h"
#include "bingo/fennick/client/views/FennickDollController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Fennick {

class BackgroundController;

// On the game controller's object: hands the dancer to the large cards, which start her long
// dances as they present their wins, and hears the card module's "BallEnter" and "ReadyOver" as
// the controller does: the doll's candy for the patterns a ball won, the disco stage while the next
// ball is squeezed. It also starts the extra-ball dance when the extra-ball phase opens and brings
// the base stage back at settlement. The doll eats a candy at a middle pattern and holds one
// through a long dance, and lets go at settlement.
class DancerDirector : public engine::Behaviour {
public:
    enum class Reaction : uint8_t { None, Pose, BigIDance, SuperSquareDance, BlackoutDance };
    // What a won pattern makes the doll do: a candy at a pose pattern, held through a long dance.
    static Reaction ReactionTo(int32_t patternID);

    // Scene value.
    engine::Ref<BackgroundController> background;
    engine::Ref<FennickDollController> doll;

    void BallEnter(int32_t iBallIdx);
    void ReadyOver(int32_t iBallIdx);
    // The doll's reactions to the patterns one ball won, in the model's order.
    void ReactToWins(const std::vector<int32_t>& patternIDs);

protected:
    void Start() override;
    void Update() override;

private:
    BackgroundController* Background() const;
    void LetGoOfTheCandy();
    Client::GameState seen_ = Client::GameState::None;
};

}  // namespace Korvane::Bingo::Fennick
