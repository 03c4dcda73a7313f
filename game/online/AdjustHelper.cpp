/*
 * Sends attribution events for game milestones, each looked up by its token in BuildConfig and
 * passed on by Track. The three-day and share senders report on each call and add a one-time user
 * event behind a GameData flag. An event with a token is dropped silently when no engine runs.
 */
#include "game/online/AdjustHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/native/NativeSide.h"
#include "game/content/GameData.h"
#include "game/online/BuildConfig.h"

namespace twofold {

void AdjustHelper::Track(const std::string& token, const char* event) {
    if (token.empty()) {
        engine::Log::Warning(std::string("attribution: no token for the ") + event +
                             " event in the build configuration, not tracked");
        return;
    }
    if (engine::Engine* engine = engine::Engine::TryCurrent())
        engine->System<engine::NativeSide>().Attribution().TrackEvent(token);
}

void AdjustHelper::SendThreeDayEvent() {
    Track(BuildConfig::GetInstance()->threeDayToken, "three-day");
    // The flag is raised even if the user event had no token, so a later call in the same run does
    // not send it.
    if (GameData::isThreeDayed) return;
    SendThreeDayUser();
    GameData::isThreeDayed = true;
}

void AdjustHelper::SendThreeDayUser() {
    Track(BuildConfig::GetInstance()->threeDayUserToken, "three-day user");
}

void AdjustHelper::SendLevel3Event() {
    Track(BuildConfig::GetInstance()->level3Token, "level-3");
}

void AdjustHelper::SendShareFBEvent() {
    Track(BuildConfig::GetInstance()->shareFBToken, "Facebook-share");
    if (GameData::isFacebooked) return;
    SendShareFBUser();
    GameData::isFacebooked = true;
    GameData::SaveIsFacebooked();
}

void AdjustHelper::SendShareFBUser() {
    Track(BuildConfig::GetInstance()->shareFBUserToken, "Facebook-share user");
}

}  // namespace twofold
