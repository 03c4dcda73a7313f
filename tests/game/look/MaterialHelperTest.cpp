/*
 * Checks that the helper's getters return the very objects the engine's material library holds for
 * their paths, and that the helper neither owns them nor remembers a failed load. The helper is a
 * single instance that outlives the engines built here, so the second test uses it before, between
 * and during engines.
 */
#include "game/look/MaterialHelper.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "tests/support/TestEngine.h"

using engine::Material;
using engine::MaterialLibrary;
using twofold::MaterialHelper;
using twofold::test::TestEngine;

namespace {

TEST(MaterialHelperTest, EachGetterHandsOutTheEngineMaterialOfItsPath) {
    TestEngine engine;
    using Getter = std::shared_ptr<Material> (MaterialHelper::*)();
    // Pairs each getter with its path, so that one loop can call them through member pointers. A
    // new getter needs a line here to be covered.
    const std::pair<Getter, const char*> cases[] = {
        {&MaterialHelper::GetFrictionMaterial, "Materials\\Friction"},
        {&MaterialHelper::GetGreyMaterial, "Materials\\Grey"},
        {&MaterialHelper::GetResversalMaterial, "Materials\\ReversalColor"},
        {&MaterialHelper::GetMainMaterial, "Materials\\Main"},
        {&MaterialHelper::GetLightMaterial, "Materials\\LightBlend"},
        {&MaterialHelper::GetOverlayMaterial, "Materials\\Overlay"},
        {&MaterialHelper::GetPixelCornerMaterial, "Materials\\PixelCorner"},
    };
    MaterialHelper* helper = MaterialHelper::GetInstance();
    for (const auto& [getter, path] : cases) {
        SCOPED_TRACE(path);
        const auto material = (helper->*getter)();
        ASSERT_NE(material, nullptr);
        // Compares pointers, not contents: the library hands out one object per path, and the
        // helper must not make a copy of its own.
        EXPECT_EQ(material, MaterialLibrary::Current().Load(path));
        EXPECT_EQ((helper->*getter)(), material);
    }
    const auto friction = helper->GetFrictionMaterial();
    // This material has no shader and serves as a holder of values such as "friction".
    EXPECT_EQ(friction->GetShader(), nullptr);
    EXPECT_TRUE(friction->HasFloat("friction"));
    EXPECT_EQ(MaterialLibrary::ShaderOf(*helper->GetPixelCornerMaterial()),
              MaterialLibrary::FindShader("Shader/PixelCorner"));
}

TEST(MaterialHelperTest, ReleasedMaterialsAreLoadedAgainAndAMissingEngineIsRetried) {
    MaterialHelper* helper = MaterialHelper::GetInstance();
    // The null result must not be remembered, or the calls made once an engine exists would fail
    // too.
    EXPECT_EQ(helper->GetGreyMaterial(), nullptr);  // no engine yet

    // A weak pointer watches the material without owning it; a shared one would keep it alive and
    // spoil the check after the block.
    std::weak_ptr<Material> first;
    {
        TestEngine engine;
        helper->LoadAll();
        first = helper->GetGreyMaterial();
        ASSERT_FALSE(first.expired());
    }
    // The engine has gone and its library with it; the helper kept nothing alive.
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(helper->GetGreyMaterial(), nullptr);

    TestEngine engine;
    const auto grey = helper->GetGreyMaterial();
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey, MaterialLibrary::Current().Load("Materials\\Grey"));
}

}  // namespace
