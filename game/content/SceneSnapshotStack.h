#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace twofold {

// The rewind's scene snapshots as 27 parallel lists, one element per snapshot, entry 0 the
// oldest; the elements at one index form one snapshot. Per-object arrays follow the registry
// order of their ability type at saving time. Positions are anchored canvas px; the lock cells
// are grid cells. Held by GameDataController, which keeps every list as long as the others.
struct SceneSnapshotStack {
    using Positions = std::vector<engine::Vector2>;
    using Flags = std::vector<bool>;

    std::vector<Positions> saveScenePos_Pushable;
    std::vector<Flags> saveScene_Pushable_IsLockedByTV;
    std::vector<Flags> saveScene_Pushable_IsActive;
    std::vector<Positions> saveScenePos_Elevator;
    // Press switches record GetIsReverse, every other switch IsOn.
    std::vector<Flags> saveSceneIsOpen_Switch;
    std::vector<Flags> saveSceneIsShow_Pickable;
    std::vector<Flags> saveSceneIsShow_Collect;
    // True while the rock is whole.
    std::vector<Flags> saveSceneIsShow_damageable;
    std::vector<engine::Vector2> saveScenePos_Player;
    std::vector<int> saveScene_collectCount;
    std::vector<int> saveScene_memoryCount;
    // Its entry count is the depth of the stack.
    std::vector<bool> saveScene_Isinside;
    std::vector<std::string> saveScene_ReadSceneItemSpriteName;
    std::vector<bool> saveScene_Portal_isEverOpen;
    std::vector<Positions> saveScene_Boom;
    std::vector<Flags> saveScene_Boom_IsShowing;
    std::vector<Flags> saveScene_Boom_IsLockedByTV;
    std::vector<bool> saveScene_IsInAbillityTutorial;
    // -1 outside an ability tutorial.
    std::vector<int> saveScene_IndexOfTutorial;
    std::vector<bool> saveScene_IsInAbillityTutorial_ShowingDialog;
    std::vector<std::string> saveScene_IsInAbillityTutorial_ShowingDialogText;
    std::vector<Flags> saveScene_IsInAbillityTutorial_ShowingArrow;
    std::vector<Positions> saveScene_IsInAbillityTutorial_ShowingArrowPos;
    // Unit vectors.
    std::vector<Positions> saveScene_IsInAbillityTutorial_ShowingArrowDir;
    std::vector<Flags> saveScene_IsInAbillityTutorial_ShowingForbid;
    std::vector<Positions> saveScene_IsInAbillityTutorial_ShowingForbidPos;
    std::vector<Flags> saveSceneIsSavedPoint;

    int Depth() const { return static_cast<int>(saveScene_Isinside.size()); }

    // Calls fn on every list in declaration order.
    template <class Fn>
    void ForEachList(Fn&& fn) {
        fn(saveScenePos_Pushable);
        fn(saveScene_Pushable_IsLockedByTV);
        fn(saveScene_Pushable_IsActive);
        fn(saveScenePos_Elevator);
        fn(saveSceneIsOpen_Switch);
        fn(saveSceneIsShow_Pickable);
        fn(saveSceneIsShow_Collect);
        fn(saveSceneIsShow_damageable);
        fn(saveScenePos_Player);
        fn(saveScene_collectCount);
        fn(saveScene_memoryCount);
        fn(saveScene_Isinside);
        fn(saveScene_ReadSceneItemSpriteName);
        fn(saveScene_Portal_isEverOpen);
        fn(saveScene_Boom);
        fn(saveScene_Boom_IsShowing);
        fn(saveScene_Boom_IsLockedByTV);
        ForEachTutorialList(fn);
        fn(saveSceneIsSavedPoint);
    }
    // The nine tutorial-overlay lists, in declaration order.
    template <class Fn>
    void ForEachTutorialList(Fn&& fn) {
        fn(saveScene_IsInAbillityTutorial);
        fn(saveScene_IndexOfTutorial);
        fn(saveScene_IsInAbillityTutorial_ShowingDialog);
        fn(saveScene_IsInAbillityTutorial_ShowingDialogText);
        fn(saveScene_IsInAbillityTutorial_ShowingArrow);
        fn(saveScene_IsInAbillityTutorial_ShowingArrowPos);
        fn(saveScene_IsInAbillityTutorial_ShowingArrowDir);
        fn(saveScene_IsInAbillityTutorial_ShowingForbid);
        fn(saveScene_IsInAbillityTutorial_ShowingForbidPos);
    }
};

}  // namespace twofold
