// The phone editor's undo history.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH);  // px

}  // namespace

void UIPageEditorPhone::SaveEditorScene(const std::vector<engine::Ref<Actor>>& actors,
                                        UndoAction action) {
    listActionActors.push_back(actors);
    listAction.push_back(action);
    switch (action) {
        case UndoAction::Remove:
            listActionActorsSpriteData.push_back(listActionRemoveActorsSpriteData);
            break;
        case UndoAction::ChangeAttribute: {
            // The angle and config lists always grow together, even for a record without an object.
            Actor* first = actors.empty() ? nullptr : actors.front().Get();
            const bool isLive = first && !first->IsNullActor();
            listActionActorsAngle.push_back(isLive ? UIUtils::GetAngle(first->GetRectTransform())
                                                   : 0.0f);
            listActionActorsConfig.push_back(isLive ? first->GetConfig() : std::string());
            break;
        }
        case UndoAction::Move: {
            std::vector<engine::Vector2> positions;
            positions.reserve(actors.size());
            for (const engine::Ref<Actor>& entry : actors)
                positions.push_back(ActorManager::IsLive(entry)
                                        ? UIUtils::GetPosition(entry->GetRectTransform())
                                        : engine::Vector2{});
            listActionActorsPos.push_back(std::move(positions));
            break;
        }
        case UndoAction::Draw:
            break;
    }
}

void UIPageEditorPhone::RemoveEditorScene(UndoAction action) {
    if (!listActionActors.empty()) {
        listActionActors.pop_back();
        if (!listAction.empty()) listAction.pop_back();
    }
    if (action == UndoAction::Move && !listActionActorsPos.empty()) listActionActorsPos.pop_back();
}

void UIPageEditorPhone::Undo() {
    if (listAction.empty()) return;
    const size_t k = listAction.size() - 1;
    switch (listAction[k]) {
        case UndoAction::Move: {
            if (listActionActorsPos.empty()) break;
            const std::vector<engine::Vector2>& positions = listActionActorsPos.back();
            const std::vector<engine::Ref<Actor>>& actors = listActionActors[k];
            for (size_t j = 0; j < actors.size() && j < positions.size(); ++j) {
                if (!ActorManager::IsLive(actors[j])) continue;
                Actor* actor = actors[j].Get();
                const engine::Vector2 p = positions[j];
                UIUtils::SetPosition(actor->GetRectTransform(), p);
                // The decorations stand again on the top edge of the cell, each at a new place.
                for (const engine::Ref<Actor>& child : actor->GetListChildren()) {
                    if (!ActorManager::IsLive(child)) continue;
                    const float w = child->GetRectTansformWidth();
                    const float h = child->GetRectTansformHeight();
                    const float r = engine::Random::Shared().Range(0.0f, CELL - w);
                    UIUtils::SetPosition(child->GetRectTransform(),
                                         p.x - CELL * 0.5f + w * 0.5f + r,
                                         p.y + CELL * 0.5f + h * 0.5f);
                }
            }
            listActionActorsPos.pop_back();
            if (UIPageEditor* model = GetSceneModel()) model->EnsureAllGround();
            break;
        }
        case UndoAction::ChangeAttribute:
            // TODO(wire): one step of the same expansion or rotation back, the saved config kept.
            // Until then the record only leaves the history, its angle and config with it.
            if (!listActionActorsAngle.empty()) listActionActorsAngle.pop_back();
            if (!listActionActorsConfig.empty()) listActionActorsConfig.pop_back();
            break;
        case UndoAction::Draw:
            // TODO(wire): the stroke's drawn objects are deleted, their triggers turned off.
            break;
        case UndoAction::Remove:
            // TODO(wire): the erased objects rebuilt from their records, older records renamed.
            if (!listActionActorsSpriteData.empty()) listActionActorsSpriteData.pop_back();
            break;
    }
    listAction.erase(listAction.begin() + static_cast<std::ptrdiff_t>(k));
    listActionActors.erase(listActionActors.begin() + static_cast<std::ptrdiff_t>(k));
}

void UIPageEditorPhone::ClearUndo() {
    listAction.clear();
    listActionActors.clear();
    listActionActorsSpriteData.clear();
    listActionActorsAngle.clear();
    listActionActorsConfig.clear();
    listActionActorsPos.clear();
    preListActionActorsIJ.clear();
    listDrawActors.clear();
    listMoveActors.clear();
    listActionRemoveActorsSpriteData.clear();
}

}  // namespace twofold
