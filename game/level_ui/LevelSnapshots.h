#pragma once

#include <string>

#include "game/content/GameDataController.h"

namespace twofold {

// The level's side of the scene snapshots: reads the actors, the player and the level page into
// a snapshot entry, and puts an entry back behind the black page (the rewind) or at the level
// start (the editor's and a community level's reset). Stateless; the records are the
// GameDataController's.
class LevelSnapshots final : public SceneSnapshotter {
  public:
    static LevelSnapshots& Instance();

    void SaveScene(GameDataController& data, const std::string& spriteName) override;
    bool IsCanReadScene(const GameDataController& data) const override;
    void ReadScene(GameDataController& data, bool clickBtn) override;
    void OnSaveSceneCleared() override;
    void ReadAllAtBlackScreen(GameDataController& data, bool isToInit) override;
    void RefreshMapInEditorWithoutLoadedMap(GameDataController& data) override;
};

}  // namespace twofold
