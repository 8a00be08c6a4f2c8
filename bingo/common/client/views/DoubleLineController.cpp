/*
 * Draws a two-line win with two of three animated strokes, whose indices 0, 1 and 2 are the top,
 * centre and bottom rows. ShowPattern turns a pattern id into two play flags, mirrors the lower of
 * the two strokes and starts them; StopAnim stops and hides all three. The flags also tell the
 * machine-lock handler which strokes to resume after a pause. Start must run first, as it measures
 * the scales and subscribes to the lock.
 */
#include "bingo/common/client/views/DoubleLineController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/MachineLock.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/anim/AnimationState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <string_view>

ENGINE_TYPE(Korvane::Bingo::Client::DoubleLineController, "Korvane.Bingo.Client.DoubleLineController") {
    using C = Korvane::Bingo::Client::DoubleLineController;
    type.Base<engine::Behaviour>()
        .Field("SmallLine_0", &C::SmallLine_0)
        .Field("SmallLine_1", &C::SmallLine_1)
        .Field("SmallLine_2", &C::SmallLine_2)
        .Field("SmallLineAnim_0", &C::SmallLineAnim_0)
        .Field("SmallLineAnim_1", &C::SmallLineAnim_1)
        .Field("SmallLineAnim_2", &C::SmallLineAnim_2)
        .Method("ShowPattern", &C::ShowPattern)
        .Method("StopAnim", &C::StopAnim)
        .Method("Test", &C::Test)
        .Method("ShowPatternTest", &C::ShowPatternTest);
}

