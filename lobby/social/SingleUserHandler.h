#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/ISocialNetwork.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RankActivity {

// One ranked player as the board shows it.
struct SingleUserData {
    int32_t rank = 0;
    int32_t avatarid = 0;
    std::string name;
    int64_t coinin = 0;
    // The player's social-network id, public, for the picture of avatar 99.
    std::string fbid;
    int32_t rankdiff = -1;
};

// The two layouts of the board.
enum class PanelType { Panel_20 = 0, Panel_40 = 1 };

// One row of the ranking board: rank, name, bet total, picture and the rank's move.
class SingleUserHandler : public engine::Behaviour {
public:
    SingleUserHandler() = default;
    SingleUserHandler(const SingleUserHandler& other) = default;

    engine::Ref<engine::Image> Photo;
    std::vector<std::shared_ptr<engine::Sprite>> AvatarIcons;
    engine::Ref<engine::Text> Rank;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> BetAmount;
    engine::Ref<engine::GameObject> Arrow_Up;
    engine::Ref<engine::GameObject> Arrow_Down;
    engine::Ref<engine::GameObject> New;
    SingleUserData UserData;

    void Init(const SingleUserData& data, PanelType paneltype);
    void DownloadProfile();
    void SetProfilePic(const engine::sdk::SocialResult& result);

private:
    std::shared_ptr<engine::Sprite> Icon(size_t index) const;
};

}  // namespace RankActivity
