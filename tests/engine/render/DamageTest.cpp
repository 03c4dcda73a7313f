// Frames drawn again only where their drawing changed equal, byte for byte, frames drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FrameEffect.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::Texture;
using engine::Vector2;
using namespace twofold::test;

namespace {

// Ten tiles across 640 pixels makes them 64 wide. The height is no multiple of that (360 / 64 =
// 5.6), so the bottom row of tiles is cut short.
constexpr int SCREEN_W = 640, SCREEN_H = 360;  // 10 x 6 tiles

// A pixel-art picture with runs of equal texels and single odd ones.
std::shared_ptr<Texture> Pattern(int w, int h, uint8_t seed) {
    auto t = Texture::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // For seed 5 the texel (0, 2) is an odd one, since 0 + 6 + 5 = 11. Its red is 250
            // where the rest of its run has 5.
            const bool odd = (x * 7 + y * 3 + seed) % 11 == 0;
            // Mixes clear, half-transparent and opaque texels, so both blending and plain copying
            // are exercised.
            const uint8_t a = (x + y) % 9 == 0 ? 0 : (x % 5 == 0 ? 140 : 255);
            t->SetPixel(x, y,
                        {static_cast<uint8_t>(odd ? 250 : (x / 3) * 20 + seed),
                         static_cast<uint8_t>((y / 2) * 30), static_cast<uint8_t>(seed * 3), a});
        }
    }
    return t;
}

// A busy scene: a wide stretched layer, sprites over one another, a masked group and a camera
// whose background is the clear colour.
struct Scene {
    RenderFixture f;
    GameObject* eye = nullptr;
    SwapEffect* effect = nullptr;
    std::shared_ptr<Texture> layerPicture, spritePicture, swapped;
    Image* layer = nullptr;
    std::vector<Image*> sprites;
    GameObject* mask = nullptr;
    Image* extra = nullptr;

    Scene() {
        f.Engine().GetDevice().SetScreenSize(SCREEN_W, SCREEN_H);
        eye = GameObject::Create("Camera");
        eye->AddComponent<engine::Camera>()->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f));
        effect = eye->AddComponent<SwapEffect>();
        // Starts switched off; a later step turns it on, and another turns it off again.
        effect->SetEnabled(false);
        engine::Canvas* canvas = f.MakeCanvas();
        layerPicture = Pattern(40, 12, 5);
        layer =
            RenderFixture::MakeImage(canvas, {0, -200}, {1930, 560}, Color(1, 1, 1), layerPicture);
        spritePicture = Pattern(9, 9, 40);
        // Sprites are 150 wide and 140 apart, so neighbours share a strip 10 wide wherever their
        // heights overlap. Every fourth one is translucent, so redrawing it also needs what lies
        // beneath.
        for (int i = 0; i < 12; ++i) {
            sprites.push_back(RenderFixture::MakeImage(
                canvas, {-800.0f + i * 140.0f, (i % 3) * 120.0f - 100.0f}, {150, 150},
                Color(1, 1, 1, i % 4 == 0 ? 0.6f : 1.0f), spritePicture));
        }
        mask = GameObject::CreateUI("Mask", canvas->GetGameObject());
        mask->GetRectTransform()->SetAnchoredPosition({500, 300});
        mask->GetRectTransform()->SetSizeDelta({300, 200});
        mask->AddComponent<engine::Mask>();
        // Larger than the 300 x 200 mask and shifted, so it sticks out on each side and the mask
        // has something to cut off.
        RenderFixture::MakeImage(mask, {40, 20}, {400, 300}, Color(0.9f, 0.5f, 0.2f, 0.8f),
                                 Pattern(13, 7, 90));
    }
};

Vector2 Position(Image* image) {
    return image->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
}

// Moves relative to the current place, so the shifts add up from step to step.
void Move(Image* image, Vector2 by) {
    image->GetGameObject()->GetRectTransform()->SetAnchoredPosition(Position(image) + by);
}

