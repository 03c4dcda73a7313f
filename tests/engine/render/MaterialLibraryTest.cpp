/*
 * Checks that materials and shaders can be looked up and that shaders change pixels as expected,
 * from a four by two texture up to drawn canvases. The lookups go through the current library
 * while a render fixture is alive and collects its warnings. The full-frame effects need no
 * fixture: they run one source texture through Blit into a destination that is reused from step to
 * step. The last two tests draw an image with a material on a fixture's canvas and read the
 * finished frame back, once for each thread parameter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;
using engine::Image;
using engine::Material;
using engine::MaterialLibrary;
using engine::Texture;
using namespace twofold::test;

TEST(MaterialLibrary, MaterialsBySharedPathAndShadersByName) {
    RenderFixture f;
    auto& library = MaterialLibrary::Current();
    for (const char* name :
         {"Grey", "ReversalColor", "LightBlend", "Main", "Overlay", "PixelCorner"}) {
        SCOPED_TRACE(name);
        const auto m = library.Load(std::string("Materials\\") + name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(library.Load(std::string("Materials\\") + name), m);  // identity
        EXPECT_NE(m->GetShader(), nullptr);
    }
    // A material need not have a shader: this one only carries named floats, so callers must
    // expect GetShader to return null.
    const auto friction = library.Load("Materials\\Friction");
    ASSERT_NE(friction, nullptr);
    EXPECT_EQ(friction->GetShader(), nullptr);
    EXPECT_TRUE(friction->HasFloat("friction"));
    EXPECT_TRUE(friction->HasFloat("bounciness"));

    // Drops whatever the loads above reported, so the count below covers the three failed loads
    // alone. The repeated path adds one warning and the other path a second.
    f.warnings.clear();
    EXPECT_EQ(library.Load("Materials\\Nope"), nullptr);
    EXPECT_EQ(library.Load("Materials\\Nope"), nullptr);
    // The last part of the path matches a material loaded above, but the folder counts too.
    EXPECT_EQ(library.Load("Elsewhere\\Grey"), nullptr);
    EXPECT_EQ(f.warnings.size(), 2u);  // once per path

    EXPECT_TRUE(MaterialLibrary::SupportsImageEffects());
    for (const char* shader : {"Shader/MosaicVF", "Shader/Snow",
                               "Shader/BrightnessSaturationContrast", "Shader/PixelCorner"}) {
        EXPECT_TRUE(MaterialLibrary::IsShaderSupported(shader)) << shader;
    }
    EXPECT_FALSE(MaterialLibrary::IsShaderSupported("Shader/Missing"));
}

TEST(MaterialLibrary, FrameShadersThroughBlit) {
    Texture src(4, 2);
    // Row 0 is a red ramp of 0, 60, 120 and 180, so a shifted column shows up; row 1 is a flat
    // green.
    for (int x = 0; x < 4; ++x) {
        src.SetPixel(x, 0, {static_cast<uint8_t>(x * 60), 0, 0, 255});
        src.SetPixel(x, 1, {0, 200, 0, 255});
    }
    Texture dst(1, 1);
    MaterialLibrary::Blit(src, dst, nullptr);  // plain copy, resized
    ASSERT_EQ(dst.Width(), 4);
    EXPECT_EQ(dst.GetPixel(3, 0), src.GetPixel(3, 0));

    Material mosaic("Mosaic", MaterialLibrary::FindShader("Shader/MosaicVF"));
    MaterialLibrary::Blit(src, dst, &mosaic);  // size 0: unchanged
    EXPECT_EQ(dst.GetPixel(1, 0), src.GetPixel(1, 0));
    // Blocks of 2 split the 4 x 2 frame into columns 0-1 and 2-3. Both centres lie in row 1, so
    // the red pixels of row 0 must turn green.
    mosaic.SetInt("_MosaicSize", 2);
    MaterialLibrary::Blit(src, dst, &mosaic);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(dst.GetPixel(0, y), src.GetPixel(1, 1));  // each 2 x 2 block: its centre
        EXPECT_EQ(dst.GetPixel(3, y), src.GetPixel(3, 1));
    }

    Material bsc("Effect", MaterialLibrary::FindShader("Shader/BrightnessSaturationContrast"));
    MaterialLibrary::Blit(src, dst, &bsc);  // all 1: unchanged
    EXPECT_EQ(dst.GetPixel(2, 0), src.GetPixel(2, 0));
    bsc.SetFloat("_Saturation", 0.0f);
    bsc.SetFloat("_Contrast", 0.0f);
    MaterialLibrary::Blit(src, dst, &bsc);  // no contrast: mid grey
    EXPECT_EQ(dst.GetPixel(2, 1), (Color32{128, 128, 128, 255}));

    Material grey("Grey");  // no shader: found by name
    MaterialLibrary::Blit(src, dst, &grey);
    // The source pixel is pure green 200; at the usual luma weight of 0.587 that gives 117.4,
    // stored as 117.
    EXPECT_EQ(dst.GetPixel(0, 1), (Color32{117, 117, 117, 255}));
}

class MaterialLibraryPixels : public twofold::test::DrawThreads {};
INSTANTIATE_TEST_SUITE_P(Threads, MaterialLibraryPixels, ::testing::Values(1, 4),
                         twofold::test::ThreadsName);

TEST_P(MaterialLibraryPixels, PixelCornerCutsTheCorners) {
    RenderFixture f;
    Image* image =
        RenderFixture::MakeImage(f.MakeCanvas(), {0, 0}, {400, 200}, engine::Color(1, 0, 0));
    auto m =
        std::make_shared<Material>("Corner", MaterialLibrary::FindShader("Shader/PixelCorner"));
    // The image spans -200 to 200 by -100 to 100, so each of the 40 x 20 shader pixels covers 10
    // canvas units. The probes below sit 5 units inside a cell's edge.
    m->SetFloat("_Width", 40);
    m->SetFloat("_Height", 20);
    m->SetInt("_Scale", 5);  // cells of 5 of the 40 x 20 pixels: 50 canvas px here
    image->SetMaterial(m);
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-195, 95), BLACK);  // corner cell
    EXPECT_EQ(f.AtCanvas(-145, 95), BLACK);  // next along the edge
    EXPECT_EQ(f.AtCanvas(-95, 95), RED);
    EXPECT_EQ(f.AtCanvas(-145, 45), RED);  // diagonal neighbour stays
    EXPECT_EQ(f.AtCanvas(195, -95), BLACK);
    EXPECT_EQ(f.AtCanvas(0, 0), RED);
}

// Colour-only shaders take the renderer's quick path; the result must be what shading every
// pixel gives, for pictures (tinted and faded) and plain quads.
TEST_P(MaterialLibraryPixels, ColourOnlyShadersDrawAsPixelByPixelShading) {
    const auto picture = RenderFixture::Picture(
        {"abca", "cc.b", "aabb"},
        {{'a', {200, 40, 10, 255}}, {'b', {10, 220, 90, 128}}, {'c', {90, 90, 250, 255}}});
    const struct {
        const char* name;
        std::shared_ptr<Texture> texture;
        engine::Color tint;
    } cases[] = {{"picture", picture, engine::Color::White()},
                 {"tinted picture", picture, engine::Color(0.9f, 0.5f, 0.7f, 1.0f)},
                 {"faded picture", picture, engine::Color(1.0f, 1.0f, 1.0f, 0.6f)},
                 {"plain quad", nullptr, engine::Color(0.8f, 0.3f, 0.2f, 0.7f)}};
    for (const char* name : {"Shader/Grey", "Shader/ReversalColor", "Shader/Main"}) {
        const auto quick = MaterialLibrary::FindShader(name);
        ASSERT_NE(quick, nullptr);
        // Without this mark both shaders would shade pixel by pixel and the comparison would prove
        // nothing.
        ASSERT_TRUE(quick->IsColourOnly());
        // The same program, not marked: every pixel goes through it.
        const auto slow =
            std::make_shared<const engine::Shader>("slow", quick->Pixel(), quick->Blend(), nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ", " + c.name);
            std::vector<Texture> frames;
            for (const auto& shader : {quick, slow}) {
                // A new fixture for each shader keeps the two frames independent; frames[0] is the
                // quick one and frames[1] the slow one.
                RenderFixture f;
                Image* image =
                    RenderFixture::MakeImage(f.MakeCanvas(), {0, 0}, {400, 300}, c.tint, c.texture);
                image->SetMaterial(std::make_shared<Material>("m", shader));
                frames.push_back(f.Draw());
            }
            int worst = 0;
            for (int y = 0; y < frames[0].Height(); ++y) {
                for (int x = 0; x < frames[0].Width(); ++x) {
                    const Color32 a = frames[0].GetPixel(x, y), b = frames[1].GetPixel(x, y);
                    // The list's element type is deduced from the first pair alone, so that one
                    // must be spelled out. The bytes promote to int before subtraction, so a
                    // negative difference is kept for abs.
                    for (const auto& [p, q] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}})
                        worst = std::max(worst, std::abs(p - q));
                }
            }
            EXPECT_LE(worst, 1) << "channel levels apart";
            // Canvas (-150, 0): a "c" texel of the picture.
            EXPECT_NE(frames[0].GetPixel(81, 54), (Color32{0, 0, 0, 255})) << "drawn at all";
        }
    }
}
