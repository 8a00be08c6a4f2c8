/*
 * Plays a card's big award as a run of textures on one material, with its object switched on for
 * the award and off after it. Awake fills the empty texture lists and records the plane's layout,
 * which BeginEffect restores for pattern and bonus awards and replaces for the bingo one.
 * BeginPatternEffect turns a pattern id into a mask and an award kind and hands both to
 * BeginEffect. The kind kept there decides which list Update steps through and whether
 * FinishEffect also ends the child effect.
 */
#include "bingo/common/client/views/CardBigAwardEffect.h"

#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/TextureManager.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <string_view>

// MASK_BigCross has the same value as MASK_LuckyHat, so value 1 is listed once, under the latter
// name.
ENGINE_ENUM(Korvane::Bingo::Client::eMaskType, "Korvane.Bingo.Client.eMaskType",
            {{-1, "MASK_NONE"}, {0, "MASK_DoubleH"}, {1, "MASK_LuckyHat"}, {2, "MASK_Square"}});
ENGINE_ENUM(Korvane::Bingo::Client::eAwardType, "Korvane.Bingo.Client.eAwardType",
            {{0, "AWARD_COMMON"}, {1, "AWARD_BONUS"}, {2, "AWARD_BINGO"}});

// The material, the recorded layout and the playing state are not registered: Awake and
// BeginEffect set them at run time.
ENGINE_TYPE(Korvane::Bingo::Client::CardBigAwardEffect, "Korvane.Bingo.Client.CardBigAwardEffect") {
    using C = Korvane::Bingo::Client::CardBigAwardEffect;
    type.Base<engine::Behaviour>()
        .Field("m_TexName", &C::m_TexName)
        .Field("m_PatternTextures", &C::m_PatternTextures)
        .Field("m_MaskTextures", &C::m_MaskTextures)
        .Field("m_BonusTextures", &C::m_BonusTextures)
        .Field("m_BingoTextures", &C::m_BingoTextures)
        .Field("m_ChildEffect", &C::m_ChildEffect)
        .Field("childJoinsMaskedAwards", &C::childJoinsMaskedAwards)
        .Field("bingoAwardX", &C::bingoAwardX);
}

