/*
 * Fills the picker with one button per catalogue item and hands the chosen sprite to the editor.
 * The link between the two halves is the button's object name: InitAllItems sets it to the item
 * name, and SetSpriteConfig reads it back on a press. The editor is found through the parents at
 * press time, so the page keeps no state of its own.
 */
#include "game/editor/UIPageItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/ItemsData.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// A sprite below this size on both axes (sprite px) shows at its native size.
constexpr float SMALL_SPRITE = MathUtil::GIRD_LENGTH / MathUtil::IMAGE_SCALE;

}  // namespace

void UIPageItem::InitPage() {
    UIPage::InitPage();
    InitAllItems();
}

void UIPageItem::InitAllItems() {
    engine::GameObject* page = GetGameObject();
    auto* scroll = page->GetComponentInChildren<engine::ScrollRect>(true);
    // The page itself is the fallback parent, so the buttons exist even without a scroll view.
    engine::RectTransform* content = scroll ? scroll->GetContent() : nullptr;
    engine::GameObject* parent = content ? content->GetGameObject() : page;
    const std::vector<Item>& items = ItemsData::Items();
    AtlasHelper* atlas = AtlasHelper::GetInstance();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& name = items[i].name;
        engine::Button* button = UIUtils::CreatUIButton();
        engine::GameObject* object = button->GetGameObject();
        auto* image = object->GetComponent<engine::Image>();
        const auto sprite = atlas->GetSprite(AtlasTpye::SCENE, name);
        image->SetSprite(sprite);
        // Both axes must be below the limit; a long, thin sprite keeps the button's default size.
        if (sprite && sprite->Size().x < SMALL_SPRITE && sprite->Size().y < SMALL_SPRITE)
            UIUtils::SetNativeSize(image);
        // This name is what a press passes to the editor, so it must stay the exact sprite name.
        object->SetName(name);
        object->SetParent(parent, false);
        // Index 14 gives column 2 and row 1, so x = 2 * 118 - 660 = -424 and y = 1000 - 118 = 882.
        const int column = static_cast<int>(i % ITEMS_PER_ROW);
        const int row = static_cast<int>(i / ITEMS_PER_ROW);
        UIUtils::SetPosition(object->GetRectTransform(), column * ITEM_PITCH + FIRST_X,
                             FIRST_Y - row * ITEM_PITCH);
        button->OnClick().AddListener([this, pressed = engine::Ref<engine::Button>(button)] {
            if (pressed) SetSpriteConfig(pressed.Get());
        });
    }
}

void UIPageItem::OnClickItem(engine::Button* button) {
    SetSpriteConfig(button);
}

void UIPageItem::SetSpriteConfig(engine::Button* button) {
    if (!button) return;
    engine::GameObject* parent = GetGameObject()->GetParent();
    UIPageEditor* editor = parent ? parent->GetComponentInParent<UIPageEditor>() : nullptr;
    // Outside a UIPageEditor a press does nothing.
    if (!editor) return;
    editor->SetCurSpriteName(button->GetGameObject()->GetName());
    editor->CloseUIPageItem();
}

}  // namespace twofold
