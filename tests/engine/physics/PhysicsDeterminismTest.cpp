/*
 * Runs a small scene for 200 frames and folds what the simulation did into one 64-bit number,
 * which must equal a stored constant. Each frame adds the position and velocity of four falling
 * boxes to the hash, and the lines the probes logged follow at the end. Because the hash depends
 * on order, the sequence of bodies, fields and frames is part of the expected value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/physics/Physics2D.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyConstraints2D;
using twofold::test::MakeBody;
using twofold::test::MakeBox;
using twofold::test::PhysicsProbe;
using twofold::test::TestEngine;

namespace {

// The value a clean build produces; change it only for an intended change of the simulation.
constexpr uint64_t GOLDEN = 0x602d5f39a6226cb3ull;

// Each byte is xored in and then multiplied, so both the value and the order of the bytes count.
// Floats go in by bit pattern: a difference in the last bit, or -0.0 in place of 0.0, gives
// another hash.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    void Add(float f) { Add(&f, sizeof f); }
    void Add(const std::string& s) { Add(s.data(), s.size()); }
};

}  // namespace

TEST(PhysicsDeterminism, GoldenHashOfASmallScene) {
    TestEngine t;
    std::vector<std::string> log;
    GameObject* level = GameObject::Create("level");
    for (int i = 0; i < 12; ++i)
        MakeBox("tile" + std::to_string(i), i * 108.0f, -54.0f, 108, 108, level);
    MakeBox("wall", 12 * 108.0f, 54.0f, 108, 108, level);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 4; ++i) {
        Rigidbody2D* b =
            MakeBody("box" + std::to_string(i), 108.0f + i * 216.0f, 300.0f + i * 40.0f, 108, 108);
        b->SetGravityScale(2.4f);
        b->SetConstraints(RigidbodyConstraints2D::FREEZE_ROTATION);
        b->GetGameObject()->AddComponent<PhysicsProbe>(&log, b->GetGameObject()->GetName());
        bodies.push_back(b);
    }
    GameObject* plate = MakeBox("plate", 5 * 108.0f, 20.0f, 80, 40, level);
    plate->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    plate->AddComponent<PhysicsProbe>(&log, "plate");
    Fnv hash;
    for (int frame = 0; frame < 200; ++frame) {
        // A recorded push: box 1 is driven right for a second, then left alone.
        if (frame >= 60 && frame < 110) bodies[1]->SetVelocityX(2.0f);
        t.RunFrames(1);
        for (Rigidbody2D* b : bodies) {
            const engine::Vector3 p = b->GetTransform()->GetPosition();
            hash.Add(p.x);
            hash.Add(p.y);
            hash.Add(b->GetVelocity().x);
            hash.Add(b->GetVelocity().y);
        }
    }
    for (const auto& line : log)
        hash.Add(line);
    // An empty log would add nothing to the hash, so this makes sure that the probes' events
    // really take part in it.
    EXPECT_FALSE(log.empty());
    if (hash.h != GOLDEN)
        std::printf("new physics golden hash: 0x%016llxull\n",
                    static_cast<unsigned long long>(hash.h));
    EXPECT_EQ(hash.h, GOLDEN);
}
