/*
 * These tests feed texts to the sprite digit row, its overlay counterpart and the board labels,
 * then read back what each one shows. The rows draw from the art built by DigitArt, whose sprite
 * names carry their character, so the active items can be turned back into text. A text is either
 * drawn whole or refused, and a refused one leaves the previous number in place. Objects created
 * through Made are destroyed in TearDown, before the sorting layers and the engine fixture are
 * reset.
 */
#include "core/extensions/CustomStringExtension.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TextMesh.h"
#include "engine/tests/EngineTestSupport.h"
#include "slot/framework/ui/CustomizedNumberSystem.h"
#include "slot/framework/ui/CustomizedNumberSystem_UI.h"
#include "slot/framework/ui/TextBoardLabel.h"
#include "slot/framework/ui/TextShadow.h"
#include "slot/framework/ui/UITextBoardLabel.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

using Korvane::Slot::CustomizedNumberSetting;
using Korvane::Slot::CustomizedNumberSystem;
using Korvane::Slot::CustomizedNumberSystem_UI;

// Digits 0-9 and the group separator; the digit 1 is narrow, the separator narrower.
std::shared_ptr<CustomizedNumberSetting> DigitArt() {
    // Differing widths make the placement checks meaningful: with equal widths, a row that ignored
    // them would still pass.
    auto art = std::make_shared<CustomizedNumberSetting>();
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ","}) {
        const std::string k = key;
        const float width = k == "1" ? 40.0f : k == "," ? 20.0f : 60.0f;
        // The sprite name is the prefix "digit " plus the character; the readers below cut six
        // characters to get the character back, so the prefix and that number must change
        // together.
        art->settings.push_back({k, engine::Sprite::Create(nullptr, "digit " + k), width});
    }
    return art;
}

class NumberDigitsTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The rows are expected on layer Game6, so it has to be registered before a row prepares
        // its items.
        engine::SortingLayer::SetLayers({"Default", "Game4", "Game5", "Game6"});
    }
    void TearDown() override {
        for (engine::GameObject* object : made) engine::Object::DestroyImmediate(object);
        engine::SortingLayer::Reset();
        EngineFixture::TearDown();
    }
    // A row of 25 digits, the length of the largest credit with its separators, drawn at twice
    // its size from (3, 1, 0).
    CustomizedNumberSystem* MakeRow(int32_t maxItems = 25) {
        engine::GameObject* root = Made("Row");
        // A start other than the origin and a scale other than 1 show that the row shifts relative
        // to where it began and multiplies the shift by its scale.
        root->transform()->SetLocalPosition({3, 1, 0});
        root->transform()->SetLocalScale({2, 2, 1});
        engine::GameObject* digit = Made("Digit");
        digit->AddComponent<engine::SpriteRenderer>();
        auto* row = root->AddComponent<CustomizedNumberSystem>();
        // The fields are filled in after the component is added; this works because the row makes
        // its items only when the first number arrives.
        row->numberSettingObj = DigitArt();
        row->baseItem = digit;
        row->maxItemCount = maxItems;
        row->useLayerSetting = true;
        return row;
    }
    engine::GameObject* Made(const std::string& name) {
        made.push_back(engine::GameObject::Create(name));
        return made.back();
    }
    // The shown digits' sprites, without their "digit " prefix.
    static std::string Shown(const CustomizedNumberSystem& row) {
        std::string out;
        // Items beyond the current text stay in the list but are inactive, so the active flag
        // alone decides what counts as shown.
        for (const auto& item : row.numberItems)
            if (item->gameObject()->activeSelf()) out += item->sprite()->name.substr(6);
        return out;
    }

    // Holds every object handed out by Made, in creation order, for TearDown to destroy.
    std::vector<engine::GameObject*> made;
    engine::LogCapture log;
};