// The changes made between frames, each followed by a drawn frame.
const std::vector<std::function<void(Scene&)>>& Steps() {
    // The steps capture nothing and change only the scene they are given, so the same list can be
    // played on a fresh scene in each run.
    static const std::vector<std::function<void(Scene&)>> steps = {
        [](Scene&) {},  // nothing changed
        [](Scene& s) {
            Move(s.sprites[2], {3, 0});
        },  // a pixel on screen
        [](Scene& s) {
            // The layer's texels are about 48 canvas units wide (1930 / 40). A shift of 0.4 leaves
            // most pixels as they were and changes some near texel edges, which still have to be
            // found.
            Move(s.layer, {0.4f, 0});
        },  // the layer slides by less than a texel
        [](Scene& s) {
            Move(s.layer, {0.9f, 0.3f});
        },  // and by a little more
        [](Scene& s) { s.sprites[5]->SetColor(Color(1, 0.5f, 0.5f, 0.9f)); },  // tint and alpha
        [](Scene& s) {
            // Only the picture is written to; no sprite is touched. The change can be noticed only
            // through the texture, and it shows in the sprites that share it.
            s.spritePicture->SetPixel(4, 4, {255, 255, 0, 255});
        },
        [](Scene& s) {
            // Writes through the pointer, past SetPixel. Asking for writable pixels is itself what
            // counts as a change.
            s.layerPicture->Pixels()[17] = {0, 255, 0, 255};
        },
        [](Scene& s) {
            // The texture freed and another made in its place, of the same size.
            s.sprites[7]->SetSprite(nullptr);
            // There is nothing to free yet on this first pass. The next step drops the picture
            // made here and builds one of the same size, which may land at the same address.
            s.swapped.reset();
            s.swapped = Pattern(9, 9, 41);
            s.sprites[7]->SetSprite(RenderFixture::SpriteOf(s.swapped));
        },
        [](Scene& s) {
            // The sprite lets go of the picture before the reset, so that it can really be freed.
            s.sprites[7]->SetSprite(nullptr);
            s.swapped.reset();
            s.swapped = Pattern(9, 9, 42);
            s.sprites[7]->SetSprite(RenderFixture::SpriteOf(s.swapped));
        },
        [](Scene& s) {
            s.mask->GetRectTransform()->SetSizeDelta({260, 200});
        },  // a clip
        [](Scene& s) {
            // The scene does not keep its canvas, so the parent is reached through one of the
            // sprites.
            s.extra = RenderFixture::MakeImage(s.sprites[3]->GetGameObject()->GetParent(),
                                               {100, 100}, {90, 60}, Color(0, 1, 0, 0.5f));
        },
        [](Scene& s) { s.extra->GetGameObject()->SetActive(false); },  // and taken off again
        [](Scene& s) {
            // Shows wherever nothing opaque covers the background, so the change is spread across
            // the frame and not bound to one object.
            s.eye->GetComponent<engine::Camera>()->SetBackgroundColor(Color(0.3f, 0.2f, 0.1f));
        },
        [](Scene& s) { s.effect->SetEnabled(true); },
        [](Scene& s) {
            // A small move while the effect is on: the result must be right after the effect too,
            // not just in the area the sprite crossed.
            Move(s.sprites[1], {0, 6});
        },
        [](Scene& s) { s.effect->SetEnabled(false); },
        [](Scene&) {},
        [](Scene& s) { s.f.Engine().GetDevice().SetScreenSize(SCREEN_W - 64, SCREEN_H); },
        [](Scene&) {},
        [](Scene& s) {
            // Drawn over this one frame only. The empty step that follows must restore the pixels
            // under the line although nothing in the scene has changed.
            s.f.Renderer().DrawOverlayLine({10, 10}, {300, 200}, Color(1, 1, 1), 2.0f);
        },
        [](Scene&) {},  // the line is gone
        [](Scene& s) {
            // Three canvas units make one screen pixel, so this is half a pixel left and a sixth
            // up, for all twelve sprites at once.
            for (Image* sprite : s.sprites)
                Move(sprite, {-1.5f, 0.5f});
        },
    };
    return steps;
}

