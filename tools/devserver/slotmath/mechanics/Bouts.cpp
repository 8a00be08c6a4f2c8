// "freeGame.bouts": the free game in bouts, each with its own table and wild reels; a bout's
// scatters give the next bout its rounds.
#include "tools/devserver/slotmath/Mechanic.h"

#include <algorithm>

namespace slotmath::mechanics::bouts {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    if (math.lockingWild >= 0 || math.shiftingWild >= 0 || math.archerWilds || math.freeMultiplier ||
        math.wildMultiplierCards || math.cardPick || math.wildMultiplier)
        throw MathError(input.where + ": bouts play their free rounds by rules of their own");
    const Json& list = Array(input.value, input.where);
    if (list.size() > static_cast<size_t>(Bouts::kMostBouts))
        throw MathError(input.where + ": at most " + std::to_string(Bouts::kMostBouts) + " bouts");
    Bouts& bouts = math.bouts.emplace();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string boutWhere = input.where + "[" + std::to_string(i) + "]";
        Bouts::Bout& bout = bouts.bouts.emplace_back();
        bout.table = Int(list[i], "table", boutWhere, 0, static_cast<int64_t>(math.free.tables.size()) - 1);
        const std::string reelsWhere = boutWhere + ".wildReels";
        for (const Json& reel : Array(Member(list[i], "wildReels", boutWhere), reelsWhere, 0)) {
            const auto at = static_cast<int32_t>(Integer(reel, reelsWhere, 0, math.reels - 1));
            if (std::find(bout.wildReels.begin(), bout.wildReels.end(), at) != bout.wildReels.end())
                throw MathError(reelsWhere + ": reel " + std::to_string(at) + " twice");
            bout.wildReels.push_back(at);
        }
        if (!bout.wildReels.empty() && !math.HasWild()) throw MathError(reelsWhere + ": the title has no wild");
    }
}

const MechanicRegistration registration({"bouts", MechanicStage::FreeGame, 70, &Parse});

}  // namespace slotmath::mechanics::bouts
