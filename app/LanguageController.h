#pragma once

#include "data/tables/LanguageType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The bingo titles' older language switch: labels that show rows of the "ui" sheet of the
// game-language book by message id, re-labelled when the language changes.
class LanguageController : public engine::Behaviour {
public:
    // Row ids of the "ui" sheet. Stored in scenes: never renumber.
    enum class LanguageMessage : int32_t {
        // "auto" is spelt auto_: the word is reserved in C++.
        automaticgames = 1,
        auto_,
        play,
        chooseQuestion,
        ChooseYourBestNumber,
        end,
        extra,
        InsufficientCredit,
        no,
        pressbutton,
        presstostart,
        stop,
        useWinnings,
        yes,
        extraball,
        credit,
        freeball,
        games,
        FiftyGames,
        OneHundredGames,
        TwentyFiveHundredGames,
        FiveHundredGames,
        Ask,
        AutoBuyextraballs,
        DoNotBuyAnyExtraBalls,
        bonuswin,
        win,
        FreeGameOf,
        totalbet,
        freegames,
        gamewin,
        totalwin,
        touchtocontine,
        youhavewon,
        expend,
        GiveUpFreeBall,
        GoodLuck,
        PickFreeExtraBall,
        Ball,
        Start,
        Levelup,
        BonusEnd,
        BonusWin,
        YouWin,
        Round1,
        Round2,
        Round3,
        Fight,
        AutoMenu_ExtraBall,
        Title_BonusWin,
        ExtraBallFree,
        Bonus_Play,
        Red_FreeBall,
        Yellow_Freeball,
        Quenmoor_ShowWin,
        Halvane_YouWinShadow,
        Halvane_BonusWinShadow,
        Mirazel_PressButton,
        Mirazel_ExtraBall,
        Mirazel_Credit
    };

    // Objects whose LanguageButton labels a 3-D text, and those whose labels a UI text.
    std::vector<engine::Ref<engine::GameObject>> LanguageButton;
    std::vector<engine::Ref<engine::GameObject>> LanguageButtonNGUI;

    static inline LanguageType CurrentType = LanguageType::ENG;
    static engine::MulticastDelegate<void(int32_t)>& OnLanguageChange();
    static inline std::function<std::string(int32_t id)> GetStringDelegate;

    // Relabels every button when `type` differs from what the labels show.
    void ChangeLanguage(int32_t type);
    static LanguageType GetLanguageType() { return CurrentType; }
    // Empty while no lookup is installed.
    static std::string GetString(int32_t id) { return GetStringDelegate ? GetStringDelegate(id) : std::string(); }
    LanguageType GameLanguageType() const { return _GameLanguageType; }

    // Lets the language manager reach this class through the data layer's hooks.
    static void BindHooks();

    LanguageController() = default;
    LanguageController(const LanguageController&) = default;
    ~LanguageController() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LanguageType _GameLanguageType = LanguageType::ENG;
};