std::vector<std::vector<Color32>> DrawSteps(bool damage) {
    // A switch for the whole rasterizer and not for one scene. It is set before the scene is built
    // and turned on again at the end for the tests that follow.
    engine::rasterizer::UseDamage(damage);
    Scene scene;
    std::vector<std::vector<Color32>> frames;
    const auto keep = [&](const Texture& frame) {
        // Copied, because the next Draw replaces the frame's contents.
        frames.emplace_back(frame.Pixels(),
                            frame.Pixels() + static_cast<size_t>(frame.Width()) * frame.Height());
    };
    // Frame 0 is the scene as built, so frame i is the one drawn after step i, counting steps from
    // 1.
    keep(scene.f.Draw());
    for (const auto& step : Steps()) {
        step(scene);
        keep(scene.f.Draw());
    }
    engine::rasterizer::UseDamage(true);
    return frames;
}

class Damage : public DrawThreads {};
INSTANTIATE_TEST_SUITE_P(Threads, Damage, ::testing::Values(1, 4), ThreadsName);

TEST_P(Damage, FramesDrawnWhereTheyChangedEqualFramesDrawnWhole) {
    const auto whole = DrawSteps(false);
    const auto kept = DrawSteps(true);
    ASSERT_EQ(kept.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        // One step narrows the screen from 640 to 576 pixels, so the frame sizes differ along the
        // list but must agree between the two runs.
        ASSERT_EQ(kept[i].size(), whole[i].size()) << "frame " << i;
        EXPECT_TRUE(kept[i] == whole[i]) << "frame " << i << " (0: before the first step) differs";
    }
    // The steps change the frame: a scheme that never redraws would fail above.
    EXPECT_NE(whole[1], whole[2]);
    // Step 7 writes a single texel of the layer's picture through the raw pointer, and that alone
    // must be visible on screen.
    EXPECT_NE(whole[6], whole[7]);
}

// The content stamp tells every write and every texture apart, even one at a freed one's address.
TEST(TextureStamp, ChangesWithEveryWriteAndNeverRepeats) {
    Texture t(4, 4);
    std::vector<uint64_t> seen{t.Stamp()};
    // Compares the stamp with every one recorded so far, not just the last, and then records it,
    // so a value that comes back later is caught too.
    const auto changed = [&](const char* what) {
        for (uint64_t s : seen)
            EXPECT_NE(t.Stamp(), s) << what;
        seen.push_back(t.Stamp());
    };
    // The const reference picks the reading overload of Pixels. Calling it on t itself would count
    // as a write.
    const Texture& view = t;
    static_cast<void>(view.Pixels());
    static_cast<void>(view.GetPixel(1, 1));
    EXPECT_EQ(t.Stamp(), seen.back()) << "reading changes nothing";
    t.SetPixel(1, 1, {1, 2, 3, 4});
    changed("SetPixel");
    t.Fill({5, 6, 7, 8});
    changed("Fill");
    static_cast<void>(t.Pixels());
    changed("writable pixels");
    // The assigned texture has the same size and was never drawn to, and the stamp must still be
    // new.
    t = Texture(4, 4);
    changed("assignment");
    Texture copy(t);
    EXPECT_NE(copy.Stamp(), t.Stamp());
    Texture moved(std::move(copy));
    EXPECT_NE(moved.Stamp(), t.Stamp());
    // Each texture is freed at the end of its round, so the next may be given the same address.
    // Its stamp must differ all the same, or a cached drawing of the old one would pass for
    // current.
    for (int i = 0; i < 3; ++i) {
        auto fresh = std::make_unique<Texture>(4, 4);
        for (uint64_t s : seen)
            EXPECT_NE(fresh->Stamp(), s);
        seen.push_back(fresh->Stamp());
    }
}

}  // namespace
