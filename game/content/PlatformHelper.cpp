/*
 * Answers platform questions by asking the engine's device anew on each call, so all but IsIphoneX
 * need a current engine. PC is defined as whatever is neither Android nor iPhone, so exactly one
 * of IsMobile and IsPC holds.
 */
#include "game/content/PlatformHelper.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"

namespace twofold {

namespace {

engine::Device::PlatformKind Kind() {
    return engine::Engine::Current().GetDevice().Platform();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

bool PlatformHelper::IsAndroid() {
    return Kind() == engine::Device::PlatformKind::Android;
}

bool PlatformHelper::IsIPhone() {
    return Kind() == engine::Device::PlatformKind::IOS;
}

bool PlatformHelper::IsMobile() {
    return IsAndroid() || IsIPhone();
}

bool PlatformHelper::IsPC() {
    return !IsMobile();
}

bool PlatformHelper::IsPad() {
    const std::string model = engine::Engine::Current().GetDevice().DeviceModel();
    size_t begin = 0;
    while (begin < model.size() && IsSpace(model[begin]))
        ++begin;
    // An empty or blank model leaves `begin` at the end, where substr gives an empty string and
    // the answer is false. " iPad13,4" is reduced to "ipa".
    std::string head = model.substr(begin, 3);
    for (char& c : head) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return head == "ipa";
}

bool PlatformHelper::IsMac() {
    return Kind() == engine::Device::PlatformKind::MacDesktop;
}

bool PlatformHelper::IsIphoneX() {
    return false;
}

}  // namespace twofold
