#include "bingo/quenmoor/client/CommonTool.h"
#include "bingo/quenmoor/client/Model1.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace Korvane::Bingo::Quenmoor;

namespace {
// A meter that keeps its underscore fields across scene reloads.
class MeterProbe : public engine::Behaviour {
public:
    uint64_t _credit = 0;
    std::string _dollarSign;
    int32_t shown = 0;
};
class EmptyProbe : public engine::Behaviour {
public:
    int32_t value = 0;
};
}  // namespace

ENGINE_TYPE(MeterProbe, "Tests.MeterProbe") {
    type.Base<engine::Behaviour>()
        .Field("_credit", &MeterProbe::_credit)
        .Field("_dollarSign", &MeterProbe::_dollarSign)
        .Field("shown", &MeterProbe::shown);
}
ENGINE_TYPE(EmptyProbe, "Tests.EmptyProbe") { type.Base<engine::Behaviour>().Field("value", &EmptyProbe::value); }

using ClientPieces = enginetest::EngineFixture;

TEST_F(ClientPieces, FieldStoreCarriesUnderscoreFieldsToTheNextComponentOfTheSameType) {
    auto* first = engine::GameObject::Create("A")->AddComponent<MeterProbe>();
    auto* later = engine::GameObject::Create("B")->AddComponent<MeterProbe>();
    Model1::Instance().Load(*later);  // nothing saved yet: untouched
    EXPECT_EQ(later->_credit, 0u);
    first->_credit = 5, first->_dollarSign = "$", first->shown = 9;
    Model1::Instance().Save(*first);
    first->_credit = 77;
    Model1::Instance().Save(*first);  // the second save wins
    Model1::Instance().Load(*later);
    EXPECT_EQ(later->_credit, 77u);
    EXPECT_EQ(later->_dollarSign, "$");
    EXPECT_EQ(later->shown, 0);  // not an underscore field

    auto* empty = engine::GameObject::Create("C")->AddComponent<EmptyProbe>();
    empty->value = 3;
    Model1::Instance().Save(*empty);
    EXPECT_TRUE(Model1::Instance().Has(typeid(EmptyProbe)));
    empty->value = 4;
    Model1::Instance().Load(*empty);
    EXPECT_EQ(empty->value, 4);
}

TEST_F(ClientPieces, ConsoleRunsARegisteredCommandWithItsFirstWord) {
    std::vector<std::string> seen;
    CommonTool& tool = CommonTool::Instance();
    EXPECT_EQ(&CommonTool::Instance(), &tool);
    tool.m_CommonList.Set("showBonusWin", [&](const std::string& word) { seen.push_back(word); });
    for (const char* text : {"showBonusWin 3 extra", "showBonusWin", "other 1", ""}) tool.OnEnterCommon(text);
    EXPECT_EQ(seen, (std::vector<std::string>{"3", ""}));
}
