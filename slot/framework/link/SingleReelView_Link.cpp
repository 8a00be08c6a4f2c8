/*
 * Gives the symbols of one reel, or one grid cell, their value texts. Drawing ends in the
 * UpdateSymbol that takes a view, which settles whether a text, a jackpot picture or nothing is
 * shown. While the reel rolls, DrawEnteringSymbol compares the strip position with this reel's
 * stop and takes either the spin's own text or the next shown value, which moves
 * currentMultipleRng on. ReelView_Link must have stored the stops, texts and strip before that.
 * DoReset and DoEmgStop adapt the pass counts and the stop to the grid's column order.
 */
#include "slot/framework/link/SingleReelView_Link.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/link/LinkSymbolView.h"

namespace Korvane::Slot {

namespace {

constexpr int32_t kReels = LinkRespinGameResult::kReels;

// The names drawn as a picture. Any other text, "Grand" included, is drawn as text.
bool IsPictureJackpot(const std::string& text) { return text == "Major" || text == "Minor" || text == "Mini"; }

}  // namespace

// Null without a collection; callers then treat the symbol as one that carries no value.
const SymbolSetting* SingleReelView_Link::SettingOf(int32_t symbolID) const {
    return symbolSettingCollection ? symbolSettingCollection->Find(symbolID) : nullptr;
}

void SingleReelView_Link::UpdateSymbol(SymbolView* view, int32_t symbolID, const std::string& linkNum) {
    if (!view) return;
    SingleReelView::UpdateSymbol(view, symbolID);
    auto* valued = dynamic_cast<LinkSymbolView*>(view);
    if (!valued) return;
    const SymbolSetting* setting = SettingOf(symbolID);
    // The empty call is needed because a view is drawn again and again: without it a plain symbol
    // would keep the number of the value symbol before it.
    if (!setting || setting->defaultHideText || !setting->isLinkSymbol || linkNum.empty())
        valued->SetLinkNum({}, nullptr, -1);
    else if (IsPictureJackpot(linkNum))
        valued->SetLinkNum({}, GetJpSprite(linkNum), symbolID);
    else
        valued->SetLinkNum(linkNum, nullptr, symbolID);
}

void SingleReelView_Link::UpdateSymbol(int32_t index, int32_t symbolID, const std::string& symbolNumber) {
    const std::string name = LinkProxy::GetJPText(symbolID);
    // The name replaces whatever text was passed in. It shows only if symbol 2 is set up as a link
    // symbol, since the view overload checks that.
    if (!name.empty()) return UpdateSymbol(GetSymbolView(index), 2, name);
    UpdateSymbol(GetSymbolView(index), symbolID, symbolNumber);
}

// The sprites are matched by position: "Minor" takes jpSprite[2]. A short list gives null, and the
// symbol then has neither picture nor text.
std::shared_ptr<engine::Sprite> SingleReelView_Link::GetJpSprite(const std::string& text) const {
    const char* names[] = {"Grand", "Major", "Minor", "Mini"};
    for (size_t i = 0; i < 4; ++i)
        if (text == names[i]) return i < jpSprite.size() ? jpSprite[i] : nullptr;
    return nullptr;
}

void SingleReelView_Link::RefreshSymbolByRng(int32_t stripPos) {
    curStripPos = Wrap(stripPos);
    engine::Random& random = engine::Random::Global();
    // A number is drawn for each symbol, value or not; UpdateSymbol drops it where it does not
    // belong.
    for (int32_t k = 0; k < static_cast<int32_t>(symbols.size()); ++k)
        UpdateSymbol(symbols[static_cast<size_t>(k)].Get(), StripAt(stripPos + k),
                     std::to_string(random.Next(80, 800)));
}

void SingleReelView_Link::RefreshSymbolByRngWithSymbolText(int32_t stripPos,
                                                           const std::vector<std::string>& symbolText) {
    curStripPos = Wrap(stripPos);
    for (int32_t k = 0; k < static_cast<int32_t>(symbols.size()); ++k) {
        const int32_t id = StripAt(stripPos + k);
        const SymbolSetting* setting = SettingOf(id);
        // Text k belongs to symbol k. With three texts, symbols[3] and later ones are drawn
        // without any.
        const bool valued = setting && setting->isLinkSymbol && k < static_cast<int32_t>(symbolText.size());
        UpdateSymbol(symbols[static_cast<size_t>(k)].Get(), id,
                     valued ? symbolText[static_cast<size_t>(k)] : std::string());
    }
}

void SingleReelView_Link::ShowSymbol() {
    for (const auto& view : symbols)
        if (view) view->Show();
}

// Goes by the symbol each view shows now; plain symbols stay visible. The views stay hidden until
// ShowSymbol.
void SingleReelView_Link::HideLinkSymbol() {
    for (const auto& view : symbols) {
        const SymbolSetting* setting = view ? SettingOf(view->id()) : nullptr;
        if (setting && setting->isLinkSymbol) view->Hide();
    }
}

std::string SingleReelView_Link::GetSymbolText(int32_t reelIndex, int32_t symbolPos, bool passJP) {
    int32_t reel = reelIndex;
    int32_t row = symbolPos;
    if (inLinkScene) {
        // A cell has one resting row, position 0; other positions take a shown value and move the
        // strip on. For position 0 the index is split: with five reels, cell 7 is reel 2, row 1.
        if (symbolPos != 0) return GetSymbolTextForShow(passJP);
        reel = reelIndex % kReels;
        row = reelIndex / kReels;
    }
    if (reel < 0 || row < 0 || reel >= static_cast<int32_t>(linkSymbolText.size()) ||
        row >= static_cast<int32_t>(linkSymbolText[static_cast<size_t>(reel)].size()))
        return {};
    return linkSymbolText[static_cast<size_t>(reel)][static_cast<size_t>(row)];
}

// The index runs on without limit and is wrapped at each read, negative ones too: -1 on ten
// entries reads entry 9. Passed-over names also advance it. With {"Mini", "88", "Major"}, index 0
// and passJP, "88" is returned and the index is left at 2.
std::string SingleReelView_Link::GetSymbolTextForShow(bool passJP) {
    const auto length = static_cast<int32_t>(linkSymboleMultipleStrip.size());
    if (length == 0) return {};
    // A strip of jackpot names alone shows its next entry all the same.
    for (int32_t tries = 0; tries < length; ++tries) {
        const int32_t at = ((currentMultipleRng % length) + length) % length;
        ++currentMultipleRng;
        const std::string& text = linkSymboleMultipleStrip[static_cast<size_t>(at)];
        if (!passJP || !IsPictureJackpot(text)) return text;
    }
    // A full lap has brought the index back to the entry it began at, and that one is shown.
    return linkSymboleMultipleStrip[static_cast<size_t>(((currentMultipleRng++ % length) + length) % length)];
}

void SingleReelView_Link::DrawEnteringSymbol(SymbolView* top, int32_t symbolID) {
    std::string text;
    const SymbolSetting* setting = SettingOf(symbolID);
    // Plain symbols skip this block and so use up no shown value. A reel without a stop gets an
    // empty text.
    if (thisRoundRng && setting && setting->isLinkSymbol && index >= 0 &&
        index < static_cast<int32_t>(thisRoundRng->size())) {
        // The distance from the stop is the resting row: position 11 with stop 10 gives 1, the
        // text of row 1. Outside 0 to 2 the symbol only passes by.
        const int32_t rest = curStripPos - (*thisRoundRng)[static_cast<size_t>(index)];
        text = rest >= 0 && rest <= 2 ? GetSymbolText(index, rest, setting->passJPText)
                                      : GetSymbolTextForShow(setting->passJPText);
    }
    // These reels report no landing of their own.
    UpdateSymbol(top, symbolID, text);
}

void SingleReelView_Link::DoReset() {
    SingleReelView::DoReset();
    // Cleared for each spin, so that a later early stop is not mistaken for a column release.
    isSingleEmgStop = false;
    if (!reelSetting || !runtimeReelSetting()) return;
    // The first column of the Link grid (cells 0, 5 and 10) starts like the first reel.
    if (index == 5 || index == 10) {
        runtimeReelSetting()->passCount = reelSetting->firstPassCount;
        // When sped up, the count is capped at the number of symbols: 20 passes with 4 symbols
        // become 4.
        if (isSpeedUp)
            runtimeReelSetting()->passCount =
                std::min(runtimeReelSetting()->passCount, static_cast<int32_t>(symbols.size()));
    }
}

void SingleReelView_Link::DoEmgStop() {
    if (!isSingleEmgStop) return SingleReelView::DoEmgStop();
    if (!isRolling || isEmgStopping || !runtimeReelSetting()) return;
    // A released column keeps its speed and passes: it only becomes stoppable.
    const int32_t n = static_cast<int32_t>(symbols.size());
    if (isCanStop) {
        // With more than n passes left, the reel jumps to the stop's starting position and counts
        // anew; otherwise it runs out. For 20 passes and n = 4, it jumps after 5 passes but not
        // after 17.
        if (runtimeReelSetting()->passCount - curPassCount > n) {
            curStripPos = Wrap(GetCanStopStartPos());
            curPassCount = 0;
            totalPassCount = 0;
        }
        return;
    }
    SetCanStop();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SingleReelView_Link, "Korvane.Slot.SingleReelView_Link") {
    using Korvane::Slot::SingleReelView_Link;
    type.Base<Korvane::Slot::SingleReelView>().Field("jpSprite", &SingleReelView_Link::jpSprite);
}
