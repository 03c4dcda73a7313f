#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Info, Warning, Error };

// Process-wide log. Every message is redacted (registered secrets become "***") before it
// reaches any sink: subscribers, stderr and the mirror file. Meant for the main thread; calls
// from other threads are serialised but listeners then run on the calling thread.
class Log {
  public:
    using Listener = std::function<void(LogKind, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogKind kind, std::string_view message);

    // Listeners get the redacted text. A listener may log or unsubscribe (itself or others);
    // one unsubscribed during a message is not called for the rest of that message.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

    // Appends one line per message, "[Kind] text", line breaks inside a message escaped as
    // "\n", invalid UTF-8 bytes replaced. Parent folders are created. False when the file
    // cannot be opened (the previous mirror, if any, is stopped either way).
    static bool MirrorToFile(const std::filesystem::path& file);
    static void StopMirror();

    // Empty secrets are ignored. A secret stays registered until removed or reset.
    static void AddSecret(std::string secret);
    static void RemoveSecret(const std::string& secret);
    static std::string Redact(std::string_view text);

    // Warnings and errors always go to stderr; info only when enabled (off by default).
    static void SetEchoInfo(bool echo);

    // Clears subscribers, secrets and the mirror, and turns info echo off.
    static void ResetForTests();

    static std::string_view KindName(LogKind kind);

    // The caller's stack on one line, its innermost frame first and `skipFrames` frames above
    // this call left out, frames joined by " <- ", each as the platform names it (module and,
    // when known, function and offset); "" where the platform cannot tell. Costs a stack walk:
    // for error paths.
    static std::string CallStack(int skipFrames = 0);
};

}  // namespace engine