namespace Korvane::Bingo::Client {

namespace {
// The id of the title's pattern of that name; -1 when it has none.
int32_t PatternNamed(std::string_view name) {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    if (!model) return -1;
    for (const auto& pattern : model->Patterns())
        if (pattern.sName == name) return pattern.ID;
    return -1;
}
constexpr const char* kTwoLinePatterns[] = {"TopTwoLine", "BottomTwoLine", "RailTwoLine"};
void ShowRenderer(engine::GameObject* line, bool shown) {
    if (!line) return;
    if (auto* renderer = line->GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}
}  // namespace

// Negative ids are refused first: PatternNamed gives -1 for a name the title lacks, so an id of -1
// would otherwise match a missing pattern.
bool DoubleLineController::IsTwoLinePattern(int32_t patternID) {
    if (patternID < 0) return false;
    for (const char* name : kTwoLinePatterns)
        if (PatternNamed(name) == patternID) return true;
    return false;
}

// A copy subscribes anew when it starts.
DoubleLineController::DoubleLineController(const DoubleLineController& other)
    : engine::Behaviour(other),
      SmallLine_0(other.SmallLine_0),
      SmallLine_1(other.SmallLine_1),
      SmallLine_2(other.SmallLine_2),
      SmallLineAnim_0(other.SmallLineAnim_0),
      SmallLineAnim_1(other.SmallLineAnim_1),
      SmallLineAnim_2(other.SmallLineAnim_2),
      OriginalScale(other.OriginalScale),
      ReverseScale(other.ReverseScale) {}

// The index must be 0 to 2, as it is not checked; the same holds for Anim and Flag. The result is
// null when the scene leaves the stroke unset.
engine::GameObject* DoubleLineController::Line(size_t i) const {
    const engine::Ref<engine::GameObject>* lines[] = {&SmallLine_0, &SmallLine_1, &SmallLine_2};
    return lines[i]->Get();
}

engine::Animation* DoubleLineController::Anim(size_t i) const {
    const engine::Ref<engine::Animation>* anims[] = {&SmallLineAnim_0, &SmallLineAnim_1, &SmallLineAnim_2};
    return anims[i]->Get();
}

// False for a missing animation, so a caller that gets true may use Anim(i) without a null check.
bool DoubleLineController::Playing(size_t i) const {
    engine::Animation* anim = Anim(i);
    return anim && anim->IsPlaying(kClip);
}

void DoubleLineController::SetSpeed(size_t i, float speed) {
    if (engine::Animation* anim = Anim(i))
        if (engine::AnimationState* state = (*anim)[kClip]) state->speed = speed;
}

bool& DoubleLineController::Flag(size_t i) {
    bool* flags[] = {&m_bIsSmallLinePlay_0, &m_bIsSmallLinePlay_1, &m_bIsSmallLinePlay_2};
    return *flags[i];
}

void DoubleLineController::Start() {
    // The first stroke is the reference for all scales, and its own scale is not changed here.
    // Negating x mirrors a stroke: (2, 1, 1) becomes (-2, 1, 1).
    if (engine::GameObject* first = Line(0)) OriginalScale = first->transform()->localScale();
    ReverseScale = {-OriginalScale.x, OriginalScale.y, OriginalScale.z};
    // Init comes before StopAnim because it looks up the animations left unset, and StopAnim can
    // only stop those it finds.
    Init();
    StopAnim();
    machineLock_ = engine::Delegate<void(bool)>::Bind(this, &DoubleLineController::OnMachineLock);
    Common::MachineLock::OnMachineLockChanged.Add(machineLock_);
}

// Removes the subscription made in Start, so the lock event does not call a destroyed object.
void DoubleLineController::OnDestroy() { Common::MachineLock::OnMachineLockChanged.RemoveAllOf(this); }

void DoubleLineController::Init() {
    engine::Ref<engine::Animation>* anims[] = {&SmallLineAnim_0, &SmallLineAnim_1, &SmallLineAnim_2};
    for (size_t i = 0; i < 3; ++i) {
        if (!*anims[i])
            if (engine::GameObject* line = Line(i)) *anims[i] = line->GetComponent<engine::Animation>();
        Flag(i) = false;
    }
    // Only strokes 1 and 2 are ever mirrored, so only they need their scale put back.
    for (size_t i : {size_t{1}, size_t{2}})
        if (engine::GameObject* line = Line(i)) line->transform()->SetLocalScale(OriginalScale);
    m_bIsPasueing = false;
}

void DoubleLineController::StopAnim() {
    for (size_t i = 0; i < 3; ++i)
        if (Playing(i)) {
            // A lock may have left the speed at 0; it is set back to 1 before the stop so that the
            // next play is not frozen.
            SetSpeed(i, 1);
            Anim(i)->Stop(kClip);
        }
    for (size_t i : {size_t{1}, size_t{2}})
        if (engine::GameObject* line = Line(i)) line->transform()->SetLocalScale(OriginalScale);
    for (size_t i = 0; i < 3; ++i) ShowRenderer(Line(i), false);
}

// The title leaves open whether the marked strokes show; a player sees a two-line win drawn, so
// the two marked strokes show and play.
void DoubleLineController::ShowPattern(int32_t r_iID) {
    // Clears the flags and the mirroring of the previous pattern; otherwise a top win after a rail
    // win would also play stroke 2.
    Init();
    PBDebug::Log("Show Pattern " + std::to_string(r_iID));
    size_t mirrored = 0;
    if (r_iID >= 0 && r_iID == PatternNamed("RailTwoLine")) {
        mirrored = 2;
        m_bIsSmallLinePlay_0 = m_bIsSmallLinePlay_2 = true;
    } else if (r_iID >= 0 && r_iID == PatternNamed("BottomTwoLine")) {
        mirrored = 2;
        m_bIsSmallLinePlay_1 = m_bIsSmallLinePlay_2 = true;
    } else if (r_iID >= 0 && r_iID == PatternNamed("TopTwoLine")) {
        mirrored = 1;
        m_bIsSmallLinePlay_0 = m_bIsSmallLinePlay_1 = true;
    } else {
        // Any other id leaves with all flags cleared and starts nothing; what the renderers show
        // is not touched.
        return;
    }
    // The scale is set before playing, so the stroke is mirrored from its first frame. For
    // "BottomTwoLine" strokes 1 and 2 play and stroke 2 is mirrored.
    if (engine::GameObject* line = Line(mirrored)) line->transform()->SetLocalScale(ReverseScale);
    PlayFlagged();
}

// A stroke of the pattern shown before goes: one presentation may follow another unstopped.
void DoubleLineController::PlayFlagged() {
    for (size_t i = 0; i < 3; ++i) {
        ShowRenderer(Line(i), Flag(i));
        if (engine::Animation* anim = Anim(i)) {
            if (Flag(i))
                anim->Play(kClip);
            else
                anim->Stop(kClip);
        }
    }
}

bool DoubleLineController::bIsAnyAnimationPlaying() const {
    for (size_t i = 0; i < 3; ++i)
        if (Playing(i)) return true;
    return false;
}

void DoubleLineController::OnMachineLock(bool value) {
    // Pauses by setting the speed to 0 rather than stopping, so each stroke keeps its place in the
    // clip. With no flag set the lock is ignored, and m_bIsPasueing stays false.
    if (value && (m_bIsSmallLinePlay_0 || m_bIsSmallLinePlay_1 || m_bIsSmallLinePlay_2)) {
        for (size_t i = 0; i < 3; ++i)
            if (Playing(i)) SetSpeed(i, 0);
        m_bIsPasueing = true;
    } else if (!value && m_bIsPasueing) {
        // Resumes by flag, which covers the strokes of the pattern shown; an unlock without an
        // earlier pause does nothing.
        for (size_t i = 0; i < 3; ++i)
            if (Flag(i)) SetSpeed(i, 1);
        m_bIsPasueing = false;
    }
}

void DoubleLineController::Test() {
    // Init clears the flags and the test sets none, so a machine lock does not pause this stroke.
    // ShowPatternTest behaves the same way.
    Init();
    ShowRenderer(Line(2), true);
    if (engine::Animation* anim = Anim(2)) anim->Play(kClip);
}

void DoubleLineController::ShowPatternTest() {
    Init();
    for (size_t i : {size_t{0}, size_t{1}}) {
        ShowRenderer(Line(i), true);
        if (engine::Animation* anim = Anim(i)) anim->Play(kClip);
    }
}

// Reads the renderers and not the flags, so it reports what is drawn, test strokes included. With
// strokes 0 and 2 shown the text is "top and bottom"; with none it is empty.
std::string DoubleLineController::Describe() const {
    static constexpr const char* kRows[] = {"top", "centre", "bottom"};
    std::string rows;
    for (size_t i = 0; i < 3; ++i) {
        const engine::GameObject* line = Line(i);
        const auto* renderer = line ? line->GetComponent<engine::Renderer>() : nullptr;
        if (!renderer || !renderer->enabled()) continue;
        rows += (rows.empty() ? "" : " and ") + std::string(kRows[i]);
    }
    return rows;
}

}  // namespace Korvane::Bingo::Client
