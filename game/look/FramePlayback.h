#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvent.h"

namespace twofold {

// The playback state of a sprite-frame flipper (FrameAnimation, LoadingImg) and the steps they
// share: the frame list, the frame timer and the end rule. The holder reads its clock, shows
// the frames and decides what a stop does. Main thread only.
struct FramePlayback {
    using AtlasPtr = std::shared_ptr<engine::SpriteAtlas>;
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // Highest running number a frame name may carry.
    static constexpr int MAX_FRAMES = 99;

    // What TakeFrame found.
    struct Step {
        bool ended = false;  // the run is over: the holder stops
        int index = 0;       // the frame taken
        SpritePtr sprite;    // null: nothing to show this time
    };

    FramePlayback();

    int GetLength() const { return static_cast<int>(animationName.size()); }
    // Empty for an index outside the list.
    std::string GetAninationName(int index) const;
    bool IsExistSprite(std::string_view name) const { return IsExistSprite(spriteAtlas, name); }
    void AddAnimationName(std::string name) { animationName.push_back(std::move(name)); }
    void ClearAnimationName() { animationName.clear(); }
    // Appends the frames of spriteName in spriteAtlas (AppendFrameNames).
    void SetAnimationName();

    // From the first frame forwards without delay, the frame list found again; playing when
    // available. The frame timer keeps the time already gathered.
    void Restart();
    void Stop();
    // Adds `delta` s to the frame timer; true when a frame change is due, which empties the
    // timer. A speed factor of 0 or less never gets there.
    bool GatherTime(float delta);
    // The next frame by the end rule (ChooseFrame) and its sprite; the index moves on past a
    // frame that has one. A frame outside the list or missing from the atlas gives no sprite.
    Step TakeFrame();

    // Appends to `names` the frames of `prefix` that `atlas` holds (AtlasHelper lookup):
    // prefix+"0"+n or else prefix+n for n = 1.. until neither exists, composing in `builder`.
    static void AppendFrameNames(const AtlasPtr& atlas, std::string_view prefix,
                                 std::string& builder, std::vector<std::string>& names);
    static bool IsExistSprite(const AtlasPtr& atlas, std::string_view name);
    // The end rule: the frame to show next (wrapping when looping, turning back once with
    // thenReverse), or none when the run ends. Updates curSpriteIndex and isReverse as it says.
    static std::optional<int> ChooseFrame(int length, int& curSpriteIndex, bool& isReverse,
                                          bool isLoop, bool isThenReverse);

    std::string spriteName;
    std::string spriteName_Builder;
    std::vector<std::string> animationName;
    AtlasPtr spriteAtlas;
    float passTime = 0.0f;
    int curSpriteIndex = 0;
    bool isAvailable = false;
    bool isLoop = false;
    bool isPlaying = false;
    bool isFinishedHide = false;
    bool isReverse = false;
    bool isThenReverse = false;
    float scale = 1.0f;
    float timeDelay = 0.0f;
    engine::Event<> onAnimationStopEvent;
    bool isStaticSize = false;
};

}  // namespace twofold
