/*
 * Finds the frames of an animation, times their changes and decides which one comes next. Restart
 * rewinds the state and rebuilds the list by probing the atlas for numbered names; the holder then
 * feeds GatherTime and calls TakeFrame when a change is due. TakeFrame gets the index from
 * ChooseFrame and moves on only when a sprite was found. curSpriteIndex can therefore rest one
 * place past either end until the next call wraps, turns or ends the run.
 */
#include "game/look/FramePlayback.h"

#include <utility>

#include "game/content/FrameAnimationData.h"
#include "game/core/StringHelper.h"
#include "game/look/AtlasHelper.h"

namespace twofold {

namespace {

constexpr size_t BUILDER_CAPACITY = 32;

}  // namespace

FramePlayback::FramePlayback() {
    // Room for names of up to 32 characters before the buffer has to grow.
    spriteName_Builder.reserve(BUILDER_CAPACITY);
}

std::string FramePlayback::GetAninationName(int index) const {
    if (index < 0 || index >= GetLength()) return std::string();
    return animationName[index];
}

void FramePlayback::SetAnimationName() {
    AppendFrameNames(spriteAtlas, spriteName, spriteName_Builder, animationName);
}

void FramePlayback::Restart() {
    isPlaying = isAvailable;
    curSpriteIndex = 0;
    isReverse = false;
    timeDelay = 0.0f;
    // SetAnimationName appends, so without this a replay would list its frames twice.
    ClearAnimationName();
    SetAnimationName();
}

void FramePlayback::Stop() {
    isAvailable = false;
    isPlaying = false;
    isReverse = false;
}

bool FramePlayback::GatherTime(float delta) {
    // Counts on even while the speed factor holds the frame, so raising the factor after a long
    // hold can make a change due at the next call.
    passTime += delta;
    // Also keeps the division below from dividing by nothing.
    if (scale <= 0.0f) return false;
    if (passTime > FrameAnimationData::FRAME_TIME / scale) {
        // The excess is dropped, so one long delta gives one change, not several.
        passTime = 0.0f;
        return true;
    }
    return false;
}

FramePlayback::Step FramePlayback::TakeFrame() {
    const std::optional<int> next =
        ChooseFrame(GetLength(), curSpriteIndex, isReverse, isLoop, isThenReverse);
    Step step;
    if (!next) {
        step.ended = true;
        return step;
    }
    step.index = *next;
    // An empty list that loops arrives here with 0 forwards or -1 backwards, which must not reach
    // the list access below.
    if (step.index < 0 || step.index >= GetLength()) return step;
    step.sprite = AtlasHelper::GetInstance()->GetSprite(spriteAtlas, animationName[step.index]);
    if (step.sprite) curSpriteIndex += isReverse ? -1 : 1;
    return step;
}

void FramePlayback::AppendFrameNames(const AtlasPtr& atlas, std::string_view prefix,
                                     std::string& builder, std::vector<std::string>& names) {
    // The first gap ends the list: with 01, 02 and 04 in the atlas it holds two frames. For n = 10
    // the names tried are prefix+"010", then prefix+"10".
    for (int n = 1; n <= MAX_FRAMES; ++n) {
        const std::string number = StringHelper::ToStringFast(n);
        // "01" before "1": padded names win where both exist.
        StringHelper::Clear(builder);
        builder.append(prefix);
        builder += StringHelper::StrZero;
        builder += number;
        if (!IsExistSprite(atlas, builder)) {
            StringHelper::Clear(builder);
            builder.append(prefix);
            builder += number;
            if (!IsExistSprite(atlas, builder)) return;
        }
        names.push_back(builder);
    }
}

bool FramePlayback::IsExistSprite(const AtlasPtr& atlas, std::string_view name) {
    return AtlasHelper::GetInstance()->GetSprite(atlas, name) != nullptr;
}

// Three frames with isThenReverse and no loop show 0, 1, 2, then 2, 1, 0, and then the run ends;
// the last frame comes twice because the turn restarts at length - 1. When isLoop is set, a
// forward run wraps and isThenReverse has no effect.
std::optional<int> FramePlayback::ChooseFrame(int length, int& curSpriteIndex, bool& isReverse,
                                              bool isLoop, bool isThenReverse) {
    // At most one turn from forwards to backwards, so this ends within two rounds.
    for (;;) {
        if (isReverse) {
            if (curSpriteIndex != -1) return curSpriteIndex;
            if (!isLoop) return std::nullopt;
            return curSpriteIndex = length - 1;
        }
        if (curSpriteIndex < length) return curSpriteIndex;
        if (isLoop) return curSpriteIndex = 0;
        if (!isThenReverse) return std::nullopt;
        isReverse = true;
        curSpriteIndex = length - 1;
    }
}

}  // namespace twofold
