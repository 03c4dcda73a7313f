#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One argument of a native call: a text or a 32-bit integer.
using NativeArg = std::variant<std::string, int32_t>;
// What a native call answers: nothing, a text or an integer, the kind the call asked for.
using NativeValue = std::variant<std::monostate, std::string, int32_t>;

// One call of a public method of the app's native activity, by its exact name.
struct NativeCall {
    enum class Result { None, Text, Int };
    std::string method;
    std::vector<NativeArg> args;
    Result result = Result::None;
};

// The app's native activity, reached afresh for every call (no handle survives between calls).
// Main thread only; answers come back as the call's value or later as a native message
// (NativeSide::SendMessage).
class NativeBridge {
  public:
    virtual ~NativeBridge() = default;
    // A value of the kind the call asks for; a bridge that cannot tell answers "" or 0.
    virtual NativeValue Call(const NativeCall& call) = 0;

    // The empty value of a call's result kind.
    static NativeValue DefaultValue(NativeCall::Result result);
    // "method(arg, ...)", texts quoted; for logs.
    static std::string Describe(const NativeCall& call);
};

// The desktop has no native activity: every call is logged and answers its default.
class DesktopNativeBridge final : public NativeBridge {
  public:
    NativeValue Call(const NativeCall& call) override;
};

}  // namespace engine