TEST_F(NumberDigitsTest, ARowPreparesOnItsFirstNumberAndCentresTheDigitsByTheirWidths) {
    CustomizedNumberSystem* row = MakeRow();
    EXPECT_TRUE(row->numberItems.empty()) << "nothing is made before the first number";
    // The first number makes the whole pool of maxItemCount items, not just the two needed here.
    row->SetNumber("10");
    ASSERT_TRUE(row->initComplete);
    ASSERT_EQ(row->numberItems.size(), 25u);
    EXPECT_EQ(row->numberItems[24]->gameObject()->name(), "number_24");
    // MakeRow switches the layer setting on without naming a layer or an order, so these are the
    // values the row supplies itself.
    EXPECT_EQ(row->numberItems[0]->sortingLayerName(), "Game6");
    EXPECT_EQ(row->numberItems[0]->sortingOrder(), 6);
    // The template object is hidden once the items exist, otherwise it would be drawn beside them.
    EXPECT_FALSE(row->baseItem->activeSelf());
    EXPECT_EQ(Shown(*row), "10");
    EXPECT_FLOAT_EQ(row->numberItems[0]->transform()->localPosition().x, 0);
    // Neighbouring centres lie half of each width apart: the 1 is 40 wide and the 0 is 60, so (40
    // + 60) / 2 = 50.
    EXPECT_FLOAT_EQ(row->numberItems[1]->transform()->localPosition().x, 50);
    // The centres span 50, half of that is 25, and the scale of 2 makes the shift 50, which puts
    // the row at 3 - 50 = -47.
    EXPECT_FLOAT_EQ(row->transform()->localPosition().x, 3 - 25 * 2);
    EXPECT_FLOAT_EQ(row->transform()->localPosition().y, 1);

    row->SetNumber("123");
    // Going from three digits to one needs the two surplus items switched off again.
    row->SetNumber("7");
    EXPECT_EQ(Shown(*row), "7") << "only one digit is left active";
    // Each shift is taken from the starting position. If shifts added up, the earlier numbers
    // would have left the row somewhere left of 3.
    EXPECT_FLOAT_EQ(row->transform()->localPosition().x, 3) << "one digit at 0 is centred on the start";
    row->SetNumber("");
    EXPECT_EQ(Shown(*row), "7") << "an empty text keeps what was shown";
}

TEST_F(NumberDigitsTest, ZeroAndTheLargestCreditAreDrawnAndWhatTheArtCannotDrawKeepsTheLastNumber) {
    CustomizedNumberSystem* row = MakeRow();
    // The longest positive credit has 19 digits and 6 separators, which fills the 25 prepared
    // items exactly.
    const std::string largest = CustomStringExtension::ToCredit(std::numeric_limits<int64_t>::max());
    ASSERT_EQ(largest, "9,223,372,036,854,775,807");

    row->SetNumber("0");
    EXPECT_EQ(Shown(*row), "0");
    row->SetNumber(largest);
    EXPECT_EQ(Shown(*row), largest);
    const float lastX = row->numberItems[24]->transform()->localPosition().x;
    // None of the 19 digits is a 1, so each is 60 wide: 1140 + 120 = 1260 in total, less half of
    // the first and half of the last digit, gives 1200.
    EXPECT_FLOAT_EQ(lastX, 19 * 60 + 6 * 20 - 0.5f * (60 + 60)) << "19 digits and six separators, centre to centre";
    EXPECT_FLOAT_EQ(row->transform()->localPosition().x, 3 - 0.5f * lastX * 2);

    // The cases cover characters without art and a text one item too long. The smallest 64-bit
    // credit is both, since its minus sign brings it to 26 characters, and the character must
    // still be reported. The case with the added 0 uses only drawable characters, so its length
    // alone is the reason.
    struct Case {
        std::string number;
        const char* error;
    } cases[] = {
        {CustomStringExtension::ToCredit(int64_t{-5}), "has the character \"-\", which has no number setting"},
        {CustomStringExtension::ToCredit(std::numeric_limits<int64_t>::min()), "has the character \"-\""},
        {largest + "0", "needs 26 digits, more than the 25 prepared"},
        {"12.5", "has the character \".\""},
        {"\xE2\x82\xAC"
         "5",
         "has the character \"\xE2\x82\xAC\""},  // a euro sign is one character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Clearing the log for each case keeps an earlier error from satisfying the check.
        log.Clear();
        row->SetNumber(c.number);
        EXPECT_EQ(Shown(*row), largest);
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
    }

    row->testNumber = "1234567";
    // SetCreditNumber takes the plain digits of testNumber and groups them itself, so the
    // separators are not part of the input.
    row->SetCreditNumber();
    EXPECT_EQ(Shown(*row), "1,234,567");
}

