/*
 * Drives the loading page: progress numbers and bars, rotating tips, and the art and kind mark of
 * the game being opened. Each scene reference is tested before use, so a page may leave some
 * unset. Tips run as a chain in which ShowLoadingTip starts a countdown whose completion calls
 * ShowLoadingTip again, until ClearTimer breaks it. Tips come from the settings tables and the art
 * from the lobby's game list, and both give an empty result while their data is absent.
 */
#include "app/LoadingPage.h"

#include "app/bridge/GameSingleLoaderBase.h"
#include "app/bridge/SlotGameUtility.h"
#include "core/timer/ITimer.h"
#include "core/timer/TimerEx.h"
#include "core/utility/RandomEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

void LoadingPage::SetLoadProgress(int32_t progress) {
    progress = std::min(progress, 100);
    const std::string text = std::to_string(progress);
    if (LoadProgress) LoadProgress->SetText(text);
    if (GameLoadProgress) GameLoadProgress->SetText(text);
    // The float divisor keeps the fraction, so 45 sets the bar to 0.45; integer division would
    // give 0 for everything below 100.
    if (LoadProgressBar) LoadProgressBar->SetValue(progress / 100.0f);
    if (GameLoadProgressBar) GameLoadProgressBar->SetValue(progress / 100.0f);
    if (SlotGameLoadProgress) {
        // Pads to three digits: 7 becomes 007, 42 becomes 042 and 100 stays as it is.
        const char* pad = progress <= 9 ? "00" : progress <= 99 ? "0" : "";
        SlotGameLoadProgress->SetText(pad + text);
    }
}

void LoadingPage::SetLoadingText(const std::string& content) {
    if (LoadTip) LoadTip->SetText(content);
}

void LoadingPage::SetLoadingBarStatus(LoadingBarStatus status) {
    // A value outside the two known ones leaves both bars as they are.
    if (status != LoadingBarStatus::Normal && status != LoadingBarStatus::Game) return;
    const bool game = status == LoadingBarStatus::Game;
    if (LoadingBar) LoadingBar->SetActive(!game);
    if (GameLoadingBar) GameLoadingBar->SetActive(game);
}

void LoadingPage::ShowLoadingTip(float) {
    // The old countdown goes first, so a tap restarts the five seconds instead of starting a
    // second chain beside the first.
    ClearTimer();
    if (LoadTip) LoadTip->SetText(GetRandomTipStr("Loading"));
    if (GameLoadTip) GameLoadTip->SetText(GetRandomTipStr("Game"));
    StartRandomTip();
}

void LoadingPage::StartRandomTip() {
    _timer = TimerEx::Countdown(this, 5.0f)
                 ->OnCompleted(Molvek::Timer::Core::TimerCallback(
                     engine::WeakBind(this, [](LoadingPage& page, float) { page.ShowLoadingTip(0); })));
    _timer->Start(0);
}

void LoadingPage::ClearTimer() {
    // ShowLoadingTip and OnDestroy call this whether or not a countdown exists.
    if (!_timer) return;
    _timer->Remove();
    _timer.reset();
}

namespace {

// A random row of a tips table, drawn from 1 up to but not including its row count: row 0 is
// never shown, and a table of one row gives row 1.
template <class Table>
std::string RandomRow(const std::shared_ptr<Table>& rows) {
    const int32_t count = rows ? rows->Count() : 0;
    if (count < 1) return {};
    // The upper bound is excluded: 4 rows give ids 1 to 3. With 1 row that range would be empty,
    // so the id is fixed instead.
    const int32_t id = count == 1 ? 1 : RandomEx::GetInt(1, count);
    // An id without a row gives an empty tip.
    const auto* row = rows->Item(id);
    return row ? row->Msg() : std::string();
}

}  // namespace

std::string LoadingPage::GetRandomTipStr(const std::string& type) {
    // The table is asked for only once it is known to be loaded. The type names match by exact
    // case.
    if (type == "Loading")
        return TableManager::ContainsTable("#tips#loading") ? RandomRow(CSSettingsV3::Tips()->Loading()) : "";
    if (type == "Game") return TableManager::ContainsTable("#tips#Game") ? RandomRow(CSSettingsV3::Tips()->Game()) : "";
    return {};
}

void LoadingPage::OnClick() {
    // NowLoadingTipsType starts as Loading, so taps do nothing until it is given another value.
    if (NowLoadingTipsType != LoadingTipsType::Loading) ShowLoadingTip(0);
}

void LoadingPage::SetGameLoadingPage(int32_t GameId) {
    // The art is null for a game that is not in the list, and that null is passed on to the image
    // too.
    if (GameLoadingPage) GameLoadingPage->SetSprite(GetGameLoading(GameId));
    SwitchLoadingIcon(SlotGameUtility::GetGameType(GameId));
}

std::shared_ptr<engine::Sprite> LoadingPage::GetGameLoading(int32_t gameId) {
    std::shared_ptr<engine::Sprite> art;
    // The page can be asked for art before the lobby data exists, so its presence is checked
    // before Get.
    if (!GameDatasManager::Contains<Common::Data::LobbyData>()) return art;
    const auto& games = GameDatasManager::Get<Common::Data::LobbyData>().GameList;
    if (!games) return art;
    // There is no early exit, so a later match overrides an earlier one. The cast is unchecked:
    // every SingleLoader in this list must be a GameSingleLoaderBase.
    for (const auto& entry : *games)
        if (entry && entry->GameId == gameId && entry->SingleLoader)
            art = static_cast<const GameSingleLoaderBase*>(entry->SingleLoader.get())->GameLoading;
    return art;
}

void LoadingPage::SwitchLoadingIcon(::LobbyGameType kind) {
    // All marks go off first, so an early return below leaves none showing.
    for (auto& icon : LoadingIcon)
        if (icon) icon->SetActive(false);
    // SlotGame picks element 1 and every other kind element 0, with None turned away on the next
    // line. A slot game with a one-element list shows no mark.
    const size_t shown = kind == ::LobbyGameType::SlotGame ? 1 : 0;
    if (kind == ::LobbyGameType::None || shown >= LoadingIcon.size() || !LoadingIcon[shown]) return;
    LoadingIcon[shown]->SetActive(true);
}

// NowLoadingTipsType is not registered here; it comes from its default or from the copied page.
ENGINE_TYPE(LoadingPage, "LoadingPage") {
    type.Base<engine::Behaviour>()
        .Field("LoadProgressBar", &LoadingPage::LoadProgressBar)
        .Field("LoadProgress", &LoadingPage::LoadProgress)
        .Field("LoadingBar", &LoadingPage::LoadingBar)
        .Field("LoadTip", &LoadingPage::LoadTip)
        .Field("GameLoadProgressBar", &LoadingPage::GameLoadProgressBar)
        .Field("GameLoadProgress", &LoadingPage::GameLoadProgress)
        .Field("SlotGameLoadProgress", &LoadingPage::SlotGameLoadProgress)
        .Field("GameLoadingBar", &LoadingPage::GameLoadingBar)
        .Field("GameLoadTip", &LoadingPage::GameLoadTip)
        .Field("GameLoadingContainer", &LoadingPage::GameLoadingContainer)
        .Field("GameLoadingPage", &LoadingPage::GameLoadingPage)
        .Field("LoadingIcon", &LoadingPage::LoadingIcon);
}
