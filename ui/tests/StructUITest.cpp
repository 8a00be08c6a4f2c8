/*
 * Checks that a StructUI view stores its record and parameters before its fill hook runs, and
 * empties the record before its clear hook runs. RowView logs the title it sees in each hook,
 * which makes that order visible.
 */
#include "engine/tests/EngineTestSupport.h"
#include "ui/StructUI.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Row {
    std::string title;
    int count = 0;
};

class RowView : public StructUI<Row> {
public:
    std::vector<std::string> calls;

protected:
    void InitialUIInfo() override { calls.push_back("init:" + Info().title); }
    void ClearUIInfo() override { calls.push_back("clear:" + Info().title); }
};

class StructUITest : public enginetest::EngineFixture {};

TEST_F(StructUITest, BindingStoresTheRecordThenFillsAndClearingEmpties) {
    auto* view = GameObject::Create("Row")->AddComponent<RowView>();
    view->ResetUI(Row{"gold", 3}, ObjectArray{Any(int32_t{7})});
    EXPECT_EQ(view->Info().count, 3);
    ASSERT_EQ(view->Param().size(), 1u);
    EXPECT_EQ(view->Param()[0].As<int32_t>(), 7);
    // Binding again replaces both record and parameters without a clear in between.
    view->ResetUI(Row{"gems", 1}, {});
    EXPECT_TRUE(view->Param().empty());
    view->Clear();
    EXPECT_EQ(view->Info().count, 0);
    // The bare "clear:" shows that the title was already empty when the hook ran.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init:gold", "init:gems", "clear:"}));
}

}  // namespace
