#include "game/online/GAHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/native/NativeSide.h"
#include "game/content/GameSetting.h"
#include "game/online/AndroidHelper.h"

namespace twofold {

void GAHelper::OnCreate() {
    engine::Log::Info("GAInitstart");
    if (engine::Engine* engine = engine::Engine::TryCurrent())
        engine->System<engine::NativeSide>().Analytics().Initialize();
    engine::Log::Info("GAInitend");
}

void GAHelper::SendEvent(std::string_view name) {
    if (name == preStrEvent) return;
    preStrEvent = name;
    engine::Log::Info(std::string(LOG_PREFIX) + preStrEvent);
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return;
    engine->System<engine::NativeSide>().Analytics().SendDesignEvent(preStrEvent);
    const bool isAndroid = engine->GetDevice().Platform() == engine::Device::PlatformKind::Android;
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    if (isAndroid && bridge && GameSetting::IS_ANDROID_VESSIMORA_VERSION)
        bridge->AnalyticsOnEvent(preStrEvent);
}

void GAHelper::SendEvent(GAEventType eventType) {
    switch (eventType) {
        case GAEventType::MainStoreEnter:
            return SendEvent("Level0101C");
        case GAEventType::MainStoreFinish:
            return SendEvent("Level0101P");
        case GAEventType::MainStoreFirstEnter:
            return SendEvent("Level0101userE");
        case GAEventType::MainStoreFirstFinish:
            return SendEvent("Level0101userF");
        case GAEventType::DLCLevelEnter:
        case GAEventType::DLCLevelFinish:
        case GAEventType::DLCLevelFirstEnter:
        case GAEventType::DLCLevelFirstFinish:
            return SendEvent("Level0101C");
    }
}

}  // namespace twofold
