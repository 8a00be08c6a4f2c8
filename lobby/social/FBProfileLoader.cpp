/*
 * Builds the ranking board from a template and fills it from the lobby server. Open clones the
 * template, Start makes sure the social SDK is set up, and Init starts the coroutine that posts
 * the ranking request and waits for its reply. A good reply replaces SingleUserDatas, and
 * BuildRows turns the slice chosen by StartIdx and Size into row objects. A refused request leaves
 * the board open without rows.
 */
#include "lobby/social/FBProfileLoader.h"

#include "app/Config.h"
#include "app/LobbyCall.h"
#include "app/MainControl.h"
#include "core/routine/CoroutineV2.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"
#include "lobby/social/FacebookManager.h"
#include "net/DataStruct/RankService.h"
#include "net/WebService.h"
#include "ui/core/ResourcePrefabs.h"
#include "ui/widgets/GameObjectExtension.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace RankActivity {

namespace {

using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

constexpr const char* kLog = "FBProfileLoader";

}  // namespace

void FBProfileLoader::Open(engine::GameObject* parent) {
    const std::shared_ptr<engine::GameObject> prefab =
        ResourcePrefabs::Load("prefabs/LobbyPanels/RankActivity.FBProfileLoader");
    // A null parent ends here as a missing template does, since both are dereferenced below.
    if (!prefab || !parent) {
        engine::Log::Error(kLog, "the ranking board's template did not load");
        return;
    }
    engine::Object::Instantiate(*prefab, parent->transform());
}

void FBProfileLoader::Start() {
    // The board reads the social network for pictures; an SDK set up already is used as it is.
    if (Engine::Facebook::FacebookManager::IsInitialized()) {
        Init();
        return;
    }
    // This goes to the SDK directly and not through FacebookManager::Init, which would also
    // initialise UserData again. The ranking is asked for only when the setup calls back.
    engine::sdk::Platform::Social().Init(engine::WeakBind(this, &FBProfileLoader::Init), {}, std::nullopt);
}

void FBProfileLoader::Init() { CoroutineV2::Single(LoadRanking(engine::Ref<FBProfileLoader>(this)))->Start(this); }

// Static, and given the board as a Ref instead of using `this`, because the player can close the
// board while the reply is still on its way.
engine::Coroutine FBProfileLoader::LoadRanking(engine::Ref<FBProfileLoader> board) {
    // The request is sent with its default values: the server is not told StartIdx or Size, and
    // the cut is made in BuildRows.
    auto call =
        LobbyCall<RankService_GetRankList_Response>::Post("RankService/GetRankList", RankService_GetRankList_Request{});
    while (!call->arrived) co_yield nullptr;
    const RankService_GetRankList_Response& response = call->reply;
    // A reply without retstatus counts as a failure too, with an empty message. This comes before
    // the check of the board, so the error is reported even when the board has been closed
    // meanwhile.
    if (!response.retstatus || !response.retstatus->IsSucess()) {
        if (MainControl* root = MainControl::Instance())
            root->CommonResponseError(response.statusCode(),
                                      response.retstatus ? response.retstatus->statusMsg.value_or("") : "");
        co_return;
    }
    FBProfileLoader* live = board.Get();
    if (!live) co_return;
    // The new ranking replaces the old one. A reply without a list is treated as an empty list,
    // which gives a board without rows. The braces below fill SingleUserData by position, so their
    // order must follow its declaration.
    live->SingleUserDatas.clear();
    for (const RankUser& user : response.rankList.value_or(std::vector<RankUser>{}))
        live->SingleUserDatas.push_back(
            {user.rank, user.avatarid, user.name.value_or(""), user.coinin, user.fbid.value_or(""), user.rankdiff});
    live->BuildRows();
}

void FBProfileLoader::BuildRows() {
    // Sprite 0 belongs to Panel_20 and sprite 1 to the other type; with fewer than two sprites the
    // background stays as the template has it.
    if (Bg && Bgs.size() >= 2) Bg->SetSprite(Bgs[PanelType == RankActivity::PanelType::Panel_20 ? 0 : 1]);
    engine::GameObject* parent = (PanelType == RankActivity::PanelType::Panel_20 ? Container_20 : Container_40).Get();
    if (!parent || !SingleUserHandler) return;
    rows_.clear();
    // The board shows what the ranking holds of its rows.
    const int32_t end = std::min<int32_t>(StartIdx + Size, static_cast<int32_t>(SingleUserDatas.size()));
    // With StartIdx 20, Size 20 and 33 players, `end` is 33 and rows 20 to 32 are built; with 15
    // players `end` is 15 and the loop does not run. A negative StartIdx starts at 0.
    for (int32_t i = std::max(0, StartIdx); i < end; ++i) {
        engine::GameObject* row = GameObjectExtension::ExAddChild(parent, SingleUserHandler->gameObject(), {}, true);
        auto* handler = row ? row->GetComponent<RankActivity::SingleUserHandler>() : nullptr;
        // A clone without the handler component is left out, so rows_ can be shorter than the
        // slice.
        if (!handler) continue;
        handler->Init(SingleUserDatas[static_cast<size_t>(i)], PanelType);
        rows_.push_back(handler);
    }
}

void FBProfileLoader::OnClickClose() { engine::Object::Destroy(gameObject()); }

}  // namespace RankActivity

ENGINE_ENUM(RankActivity::PanelType, "RankActivity.PanelType", {{0, "Panel_20"}, {1, "Panel_40"}});

// PanelType, StartIdx and Size are registered beside the references, so a template can choose its
// own slice and look. SingleUserDatas and the built rows are run-time state and are not
// registered.
ENGINE_TYPE(RankActivity::FBProfileLoader, "RankActivity.FBProfileLoader") {
    type.Base<engine::Behaviour>()
        .Field("SingleUserHandler", &RankActivity::FBProfileLoader::SingleUserHandler)
        .Field("Bg", &RankActivity::FBProfileLoader::Bg)
        .Field("Bgs", &RankActivity::FBProfileLoader::Bgs)
        .Field("Container_20", &RankActivity::FBProfileLoader::Container_20)
        .Field("Container_40", &RankActivity::FBProfileLoader::Container_40)
        .Field("PanelType", &RankActivity::FBProfileLoader::PanelType)
        .Field("StartIdx", &RankActivity::FBProfileLoader::StartIdx)
        .Field("Size", &RankActivity::FBProfileLoader::Size)
        .Method("OnClickClose", &RankActivity::FBProfileLoader::OnClickClose);
}
