/*
 * Checks the helpers around asset bundles: scrambling and restoring their bytes, reading version
 * and hash out of bundle files, the list kept by BundleFile, and the material swap of
 * BundleImageMaterial. The bundles are built in memory with BundleWriter and written to a fresh
 * folder only where a path is needed. Scrambling works in place on the caller's bytes, so the
 * tests keep a plain copy or restore the same vector before loading it.
 */
#include "data/bundles/AssetBundleUtils.h"
#include "data/bundles/BundleEncryptKeyCode.h"
#include "data/bundles/BundleFile.h"
#include "data/bundles/BundleImageMaterial.h"
#include "engine/assets/BundleWriter.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Gives repeatable bytes: 5, 36, 67 and so on, cut to 8 bits, so byte 9 is 284 - 256 = 28. As 31
// is odd, no value repeats within 256 bytes, and a shifted or swapped byte would show.
std::vector<uint8_t> Pattern(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + 5);
    return bytes;
}

TEST(BundleScramblerTest, ScramblingChangesTheFirst128BytesOnlyAndRestoresEveryLength) {
    const std::vector<uint8_t> key = BundleEncryptKeyCode::GetEncryptKeyBytes();
    ASSERT_EQ(key.size(), 128u);
    // The lengths surround the 128-byte limit and include an empty vector, which must pass through
    // untouched.
    for (size_t length : {0u, 1u, 10u, 127u, 128u, 129u, 1000u}) {
        SCOPED_TRACE(length);
        const std::vector<uint8_t> plain = Pattern(length);
        std::vector<uint8_t> data = plain;
        BundleEncryptKeyCode::EncryptData(data);
        for (size_t i = 0; i < length; ++i) {
            // Compares two truths: below 128 every single byte must differ from the plain one,
            // from 128 on every byte must be equal.
            EXPECT_EQ(data[i] == plain[i], i >= 128) << "byte " << i;
        }
        // Comparing addresses shows that the same vector is restored and returned, not a copy.
        EXPECT_EQ(&BundleEncryptKeyCode::DecryptData(data), &data);
        EXPECT_EQ(data, plain);
    }
}

TEST(BundleScramblerTest, AScrambledBundleOpensOnlyOnceRestored) {
    std::vector<uint8_t> bytes =
        BundleWriter("slot").AddAsset("reel", "TextAsset", "reel.txt", std::string("r")).Build();
    BundleEncryptKeyCode::EncryptData(bytes);
    EXPECT_THROW(AssetBundle::LoadFromMemory(bytes), AssetBundleError);
    // DecryptData restores the vector that was just refused, so the same bytes now load.
    auto bundle = AssetBundle::LoadFromMemory(BundleEncryptKeyCode::DecryptData(bytes));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("reel")->text(), "r");
    bundle->Unload(true);
}

TEST(BundleFileUtilitiesTest, VersionsHashesAndBundleLists) {
    const auto folder = engine::testing::FreshFolder("bundle-utils");
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before its path is returned.
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (folder / name).string();
    };
    // The version is stored as text inside the bundle, which is why "forty" can be tried below.
    auto bundle = [](const std::string& version) {
        return BundleWriter("b")
            .AddAsset("bundle_version", "TextAsset", "bundle_version.txt", version)
            .AddAsset("bundle_hash", "TextAsset", "bundle_hash.txt", std::string("abc"))
            .Build();
    };
    EXPECT_EQ(AssetBundleUtils::GetBundleVersion(write("good", bundle("42"))), 42);
    EXPECT_EQ(AssetBundleUtils::GetBundleHash((folder / "good").string()), "abc");
    // Version 0 stands for every failure here: no file, a file that is no bundle, and a version
    // that is no number.
    EXPECT_EQ(AssetBundleUtils::GetBundleVersion((folder / "absent").string()), 0);
    EXPECT_EQ(AssetBundleUtils::GetBundleVersion(write("junk", {1, 2, 3})), 0);
    EXPECT_EQ(AssetBundleUtils::GetBundleVersion(write("word", bundle("forty"))), 0);
    // A hash that cannot be read has no value at all, where the version falls back to 0.
    EXPECT_FALSE(AssetBundleUtils::GetBundleHash((folder / "junk").string()));
    std::filesystem::remove_all(folder);

    BundleFile list;
    list.AddData("a", "1", "x");
    list.AddData("b", "2", "y");
    list.AddData("a", "3", "z");
    // AddData does not replace an entry of the same name, and the lookup finds the first one, so
    // the size is "1" and not "3".
    EXPECT_EQ(list.GetDataByName("a")->size, "1");
    // Takes out both entries named "a", leaving one of three.
    list.RemoveData("a");
    ASSERT_EQ(list.bundles.size(), 1u);
    EXPECT_EQ(list.bundles[0].name, "b");
    EXPECT_FALSE(list.ContainsData("a"));
}

class BundleImageMaterialTest : public enginetest::EngineFixture {};

TEST_F(BundleImageMaterialTest, AGraphicGetsAFreshMaterialOfItsShaderAndTexture) {
    GameObject* holder = GameObject::Create("icon");
    // The holder stays inactive until image, material and component are all in place; the material
    // is checked right after activation, with no frame in between.
    holder->SetActive(false);
    auto* image = holder->AddComponent<Image>();
    auto old = std::make_shared<Material>(Shader::Find("UI/Glow"));
    auto texture = std::make_shared<Texture2D>(2, 2);
    old->SetTexture("_MainTex", texture);
    image->SetMaterial(old);
    holder->AddComponent<BundleImageMaterial>();
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Image>();
    plain->AddComponent<BundleImageMaterial>();
    holder->SetActive(true);
    // Compares the objects themselves: the material must be a new one, though it keeps the shader
    // and the texture of the old.
    ASSERT_NE(image->material(), old);
    EXPECT_EQ(image->material()->shader(), Shader::Find("UI/Glow"));
    EXPECT_EQ(image->material()->mainTexture(), texture);
    // An image that had no material is not given one.
    EXPECT_FALSE(plain->GetComponent<Image>()->material());
}

}  // namespace
