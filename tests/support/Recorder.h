/*
 * Records the order in which the engine calls component hooks. Recorders given the same Journal
 * write into one list, so a test can compare calls across objects, by position with IndexOf or
 * hook by hook with Only.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace twofold::test {

// Lines of "tag.Hook" in the order the engine called them.
struct Journal {
    std::vector<std::string> lines;
    // Matches the end of a line: ".Tick" picks "a.Tick" but not "a.FixedTick".
    std::vector<std::string> Only(const std::string& hook) const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            // The size test comes first because the unsigned subtraction would wrap round for a
            // line shorter than the hook.
            if (l.size() > hook.size() && l.compare(l.size() - hook.size(), hook.size(), hook) == 0)
                out.push_back(l);
        }
        return out;
    }
    // Gives the first match, or -1 for none. Check for -1 before comparing two positions, as it
    // would pass for the earliest.
    int IndexOf(const std::string& line) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == line) return static_cast<int>(i);
        }
        return -1;
    }
};

// Writes every hook call into a journal; optional actions run inside chosen hooks.
class Recorder : public engine::Component {
  public:
    // The journal is borrowed and must outlive the recorder, whose OnDestroyed still writes to it.
    Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    Recorder(const Recorder&) = default;
    ENGINE_CLONEABLE(Recorder)

    std::function<void()> onCreate;
    std::function<void()> onTick;

    void OnCreate() override {
        Write("OnCreate");
        // Runs after the line is written, so lines that the action causes come later in the
        // journal.
        if (onCreate) onCreate();
    }
    void OnBegin() override { Write("OnBegin"); }
    void Tick() override {
        Write("Tick");
        if (onTick) onTick();
    }
    void FixedTick() override { Write("FixedTick"); }
    void LateTick() override { Write("LateTick"); }
    void OnShown() override { Write("OnShown"); }
    void OnHidden() override { Write("OnHidden"); }
    void OnDestroyed() override { Write("OnDestroyed"); }

    const std::string& Tag() const { return tag_; }

  private:
    void Write(const char* hook) { journal_->lines.push_back(tag_ + "." + hook); }
    Journal* journal_;
    std::string tag_;
};

}  // namespace twofold::test
