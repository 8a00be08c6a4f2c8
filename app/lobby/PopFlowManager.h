#pragma once

#include "core/singleton/SingletonBase.h"
#include "data/models/TodayDontShowHandler.h"
#include "engine/loop/Coroutine.h"
#include "ui/core/PanelTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a queue entry opens: a row of the advert system list, or an advert or shop package panel.
enum class AdvType : int32_t { System = 0, Panel = 1 };

// One entry of a pop-up series: for Panel an advert-list row, for System an advert-system-list row.
struct SinglePopData {
    AdvType Type = AdvType::System;
    int32_t Id = 0;
};

// Runs a series of lobby pop-ups one after another: the next opens only when the current panel
// closes or declines to show. Advert panels of the start-up series can be hidden for the day.
class PopFlowManager : public SingletonBase<PopFlowManager> {
public:
    using PopType = ::PopType;

    static constexpr const char* PopPanelHideKey = "PopPanelHideListKey";

    std::vector<SinglePopData> popDatas;
    engine::CoroutineHandle PopPanel;
    // The advert panel's "not today" toggle writes it.
    bool PopHideFlag = false;

    PopFlowManager() = default;
    PopFlowManager(const PopFlowManager& other) : SingletonBase(other) {}

    engine::Coroutine InitPopPanel(std::vector<SinglePopData> popDatas, PopType popType);
    engine::Coroutine PopPanelStart(PopType popType);
    void NextPopPanelStart(PopType popType);
    void CloseAllPanel();
    // A game opening over a series stops it where it is: its panels close, and the entry on
    // screen and those after it wait for the lobby.
    void StopForGame();
    // Back at the lobby, a series a game stopped goes on from the entry it stopped at, unless
    // another series runs.
    void ResumeStopped();
    void PopPanelComplete();
    bool IsProcess() const { return _isProcess; }
    static std::vector<SinglePopData> ToPopDataList(const std::vector<int32_t>& intList, AdvType type);

    // Read from the preferences on first use; a missing or unreadable value is an empty record.
    ::TodayDontShowHandler& TodayDontShowHandler();

    // The local day of the month, 1 to 31; replaceable so a day change can be driven.
    static std::function<int32_t()>& today();
    // Whether the lobby has the screen (no game shown or opening, no return home under way); the
    // lobby stage installs it. The start-up series shows nothing while it is false.
    static std::function<bool()>& lobbyOnScreen();

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    // Keeps the entries still to show for the lobby's return and ends the series.
    void Park(PopType popType);
    void RefreshRecord();
    void SaveRecord();

    int32_t _nowPanelId = 0;
    int32_t _prePanelId = 0;
    bool _isProcess = false;
    // The entry on screen and its series' kind.
    std::optional<SinglePopData> nowEntry_;
    PopType nowPopType_ = PopType::None;
    // A series a game stopped or held back: its kind and the entries it has still to show.
    struct StoppedSeries {
        PopType popType;
        std::vector<SinglePopData> entries;
    };
    std::optional<StoppedSeries> stopped_;
    std::optional<::TodayDontShowHandler> _todayDontShowHandler;
};
