#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "slot/framework/link/LinkSymbolView.h"
#include "slot/framework/link/SingleReelView_Link.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot;

// One reel of a game with the feature: five cells (one hidden above, three rows, one below), each
// a value-capable symbol with labels for the value symbols C2 (id 2) and C3 (id 3).
class LinkReelTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* host = engine::GameObject::Create("Reel");
        reel = host->AddComponent<SingleReelView_Link>();
        reel->index = 1;
        settings = std::make_shared<SymbolSettingCollection>();
        settings->symbolSettings.resize(4);
        settings->symbolSettings[2].isLinkSymbol = true;
        settings->symbolSettings[3].isLinkSymbol = true;
        reel->symbolSettingCollection = settings;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(i));
            cell->transform()->SetParent(host->transform(), false);
            auto* symbol = cell->AddComponent<LinkSymbolView>();
            symbol->linkNums.resize(4);
            for (int id : {2, 3}) {
                engine::GameObject* label = engine::GameObject::Create("Label");
                label->transform()->SetParent(cell->transform(), false);
                symbol->linkNums[static_cast<size_t>(id)] = label->AddComponent<engine::TextMesh>();
            }
            engine::GameObject* jp = engine::GameObject::Create("JP");
            jp->transform()->SetParent(cell->transform(), false);
            symbol->sprite_JP = jp->AddComponent<engine::SpriteRenderer>();
            reel->symbols.emplace_back(symbol);
        }
        for (int i = 0; i < 4; ++i) reel->jpSprite.push_back(std::make_shared<engine::Sprite>());
    }
    LinkSymbolView* Cell(size_t k) const { return dynamic_cast<LinkSymbolView*>(reel->symbols[k].Get()); }
    // The text the cell shows, or "-" when no label shows.
    static std::string Shown(const LinkSymbolView* cell, int id = 2) {
        const auto& label = cell->linkNums[static_cast<size_t>(id)];
        return label->gameObject()->activeSelf() ? label->text : "-";
    }

    engine::Ref<SingleReelView_Link> reel;
    std::shared_ptr<SymbolSettingCollection> settings;
};

TEST_F(LinkReelTest, ValueSymbolsComingToRestShowTheSpinsTextsAndTheOthersTheShownValues) {
    reel->strip = std::make_shared<std::vector<int32_t>>(20, 2);
    reel->thisRoundRng = std::vector<int32_t>{1, 12, 1, 1, 1};  // reel 1 stops at 12
    reel->linkSymbolText = {{}, {"5K", "MINI", "250"}, {}, {}, {}};
    reel->linkSymboleMultipleStrip = {"1", "2", "3"};
    reel->curStripPos = 17;
    std::vector<std::string> entering;
    for (int pass = 0; pass < 7; ++pass) {
        reel->SwapByTransform();
        entering.push_back(std::to_string(reel->curStripPos) + ":" + Shown(Cell(0)));
    }
    EXPECT_EQ(entering, (std::vector<std::string>{"16:1", "15:2", "14:250", "13:MINI", "12:5K", "11:3", "10:1"}));
}

TEST_F(LinkReelTest, ShownValuesPassJackpotNamesWhereTheSymbolSaysSoAndAnEmptyStripShowsNone) {
    settings->symbolSettings[2].passJPText = true;
    reel->linkSymboleMultipleStrip = {"5", "Mini", "10"};
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(reel->GetSymbolTextForShow(true));
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "10", "5", "10"}));
    EXPECT_EQ(reel->GetSymbolTextForShow(false), "5");
    EXPECT_EQ(reel->GetSymbolTextForShow(false), "Mini") << "a symbol that does not pass them shows them";
    reel->linkSymboleMultipleStrip.clear();
    EXPECT_EQ(reel->GetSymbolTextForShow(true), "");

    // In the Link grid a cell has one row; other rows and cells past the texts give no final text.
    reel->inLinkScene = true;
    reel->linkSymbolText = {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}, {"j", "k", "l"}, {"m", "n", "o"}};
    EXPECT_EQ(reel->GetSymbolText(7, 0, false), "h") << "cell 7 is reel 2, row 1";
    EXPECT_EQ(reel->GetSymbolText(15, 0, false), "");
}

TEST_F(LinkReelTest, ScreenJackpotsDrawAsTheValueSymbolWithTheirNameOrPictureAndPlaceholdersAreNumbers) {
    reel->UpdateSymbol(0, 10000, "");
    EXPECT_EQ(Cell(1)->id(), 2);
    EXPECT_EQ(Shown(Cell(1)), "Grand");
    reel->UpdateSymbol(1, 10002, "");
    EXPECT_EQ(Cell(2)->id(), 2);
    EXPECT_EQ(Shown(Cell(2)), "-");
    EXPECT_EQ(Cell(2)->sprite_JP->sprite(), reel->jpSprite[2]) << "Minor as a picture";
    reel->UpdateSymbol(2, 1, "99");
    EXPECT_EQ(Shown(Cell(3)), "-") << "a plain symbol carries no text";

    reel->strip = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 3, 2, 3, 2, 1});
    reel->RefreshSymbolByRng(0);
    for (size_t k = 0; k < 5; ++k) {
        const int id = Cell(k)->id();
        const std::string text = Shown(Cell(k), id);
        ASSERT_NE(text, "-") << k;
        EXPECT_GE(std::stoi(text), 80);
        EXPECT_LE(std::stoi(text), 799);
    }
}

}  // namespace
