/*
 * Gives physics tests boxes, bodies and a probe that turns contact and overlap hooks into lines of
 * text. Several probes can write to one log, which then shows the order of hooks across objects. A
 * test builds its objects with MakeBox or MakeBody, adds probes, lets the physics run and then
 * checks the log, for example with Count.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace twofold::test {

// Writes the physics hooks of its object as "tag.Hook:otherName".
class PhysicsProbe : public engine::Component {
  public:
    // The log is borrowed: it must outlive the probe and every copy of it.
    PhysicsProbe(std::vector<std::string>* log, std::string tag)
        : log_(log), tag_(std::move(tag)) {}
    // A copy keeps the same log, tag and callback, so its lines can't be told from those of the
    // original.
    PhysicsProbe(const PhysicsProbe&) = default;
    ENGINE_CLONEABLE(PhysicsProbe)

    std::function<void(const engine::Collision2D&)> onContactEnter;
    engine::Vector2 lastNormal;

    void OnContactEnter(const engine::Collision2D& c) override {
        Write("ContactEnter", c.gameObject);
        // Set before the callback runs, so the callback can already read it. Stay and exit leave
        // it alone: it holds the normal of the latest enter.
        lastNormal = c.normal;
        if (onContactEnter) onContactEnter(c);
    }
    void OnContactStay(const engine::Collision2D& c) override {
        Write("ContactStay", c.gameObject);
    }
    void OnContactExit(const engine::Collision2D& c) override {
        Write("ContactExit", c.gameObject);
    }
    void OnOverlapEnter(engine::Collider2D* c) override {
        Write("OverlapEnter", c->GetGameObject());
    }
    void OnOverlapStay(engine::Collider2D* c) override { Write("OverlapStay", c->GetGameObject()); }
    void OnOverlapExit(engine::Collider2D* c) override { Write("OverlapExit", c->GetGameObject()); }

  private:
    void Write(const char* hook, engine::GameObject* other) {
        // With tag "a", a ContactEnter against the object "floor" gives "a.ContactEnter:floor"; a
        // null object gives "?" for the name.
        log_->push_back(tag_ + "." + hook + ":" + (other ? other->GetName() : "?"));
    }
    std::vector<std::string>* log_;
    std::string tag_;
};

// An object at (x, y) px with a box collider of w x h px.
inline engine::GameObject* MakeBox(const std::string& name, float x, float y, float w, float h,
                                   engine::GameObject* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->GetTransform()->SetPosition({x, y, 0.0f});
    o->AddComponent<engine::BoxCollider2D>(engine::Vector2{w, h});
    return o;
}

// The same with a dynamic body.
inline engine::Rigidbody2D* MakeBody(const std::string& name, float x, float y, float w, float h) {
    engine::GameObject* o = MakeBox(name, x, y, w, h);
    return o->AddComponent<engine::Rigidbody2D>();
}

// Counts lines equal to the whole text: "a.ContactEnter" doesn't count "a.ContactEnter:floor".
inline int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (const auto& l : log)
        n += l == line ? 1 : 0;
    return n;
}

}  // namespace twofold::test
