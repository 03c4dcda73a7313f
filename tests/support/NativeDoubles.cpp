/*
 * Stands in for the engine's four native services with doubles that keep what they are asked and
 * answer at once from memory. The NativeDoubles constructor gives the doubles to the engine's
 * NativeSide and keeps plain pointers, through which a test sets answers before the game acts and
 * reads the records afterwards.
 */
#include "tests/support/NativeDoubles.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/native/NativeSide.h"

namespace twofold::test {

engine::NativeValue ScriptedNativeBridge::Call(const engine::NativeCall& call) {
    // Logged before the lookup, so a method without a scripted answer is in the record too.
    calls_.push_back(call);
    // The answer is copied out and stays in the map, so it serves each later call until Answer
    // replaces it.
    if (const auto it = answers_.find(call.method); it != answers_.end()) return it->second;
    return DefaultValue(call.result);
}

void ScriptedNativeBridge::Answer(const std::string& method, engine::NativeValue value) {
    answers_[method] = std::move(value);
}

std::vector<std::string> ScriptedNativeBridge::Described() const {
    std::vector<std::string> out;
    for (const engine::NativeCall& call : calls_)
        out.push_back(Describe(call));
    return out;
}

void ScriptedPush::StartInit(const std::string& appId, Answer onOpened) {
    startedAppIds.push_back(appId);
    // Only the fact that a handler was given is kept; the handler itself is dropped, so StartInit
    // never leads to a call of it.
    hasOpenedHandler = static_cast<bool>(onOpened);
}

void ScriptedPush::IdsAvailable(IdsCallback callback) {
    ++idRequests;
    // Runs before IdsAvailable returns, so the caller must be ready for its ids by then.
    if (callback) callback(playerId, pushToken);
}

void ScriptedPush::PostNotification(const std::string& notificationJson, Answer onSuccess, Answer) {
    posted.push_back(notificationJson);
    if (onSuccess) onSuccess("{}");
}

NativeDoubles::NativeDoubles(engine::Engine& engine) {
    engine::NativeSide& side = engine.System<engine::NativeSide>();
    auto ownedBridge = std::make_unique<ScriptedNativeBridge>();
    auto ownedAnalytics = std::make_unique<RecordingAnalytics>();
    auto ownedAttribution = std::make_unique<RecordingAttribution>();
    auto ownedPush = std::make_unique<ScriptedPush>();
    // The plain pointers are taken before the moves below, which leave the owning ones null.
    bridge = ownedBridge.get();
    analytics = ownedAnalytics.get();
    attribution = ownedAttribution.get();
    push = ownedPush.get();
    side.SetBridge(std::move(ownedBridge));
    side.SetAnalytics(std::move(ownedAnalytics));
    side.SetAttribution(std::move(ownedAttribution));
    side.SetPush(std::move(ownedPush));
}

}  // namespace twofold::test
