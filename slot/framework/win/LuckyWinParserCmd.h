#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/win/LuckyWinProxy.h"
#include "slot/framework/win/LuckyWinSettingCollection.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

// The near-win check of one spin, made when the result arrives and before any reel stops: for
// every stage r (reels 0 .. r - 1 stopped) it decides whether reel r spins on in slow motion,
// which stopped cells stay bright, and whether the last reel completes a special hit. Line games
// count the pay lines still alive, ways games count (or multiply) the symbol's cells per reel.
class LuckyWinParserCmd : public ICommand {
public:
    std::shared_ptr<LuckyWinProxy> luckyWinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    // The result's screen, the maximum-trigger flag and the scene's line table.
    std::shared_ptr<IReelDataSource> reelDataSource;  // injected
    GameType gameType = GameType::LineGame;
    LuckyWinType luckyWinType = LuckyWinType::Count;
    std::shared_ptr<LuckyWinSettingCollection> luckyWinSettingCollection;
    std::shared_ptr<LuckyWinSettingCollection> runTimeLuckyWinSettingCollection;
    std::vector<LuckyWinSetting> luckyWinSetting;
    std::vector<std::vector<int32_t>> reelScreen;
    std::vector<std::vector<std::vector<bool>>> needShowLuckySymbol;
    std::vector<bool> needShowMaskReel;
    std::vector<bool> hasSpecialSymbol;
    std::vector<std::vector<int32_t>> hasSymbol;  // [setting][reel]: cells of the symbol or its wild
    std::vector<bool> needShowSlowMoation;
    int32_t round = 0;
    std::vector<std::vector<int32_t>> lineTable;             // [line][reel] = row
    std::vector<std::vector<std::vector<int32_t>>> hasline;  // [reel][setting]: lines alive on reels 0 .. reel
    bool useDefaultScreenSymbol = true;
    int32_t C1SymbolID = 0;

    void Execute(engine::Behaviour* host) override;
    void OnSpinDataSetup();

    virtual void OnDataSetUp();
    virtual void OneReelCheck(int32_t reelIndex);
    virtual void DataReset();
    virtual void SetLuckyWinSound();
    virtual void OneSymbolCheck_WayGame(int32_t reelIndex, int32_t setting);
    virtual bool CheckSpecialSymbol_WayGame(int32_t setting, int32_t reelIndex);
    virtual void SetNeedShowLuckySymbol_WayGame(int32_t setting);
    virtual void InitData_WayGame();
    virtual int32_t GetSymbolCount_WayGame(int32_t setting, bool needContinuous);
    virtual int32_t GetSymbolOdds_WayGame(int32_t setting, bool needContinuous);
    virtual void LastReelCheck_WayGame();
    virtual void OneSymbolCheck_LineGame(int32_t reelIndex, int32_t setting);
    virtual bool CheckSpecialSymbol_LineGame(int32_t setting, int32_t line, int32_t round);
    virtual bool CheckSymbolOdds_LineGame(int32_t setting, int32_t reelIndex);
    virtual void UpdateNeedShowLine();
    virtual void InitData_LineGame();
    virtual void LastReelCheck_LineGame();
    virtual bool CheckSymbolCount_LineGame() { return false; }

protected:
    int32_t ReelCount() const { return static_cast<int32_t>(reelScreen.size()); }
    // The symbol at (reel, row), or -1 off the screen.
    int32_t At(int32_t reel, int32_t row) const;
    // The symbol of a line on `reel`, or -1 when the line or the screen has no such cell.
    int32_t OnLine(int32_t line, int32_t reel) const;
    bool IsWatched(const LuckyWinSetting& setting, int32_t symbol) const;
    bool MaxTriggerVeto(const LuckyWinSetting& setting) const;
    void SlowDown(int32_t stage);
};

}  // namespace Korvane::Slot