namespace Korvane::Bingo::Client {

namespace {

std::shared_ptr<engine::Texture2D> White() {
    if (TextureManager* textures = TextureManager::Instance(); textures && textures->GetWhiteTexture())
        return textures->GetWhiteTexture();
    // Made once, on the first call that finds no registry texture, and shared by later ones. The
    // registry is asked again on each call, so its own texture takes over once it exists.
    static const auto white = std::make_shared<engine::Texture2D>(1, 1);
    return white;
}

// The registry's group of that name, for a list the scene left empty.
void FillFromRegistry(std::vector<std::shared_ptr<engine::Texture2D>>& textures, const std::string& group) {
    TextureManager* registry = TextureManager::Instance();
    // A list that already has textures is kept whole; the registry's are not added to it.
    if (!registry || !textures.empty()) return;
    const int32_t slot = registry->GetTextureGroup(group);
    for (int32_t i = 0; i < registry->GetTextureCountInGroup(slot); ++i)
        if (auto texture = registry->GetTexture(slot, i)) textures.push_back(std::move(texture));
}

}  // namespace

void CardBigAwardEffect::Awake() {
    m_fLife = -1;
    FillFromRegistry(m_PatternTextures, m_TexName);
    // BeginEffect indexes this list by the eMaskType value, so the group's order must match the
    // enum: 0 DoubleH, 1 LuckyHat or BigCross, 2 Square.
    FillFromRegistry(m_MaskTextures, "Pattern_Mask");
    FillFromRegistry(m_BonusTextures, "Bonus");
    FillFromRegistry(m_BingoTextures, "Bingo");
    if (auto* renderer = GetComponent<engine::Renderer>()) m_Mat = renderer->material();
    // Recorded before any award moves the plane: the bingo award overwrites both, and the next
    // bonus or pattern award puts them back from here.
    m_OriScale = transform()->localScale();
    m_OriPosition = transform()->localPosition();
    gameObject()->SetActive(false);
}

void CardBigAwardEffect::OnDestroy() { m_Mat.reset(); }

const std::vector<std::shared_ptr<engine::Texture2D>>& CardBigAwardEffect::Frames() const {
    switch (m_eAward) {
        case eAwardType::AWARD_BINGO: return m_BingoTextures;
        case eAwardType::AWARD_BONUS: return m_BonusTextures;
        case eAwardType::AWARD_COMMON: break;
    }
    return m_PatternTextures;
}

void CardBigAwardEffect::BeginEffect(float fLife, eMaskType eMask, eAwardType eAward) {
    m_fTimer = 0;
    m_fCurrentTime = 0;
    gameObject()->SetActive(true);
    currentTexture_ = 0;
    enable_ = true;
    m_fLife = fLife;
    m_eMask = eMask;
    m_eAward = eAward;
    engine::GameObject* child = m_ChildEffect.Get();
    switch (eAward) {
        case eAwardType::AWARD_BINGO:
            transform()->SetLocalScale({721, 1, 378});
            // Height stays the scene's own; x and z are replaced.
            transform()->SetLocalPosition({bingoAwardX, m_OriPosition.y, -112});
            if (child) child->SetActive(false);
            // Replaces the pattern mask that an earlier common award may have left on the
            // material.
            if (m_Mat) m_Mat->SetTexture("_MaskTex", White());
            break;
        case eAwardType::AWARD_BONUS:
            transform()->SetLocalScale(m_OriScale);
            transform()->SetLocalPosition(m_OriPosition);
            if (child) child->SetActive(false);
            if (m_Mat) m_Mat->SetTexture("_MaskTex", White());
            break;
        case eAwardType::AWARD_COMMON: {
            transform()->SetLocalScale(m_OriScale);
            transform()->SetLocalPosition(m_OriPosition);
            // Holds for BigCross too, as it equals MASK_LuckyHat. With any other mask and
            // childJoinsMaskedAwards off, the child is left as it is.
            if (child && eMask == eMaskType::MASK_LuckyHat) {
                child->SetActive(false);
            } else if (child && childJoinsMaskedAwards) {
                child->SetActive(true);
                child->SendMessage("BeginEffect", engine::Any(-1.0f), engine::SendMessageOptions::DontRequireReceiver);
            }
            // MASK_NONE is -1 and turns into a huge index here, so it must not reach the list.
            const auto index = static_cast<size_t>(eMask);
            // MASK_NONE keeps the mask texture it had.
            if (eMask != eMaskType::MASK_NONE && m_Mat && index < m_MaskTextures.size())
                m_Mat->SetTexture("_MaskTex", m_MaskTextures[index]);
            break;
        }
    }
}

void CardBigAwardEffect::Update() {
    // Returning before the time is added freezes the award on its frame; after the lock it goes on
    // with the same remainder.
    if (PBController::MachineLock()) return;
    const auto& frames = Frames();
    // m_fFPS is the length of a frame in seconds, about 0.042. Subtracting it instead of zeroing
    // keeps the remainder: with updates 0.0167 s apart, the fourth finds 0.05, shows a frame and
    // carries 0.008 over. An update advances by one frame at most, however long it took.
    if (m_fCurrentTime >= m_fFPS) {
        m_fCurrentTime -= m_fFPS;
        if (!frames.empty()) {
            if (currentTexture_ >= static_cast<int32_t>(frames.size())) currentTexture_ = 0;
            if (m_Mat) m_Mat->SetMainTexture(frames[static_cast<size_t>(currentTexture_)]);
            currentTexture_ = (currentTexture_ + 1) % static_cast<int32_t>(frames.size());
        }
    }
    m_fCurrentTime += engine::Time::deltaTime();
}

// The titles number their patterns differently, so the big ones are found by name in the live
// model's table; the last pattern, Blackout, takes the bingo award.
bool CardBigAwardEffect::BeginPatternEffect(int32_t patternId) {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    if (!model || patternId < 0) return false;
    // Tested ahead of the name table, which has no entry for Blackout.
    if (patternId == model->BlackoutID()) {
        BeginEffect(-1, eMaskType::MASK_NONE, eAwardType::AWARD_BINGO);
        return true;
    }
    static constexpr struct {
        std::string_view name;
        eMaskType mask;
    } kMasked[] = {{"LuckyHat", eMaskType::MASK_LuckyHat},
                   {"BigCross", eMaskType::MASK_BigCross},
                   {"DoubleH", eMaskType::MASK_DoubleH},
                   {"SuperSquare", eMaskType::MASK_Square}};
    for (const auto& pattern : model->Patterns()) {
        if (pattern.ID != patternId) continue;
        // Names must match exactly. The first pattern with the id decides, so a pattern without a
        // mask entry ends the search with false and no award is begun.
        for (const auto& masked : kMasked)
            if (pattern.sName == masked.name) {
                BeginEffect(-1, masked.mask, eAwardType::AWARD_COMMON);
                return true;
            }
        return false;
    }
    return false;
}

void CardBigAwardEffect::FinishEffect() {
    // Makes a repeated call, or one before any award, do nothing.
    if (!gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    enable_ = false;
    // Bonus and bingo awards switched the child off when they began, so there is nothing to end
    // for them.
    if (m_eAward == eAwardType::AWARD_COMMON)
        if (engine::GameObject* child = m_ChildEffect.Get(); child && child->activeSelf())
            child->SendMessage("FinishEffect", engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace Korvane::Bingo::Client
