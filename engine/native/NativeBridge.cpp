/*
 * Answers native calls without a native side: Call logs the call as text, then returns an empty
 * value of the kind it expects.
 */
#include "engine/native/NativeBridge.h"

#include "engine/core/Log.h"

namespace engine {

NativeValue NativeBridge::DefaultValue(NativeCall::Result result) {
    switch (result) {
        case NativeCall::Result::Text:
            return std::string();
        case NativeCall::Result::Int:
            return int32_t{0};
        case NativeCall::Result::None:
            break;
    }
    return std::monostate{};
}

// Method "open" with arguments "a" and 3 gives open("a", 3). Quotes inside strings are not
// escaped, and std::get throws if a non-string argument is not an int32_t.
std::string NativeBridge::Describe(const NativeCall& call) {
    std::string text = call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) text += ", ";
        if (const auto* s = std::get_if<std::string>(&call.args[i])) {
            text += "\"" + *s + "\"";
        } else {
            text += std::to_string(std::get<int32_t>(call.args[i]));
        }
    }
    return text + ")";
}

NativeValue DesktopNativeBridge::Call(const NativeCall& call) {
    Log::Info("native call (no native side on this platform): " + Describe(call));
    return DefaultValue(call.result);
}

}  // namespace engine
