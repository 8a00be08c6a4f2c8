#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "lobby/social/SingleUserHandler.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RankActivity {

// The ranking board: the players by bet total as the lobby server ranks them, rows
// StartIdx to StartIdx + Size - 1 of it.
class FBProfileLoader : public engine::Behaviour {
public:
    FBProfileLoader() = default;
    FBProfileLoader(const FBProfileLoader& other) = default;

    engine::Ref<RankActivity::SingleUserHandler> SingleUserHandler;
    engine::Ref<engine::Image> Bg;
    std::vector<std::shared_ptr<engine::Sprite>> Bgs;
    engine::Ref<engine::GameObject> Container_20;
    engine::Ref<engine::GameObject> Container_40;
    RankActivity::PanelType PanelType = RankActivity::PanelType::Panel_20;
    int32_t StartIdx = 0;
    int32_t Size = 20;
    std::vector<SingleUserData> SingleUserDatas;

    // Opens the board from its template under `parent`.
    static void Open(engine::GameObject* parent);
    void Start() override;
    void Init();
    void OnClickClose();

    // The rows built from the ranking, in order.
    const std::vector<RankActivity::SingleUserHandler*>& rows() const { return rows_; }

private:
    static engine::Coroutine LoadRanking(engine::Ref<FBProfileLoader> board);
    void BuildRows();

    std::vector<RankActivity::SingleUserHandler*> rows_;
};

}  // namespace RankActivity
