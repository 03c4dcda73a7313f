#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/online/AndroidHelper.h"

namespace twofold {

// The anti-addiction service: the real-name registration, its log-in and the play time, with
// the local check that stands in for the native service on this platform.

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AreDigits(std::string_view text) {
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

bool IsDate(int year, int month, int day) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= DAYS[month - 1] + (month == 2 && isLeap ? 1 : 0);
}

// The ISO 7064 MOD 11-2 check character of 17 digits.
char CheckCharacter(std::string_view digits) {
    int sum = 0;
    int weight = 1;
    // Weights 2^i mod 11, from the last digit leftwards.
    for (size_t i = digits.size(); i-- > 0;) {
        weight = weight * 2 % 11;
        sum += (digits[i] - '0') * weight;
    }
    const int check = (12 - sum % 11) % 11;
    return check == 10 ? 'X' : static_cast<char>('0' + check);
}

// The time-up message and the countdown to the quit.
void StartTimeUp(AndroidHelper& bridge) {
    bridge.StartRoutine(bridge.QuitGame());
    EventHub::Raise(PlayTimeUpShown{});
}

}  // namespace

bool AndroidHelper::IsIdCardNumber(std::string_view id) {
    if (id.size() == 15) {
        return AreDigits(id) && IsDate(1900 + Number(id.substr(6, 2)), Number(id.substr(8, 2)),
                                       Number(id.substr(10, 2)));
    }
    if (id.size() != 18) return false;
    const std::string_view digits = id.substr(0, 17);
    if (!AreDigits(digits)) return false;
    if (!IsDate(Number(id.substr(6, 4)), Number(id.substr(10, 2)), Number(id.substr(12, 2))))
        return false;
    const char last = id[17] == 'x' ? 'X' : id[17];
    return last == CheckCharacter(digits);
}

bool AndroidHelper::IsRealName(std::string_view username) {
    // Spaces around a name, the ideographic one (U+3000) too, are no name.
    static constexpr std::string_view IDEOGRAPHIC_SPACE = "\xE3\x80\x80";
    while (!username.empty()) {
        const char c = username.front();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            username.remove_prefix(1);
        } else if (username.starts_with(IDEOGRAPHIC_SPACE)) {
            username.remove_prefix(IDEOGRAPHIC_SPACE.size());
        } else {
            return true;
        }
    }
    return false;
}

void AndroidHelper::RegAntiAddiction(const std::string&, const std::string&) {
    // No native service on this platform: the registration gets no answer.
}

void AndroidHelper::RegAntiAddiction_Local(const std::string& username,
                                           const std::string& idCardNumber) {
    StartRoutine(LocalReg(IsRealName(username) && IsIdCardNumber(idCardNumber)));
}

engine::Routine AndroidHelper::LocalReg(bool suc) {
    engine::detail::WaitAwaiter wait = engine::RealSeconds(LOCAL_REG_SECONDS);
    co_await wait;
    OnAntiAddictionCallBack(suc ? "0,1,认证成功" : "0,0,认证失败");
}

void AndroidHelper::LoginAntiAddiction(const std::string&) {
    // No native service on this platform to log in to.
}

void AndroidHelper::GetVersionAntiAddiction(std::function<void(const std::string&)> callback) {
    if (callback) callback("?");
}

engine::Routine AndroidHelper::QuitGame() {
    // Warnings: a game that ends by itself says so in its output.
    engine::Log::Warning("QuitGame1");
    engine::detail::WaitAwaiter wait = engine::Seconds(QUIT_GAME_SECONDS);
    co_await wait;
    engine::Log::Warning("QuitGame2");
    ExitGame();
}

// The anti-addiction service's answers.

void AndroidHelper::OnAntiAddiction(const std::string& code, const std::string& result,
                                    const std::string& message) {
    if (code == "-1") {
        engine::Log::Info(
            "该方法只会告诉开发者当前用户使用游戏时长已到,具体退出游戏逻辑需开发自行处理");
        StartTimeUp(*this);
    } else if (code == "0" && result == "1") {
        engine::Log::Error("本地实名认证结果成功1");
        GameData::antiAddictionID = message;
        GameData::Save();
        EventHub::Raise(RealNameRegistrationAnswered{true, "注册成功"});
    } else if (code == "0" && result == "0") {
        engine::Log::Error("本地实名认证结果失败0");
        EventHub::Raise(RealNameRegistrationAnswered{false, message});
    } else if (code == "1" && result == "1") {
        engine::Log::Info("当前是注册接口");
    } else if (code == "9" && (result == "1" || result == "0" || result == "2")) {
        // A copy runs: the callback may start another check, which replaces onCheckAbled.
        const std::function<void(bool)> callback = onCheckAbled;
        if (callback) callback(result == "1");
        if (result == "1")
            engine::Log::Info("防沉迷系统启用fffffffffff");
        else if (result == "0")
            engine::Log::Info("防沉迷系统未启用fffffffffff");
        else
            engine::Log::Info("检查防沉迷系统启用状态异常fffffffffff" + message);
    } else if (code == "10" && result == "1") {
        engine::Log::Info("防沉迷登录成功");
        LeftTimeAntiAddiction([this](int32_t left) {
            if (left < MIN_LEFT_TIME) StartTimeUp(*this);
        });
    } else if (code == "10" && result == "0") {
        engine::Log::Info("防沉迷登录失败" + message);
    } else if (code == "11") {
        engine::Log::Info("防沉迷登出");
    }
}

}  // namespace twofold
