/*
 * Keeps scene labels in step with one language shared by all controllers. Each controller joins a
 * static change list in Awake and leaves it when destroyed. A change sent to that list makes the
 * controller walk its two object lists, and each label then fetches its own string through the
 * static lookup. The hooks set the language, announce it and install that lookup, so callers in
 * the data layer need no controller instance.
 */
#include "app/LanguageController.h"

#include "app/LanguageButton.h"
#include "data/LobbyShellHooks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

// The function-local static is built on first use, so the list exists however early a caller asks
// for it.
engine::MulticastDelegate<void(int32_t)>& LanguageController::OnLanguageChange() {
    static engine::MulticastDelegate<void(int32_t)> list;
    return list;
}

void LanguageController::Awake() {
    OnLanguageChange().Add(engine::Delegate<void(int32_t)>::Bind(this, &LanguageController::ChangeLanguage));
    // Taking the labels to be in ENG makes the next call relabel them for another CurrentType;
    // when CurrentType is ENG they keep the text they already hold.
    _GameLanguageType = LanguageType::ENG;
    ChangeLanguage(static_cast<int32_t>(CurrentType));
}

void LanguageController::OnDestroy() {
    // An equal delegate is built anew here, so it must name the same object and method as the one
    // added in Awake.
    OnLanguageChange().Remove(engine::Delegate<void(int32_t)>::Bind(this, &LanguageController::ChangeLanguage));
}

// An object destroyed without its hooks (an engine reset) leaves the language list too.
LanguageController::~LanguageController() {
    OnLanguageChange().Remove(engine::Delegate<void(int32_t)>::Bind(this, &LanguageController::ChangeLanguage));
}

void LanguageController::ChangeLanguage(int32_t type) {
    // CurrentType is shared, while _GameLanguageType is what this controller last applied. The
    // test uses the latter because the hook may have set CurrentType beforehand; comparing against
    // the old CurrentType would then skip the relabelling.
    CurrentType = static_cast<LanguageType>(type);
    if (_GameLanguageType == CurrentType) return;
    _GameLanguageType = CurrentType;
    // Destroyed or unset objects and objects without a label component are passed over. The :: is
    // needed because the member list of the same name hides the class. The lookup must already
    // serve the new language, since labels read their strings during this loop.
    for (const auto& object : LanguageButton)
        if (object)
            if (auto* button = object->GetComponent<::LanguageButton>()) button->SettingLanguage();
    for (const auto& object : LanguageButtonNGUI)
        if (object)
            if (auto* button = object->GetComponent<::LanguageButton>()) button->SettingLanguageNGUI();
}

void LanguageController::BindHooks() {
    auto& hooks = LobbyShellHooks::Instance();
    // Sets the shared value only. Labels already on screen change when languageControllerOnChange
    // runs, and controllers that wake later pick the value up in Awake.
    hooks.setLanguageControllerType = [](int32_t language) { CurrentType = static_cast<LanguageType>(language); };
    hooks.languageControllerOnChange = [](int32_t language) {
        // A copy: a controller destroyed by a listener leaves this dispatch intact.
        engine::MulticastDelegate<void(int32_t)> list = OnLanguageChange();
        list.Invoke(language);
    };
    // Replaces the lookup without relabelling anything, so install it before announcing a
    // language; until then GetString yields empty text.
    hooks.setGetStringDelegate = [](std::function<std::string(int32_t)> getString) {
        GetStringDelegate = std::move(getString);
    };
}

ENGINE_TYPE(LanguageController, "LanguageController") {
    type.Base<engine::Behaviour>()
        .Field("LanguageButton", &LanguageController::LanguageButton)
        .Field("LanguageButtonNGUI", &LanguageController::LanguageButtonNGUI);
}

// The message ids as scenes name them ("auto" is the C++ auto_).
ENGINE_ENUM(LanguageController::LanguageMessage, "LanguageController+LanguageMessage",
            {{1, "automaticgames"},
             {2, "auto"},
             {3, "play"},
             {4, "chooseQuestion"},
             {5, "ChooseYourBestNumber"},
             {6, "end"},
             {7, "extra"},
             {8, "InsufficientCredit"},
             {9, "no"},
             {10, "pressbutton"},
             {11, "presstostart"},
             {12, "stop"},
             {13, "useWinnings"},
             {14, "yes"},
             {15, "extraball"},
             {16, "credit"},
             {17, "freeball"},
             {18, "games"},
             {19, "FiftyGames"},
             {20, "OneHundredGames"},
             {21, "TwentyFiveHundredGames"},
             {22, "FiveHundredGames"},
             {23, "Ask"},
             {24, "AutoBuyextraballs"},
             {25, "DoNotBuyAnyExtraBalls"},
             {26, "bonuswin"},
             {27, "win"},
             {28, "FreeGameOf"},
             {29, "totalbet"},
             {30, "freegames"},
             {31, "gamewin"},
             {32, "totalwin"},
             {33, "touchtocontine"},
             {34, "youhavewon"},
             {35, "expend"},
             {36, "GiveUpFreeBall"},
             {37, "GoodLuck"},
             {38, "PickFreeExtraBall"},
             {39, "Ball"},
             {40, "Start"},
             {41, "Levelup"},
             {42, "BonusEnd"},
             {43, "BonusWin"},
             {44, "YouWin"},
             {45, "Round1"},
             {46, "Round2"},
             {47, "Round3"},
             {48, "Fight"},
             {49, "AutoMenu_ExtraBall"},
             {50, "Title_BonusWin"},
             {51, "ExtraBallFree"},
             {52, "Bonus_Play"},
             {53, "Red_FreeBall"},
             {54, "Yellow_Freeball"},
             {55, "Quenmoor_ShowWin"},
             {56, "Halvane_YouWinShadow"},
             {57, "Halvane_BonusWinShadow"},
             {58, "Mirazel_PressButton"},
             {59, "Mirazel_ExtraBall"},
             {60, "Mirazel_Credit"}});
