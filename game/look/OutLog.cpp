/*
 * Collects log lines in two static lists, one waiting for the file and one for the overlay. The
 * engine log feeds HandleLog through the subscription made in OnBegin, Tick drains the file list,
 * and OnDrawOverlay shows the other. Since the lists are static, a direct call can add lines for
 * the file before a mirror begins; they wait for the kept one to tick.
 */
#include "game/look/OutLog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "game/core/PersistentInstance.h"

namespace twofold {

namespace {
constexpr engine::Color LINE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void OutLog::OnCreate() {
    ClaimPersistentInstance(instance, this);
}

bool OutLog::IsKept() const {
    return instance.Get() == this;
}

void OutLog::OnBegin() {
    // A mirror that is not kept must stop here, or it would delete the file in use and queue each
    // line twice.
    if (!IsKept()) return;
    outpath = engine::Engine::Current().DataFolder() / FILE_NAME;
    engine::Files::Delete(outpath);
    subscription = engine::Log::Subscribe([](engine::LogKind kind, const std::string& text) {
        HandleLog(text, kind == engine::LogKind::Error ? engine::Log::CallStack(1) : "", kind);
    });
}

void OutLog::Tick() {
    if (!IsKept() || mWriteTxt.empty()) return;
    // The loop runs over a copy because it erases from the queue. The front line goes only after
    // its append succeeded, so after a failure the rest keeps its order for the next tick.
    const std::vector<std::string> lines = mWriteTxt;
    for (const std::string& line : lines) {
        if (!engine::Files::AppendLine(outpath, line)) return;
        mWriteTxt.erase(mWriteTxt.begin());
    }
}

void OutLog::OnDestroyed() {
    if (subscription) engine::Log::Unsubscribe(subscription);
    subscription = 0;
}

void OutLog::HandleLog(const std::string& text, const std::string& stackTrace,
                       engine::LogKind type) {
    // The engine hands its listeners redacted lines; a direct call is redacted here.
    const std::string line = engine::Log::Redact(text);
    mWriteTxt.push_back(line);
    if (type == engine::LogKind::Error) {
        AddLog(line);
        AddLog(engine::Log::Redact(stackTrace));
    }
}

void OutLog::AddLog(const std::string& text) {
    if (engine::Engine::TryCurrent()) mLines.push_back(text);
}

void OutLog::OnDrawOverlay() {
    engine::Engine* current = engine::Engine::TryCurrent();
    engine::Renderer* renderer = current ? current->FindSystem<engine::Renderer>() : nullptr;
    if (!renderer || !IsKept()) return;
    // y counts up from the bottom: on a 1080 px high screen the first line sits at 1060, the next
    // at 1040.
    float y = static_cast<float>(current->GetDevice().ScreenHeight()) - LINE_STEP;
    for (const std::string& line : mLines) {
        if (y < -LINE_STEP) break;
        renderer->DrawOverlayLabel({0.0f, y}, line, LINE_COLOR, LINE_SIZE);
        y -= LINE_STEP;
    }
}

void OutLog::ResetToDefaults() {
    mLines.clear();
    mWriteTxt.clear();
    instance = nullptr;
}

}  // namespace twofold