TEST_F(NumberDigitsTest, TheOverlayRowPreparesWhenCreatedAndShowsOneImagePerCharacter) {
    engine::GameObject* digit = Made("Digit");
    digit->AddComponent<engine::Image>();
    engine::GameObject* root = Made("OverlayRow");
    // The object stays inactive while its fields are set, because this row prepares as soon as it
    // is activated and needs the art, the template and the item count by then.
    root->SetActive(false);
    auto* row = root->AddComponent<CustomizedNumberSystem_UI>();
    row->numberSettingObj = DigitArt();
    row->baseItem = digit;
    row->maxItemCount = 4;
    root->SetActive(true);
    ASSERT_EQ(row->numberItems.size(), 4u);
    EXPECT_EQ(row->numberItems[3]->gameObject()->name(), "number_3");

    auto shown = [&] {
        std::string out;
        for (const auto& item : row->numberItems)
            if (item->gameObject()->activeSelf()) out += item->sprite()->name.substr(6);
        return out;
    };
    row->SetNumber("1,25");
    EXPECT_EQ(shown(), "1,25");
    row->SetNumber("9");
    EXPECT_EQ(shown(), "9");
    // Refused in turn: an empty text, five characters for four items, and a minus sign that has no
    // art.
    for (const char* refused : {"", "12345", "-1"}) row->SetNumber(refused);
    EXPECT_EQ(shown(), "9");
}

TEST_F(NumberDigitsTest, BoardLabelsWriteTheirTextAndTheSpriteLabelReadsBackItsDigits) {
    engine::GameObject* board = Made("Board");
    auto* front = board->AddComponent<engine::TextMesh>();
    auto* sprites = board->AddComponent<Korvane::Slot::TextBoardLabel>();
    // Reset finds the TextMesh on the same object and stores it as the label's target.
    sprites->Reset();
    ASSERT_EQ(sprites->tmpLabel.Get(), front);
    sprites->useSprite = true;
    sprites->Settext("12,500");
    EXPECT_EQ(front->text,
              "<sprite name=\"1\"><sprite name=\"2\"><sprite name=\",\"><sprite name=\"5\"><sprite name=\"0\">"
              "<sprite name=\"0\">");
    // Reading back in sprite mode yields the digits alone: the separator was written as a sprite
    // but is left out, so 12,500 returns as 12500.
    EXPECT_EQ(sprites->text(), "12500");
    sprites->useSprite = false;
    // Without sprites the text passes through unchanged in both directions, including characters
    // that are not digits.
    sprites->Settext("x 3");
    EXPECT_EQ(sprites->text(), "x 3");

    engine::GameObject* shadowed = Made("Shadowed");
    auto* shadow = shadowed->AddComponent<Korvane::Slot::TextShadow>();
    shadow->frontLabel = shadowed->AddComponent<engine::TextMesh>();
    shadow->shadowLabel = Made("Shadow")->AddComponent<engine::TextMesh>();
    // One call writes both meshes, which may sit on different objects.
    shadow->Settext("1,000");
    EXPECT_EQ(shadow->shadowLabel->text, "1,000");
    EXPECT_EQ(shadow->text(), "1,000");

    engine::GameObject* overlay = Made("Overlay");
    auto* text = overlay->AddComponent<engine::Text>();
    auto* ui = overlay->AddComponent<Korvane::Slot::UITextBoardLabel>();
    ui->Reset();
    ui->Settext("25");
    EXPECT_EQ(text->text(), "25");
    EXPECT_EQ(ui->text(), "25");

    auto* unset = Made("Unset")->AddComponent<Korvane::Slot::UITextBoardLabel>();
    unset->Settext("5");  // a label without its text writes nowhere and reads empty
    EXPECT_EQ(unset->text(), "");
}

}  // namespace
