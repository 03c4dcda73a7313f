/*
 * Checks that a UI element is moved and scaled once, when its component first becomes active, by
 * the ratio of the screen's aspect to 16:9. The table test sets the screen size, builds the
 * element inactive, sets the two flags and only then activates it, because the flags must be in
 * place before the adaptation runs. A second test covers an object without a RectTransform, whose
 * scale stays as it was.
 */
#include "game/ui/UIFixPos.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using twofold::UIFixPos;
using twofold::test::TestEngine;

namespace {

TEST(UIFixPos, AdaptsOnceToTheScreenAspect) {
    struct Case {
        const char* name;
        int width, height;
        bool isFixedY, isJustFixedHighScreen;
        Vector2 position;
        Vector3 scale;
    };
    // The factor is (width / height) / (16 / 9): 2340x1080 gives 1.21875, so x 100 becomes
    // 121.875, and 1440x1080 gives 0.75, so x becomes 75. With both axes on, a factor above 1
    // moves the element but leaves its size alone.
    const Case cases[] = {
        {"16:9 changes nothing", 1920, 1080, true, false, {100, 50}, {1, 1, 1}},
        {"16:9 x only", 3840, 2160, false, false, {100, 50}, {1, 1, 1}},
        {"wide, both axes keep size", 2340, 1080, true, false, {121.875f, 60.9375f}, {1, 1, 1}},
        {"wide, x only stretches", 2340, 1080, false, false, {121.875f, 50}, {1.21875f, 1, 1}},
        {"wide, high screens only", 2340, 1080, true, true, {100, 50}, {1, 1, 0.5f}},
        {"4:3, both axes shrink", 1440, 1080, true, false, {75, 37.5f}, {0.75f, 0.75f, 1}},
        {"4:3, x only", 1440, 1080, false, false, {75, 50}, {0.75f, 1, 1}},
        {"4:3, high screens adapt", 1440, 1080, true, true, {75, 37.5f}, {0.75f, 0.75f, 1}},
        {"zero-width screen", 0, 1080, true, false, {100, 50}, {1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        t.Get().GetDevice().SetScreenSize(c.width, c.height);
        GameObject* o = GameObject::CreateUI("Element");
        o->SetActive(false);
        engine::RectTransform* rect = o->GetRectTransform();
        rect->SetAnchoredPosition({100, 50});
        // The z of 0.5 is a marker: an adapted element ends with z 1, an untouched one keeps 0.5.
        rect->SetLocalScale({1, 1, 0.5f});
        auto* fix = o->AddComponent<UIFixPos>();
        fix->isFixedY = c.isFixedY;
        fix->isJustFixedHighScreen = c.isJustFixedHighScreen;
        o->SetActive(true);
        EXPECT_TRUE(Vector2::Approximately(rect->GetAnchoredPosition(), c.position));
        const Vector3 s = rect->GetLocalScale();
        EXPECT_FLOAT_EQ(s.x, c.scale.x);
        EXPECT_FLOAT_EQ(s.y, c.scale.y);
        EXPECT_FLOAT_EQ(s.z, c.scale.z);

        // Only creation adapts: showing the element again changes nothing.
        o->SetActive(false);
        // Adapting twice would turn x 121.875 into about 148.5.
        o->SetActive(true);
        EXPECT_TRUE(Vector2::Approximately(rect->GetAnchoredPosition(), c.position));
    }
}

TEST(UIFixPos, LeavesAPlainTransformAlone) {
    TestEngine t;
    t.Get().GetDevice().SetScreenSize(2340, 1080);
    GameObject* o = GameObject::Create("NotCanvas");
    o->GetTransform()->SetLocalScale({2, 2, 2});
    auto* fix = o->AddComponent<UIFixPos>();
    EXPECT_EQ(fix->GetRectTransform(), nullptr);
    EXPECT_FLOAT_EQ(o->GetTransform()->GetLocalScale().x, 2.0f);
}

}  // namespace
