/*
 * Builds and serves a fixed table of named texture groups. Creating the registry reads
 * TextureStorage::Instance(), so the storage has to be awake and filled first: groups copy their
 * texture pointers once and don't follow later changes to the storage arrays. Callers turn a name
 * into a slot number with GetTextureGroup, then pass that number to GetTextureCountInGroup or
 * GetTexture. Lookups answer a bad slot or index with -1, zero or null, so results can be chained
 * without checks in between.
 */
#include "bingo/common/client/views/TextureManager.h"

#include "bingo/common/client/views/TextureStorage.h"
#include "engine/runtime/Log.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace Korvane::Bingo::Client {

// The white texture is the fourth entry of "Pattern_Mask", hence the size test before index 3.
// With no storage, no such array or a shorter one, m_WhiteTexture stays null.
TextureManager::TextureManager() {
    const TextureStorage* storage = TextureStorage::Instance();
    if (const auto* masks = storage ? storage->GetArrary("Pattern_Mask") : nullptr; masks && masks->size() > 3)
        m_WhiteTexture = (*masks)[3];
}

// The old registry is destroyed here, so references and pointers obtained from it dangle after
// this call.
TextureManager& TextureManager::Create() {
    instance_.reset(new TextureManager());
    return *instance_;
}

TextureManager& TextureManager::CreateDefault() {
    if (instance_) return *instance_;
    TextureManager& manager = Create();
    // Groups fill the empty table from slot 0 in call order, so "Common" gets slot 0 and "Hit"
    // slot 4.
    manager.AddTextureGroup("Pattern_Common", "Common", 48);
    manager.AddTextureGroup("Pattern_Bonus", "Bonus", 72);
    manager.AddTextureGroup("Pattern_Bingo", "Bingo", 84);
    // Three names take mask entries 0 to 2; entry 3 is the white texture picked up by the
    // constructor.
    manager.AddSingleTextureToGroup("Pattern_Mask", "Pattern_Mask", {"Mask_DoubleH", "Mask_LuckyHat", "Mask_Square"});
    manager.AddTextureGroup("Hit", "Hit", 8);
    return manager;
}

TextureManager& TextureManager::CreateWith(const std::vector<std::string>& groups) {
    if (instance_) return *instance_;
    TextureManager& manager = Create();
    for (const std::string& entry : groups) {
        std::istringstream words(entry);
        std::vector<std::string> parts{std::istream_iterator<std::string>(words), {}};
        if (parts.size() < 3) {
            engine::Log::Error("TextureManager",
                               "a texture group needs a path, a name and a count or textures: \"" + entry + "\"");
            continue;
        }
        const std::string& last = parts[2];
        int32_t count = -1;
        const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), count);
        // The third word is a count only if it is the last word and a number to its final
        // character. "Hit Hit 8" makes a group of 8, while "Hit Hit 8x" or a number too big for
        // int32_t makes a group of one named texture.
        if (parts.size() == 3 && error == std::errc{} && end == last.data() + last.size())
            manager.AddTextureGroup(parts[0], parts[1], count);
        else
            manager.AddSingleTextureToGroup(parts[0], parts[1], {parts.begin() + 2, parts.end()});
    }
    return manager;
}

void TextureManager::AddTextureGroup(const std::string& sPath, const std::string& sTexName, int32_t inTex) {
    const int32_t slot = FindEmptyGroup();
    // A full table, a name already taken or a negative count leaves the registry unchanged,
    // without a log entry. For a duplicate name the first group wins.
    if (slot < 0 || GetTextureGroup(sTexName) >= 0 || inTex < 0) return;
    cTextureGroup group{sTexName, {}, inTex};
    TextureStorage* storage = TextureStorage::Instance();
    const auto* source = storage ? storage->GetArrary(sPath) : nullptr;
    // A storage array shorter than the group leaves the missing textures empty.
    for (int32_t i = 0; i < inTex; ++i)
        group.m_Textures.push_back(
            source && i < static_cast<int32_t>(source->size()) ? (*source)[static_cast<size_t>(i)] : nullptr);
    m_pTextureGroup[static_cast<size_t>(slot)] = std::move(group);
}

void TextureManager::AddSingleTextureToGroup(const std::string& sPath, const std::string& sGroupName,
                                             const std::vector<std::string>& sTexNames) {
    // Textures are taken by position from the start of the array at sPath; the list of names
    // supplies their number.
    AddTextureGroup(sPath, sGroupName, static_cast<int32_t>(sTexNames.size()));
}

int32_t TextureManager::FindEmptyGroup() const {
    for (int32_t i = 0; i < m_iMaxTexGroup; ++i)
        if (!m_pTextureGroup[static_cast<size_t>(i)]) return i;
    return -1;
}

int32_t TextureManager::GetTextureGroup(const std::string& sName) const {
    for (int32_t i = 0; i < m_iMaxTexGroup; ++i)
        if (m_pTextureGroup[static_cast<size_t>(i)] && m_pTextureGroup[static_cast<size_t>(i)]->sName == sName)
            return i;
    return -1;
}

const TextureManager::cTextureGroup* TextureManager::Group(int32_t iGroup) const {
    if (iGroup < 0 || iGroup >= m_iMaxTexGroup) return nullptr;
    const auto& slot = m_pTextureGroup[static_cast<size_t>(iGroup)];
    return slot ? &*slot : nullptr;
}

int32_t TextureManager::GetTextureCountInGroup(int32_t iGroup) const {
    const cTextureGroup* group = Group(iGroup);
    return group ? group->iNumber : 0;
}

std::shared_ptr<engine::Texture2D> TextureManager::GetTexture(int32_t iGroup, int32_t id) const {
    // The test against iNumber also guards the vector, because AddTextureGroup pushes exactly
    // iNumber entries, empty ones included. A null result can therefore mean a bad index or an
    // empty texture.
    const cTextureGroup* group = Group(iGroup);
    if (!group || id < 0 || id >= group->iNumber) return nullptr;
    return group->m_Textures[static_cast<size_t>(id)];
}

// Empties the slots for reuse but keeps the registry and its white texture. Pointers returned by
// Group are invalid afterwards.
void TextureManager::DeInit() {
    for (auto& slot : m_pTextureGroup) slot.reset();
}

void TextureManager::OnDestory() {
    if (instance_) instance_->DeInit();
    instance_.reset();
}

}  // namespace Korvane::Bingo::Client
