// The message dialog and head pictures of the community page's frame, as the level detail uses
// them until the frame's own land; the frame's definitions replace this file.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/online/NetworkController.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UIUtils.h"

namespace twofold {

// Shows a message over the whole page and fills head pictures. The first ShowDialog call builds
// the mask, text and three buttons and keeps them in the page's fields; later calls reuse them and
// change only the text and which buttons are active. SetHead works apart from that and shares no
// state with the dialog.
void UIPageUGC::ShowDialog(const std::string& text, bool isSingleButton) {
    if (!imageDialog) {
        engine::GameObject* dialog = UIUtils::CreateStretched("ImageDialog", GetGameObject());
        auto* mask = dialog->AddComponent<engine::Image>();
        // The mask takes raycasts so that taps beside the buttons stop here instead of reaching
        // the page below.
        mask->SetColor(page_layout::MASK_COLOR);
        mask->SetRaycastTarget(true);
        auto* shown = UIUtils::CreatePlaced("TextDialog", dialog, {900.0f, 220.0f})
                          ->AddComponent<engine::Text>();
        shown->SetRichText(false);
        imageDialog = mask;
        textDialog = shown;
        objDialogButtonOK = UIUtils::CreatePhoneButton("ButtonDialogOK", dialog, {280.0f, 90.0f},
                                                       {0.0f, -130.0f}, "btn_ok")
                                ->GetGameObject();
        // Sure and Cancel sit 340 px apart and are 280 wide, which leaves a 60 px gap; OK takes
        // the middle alone.
        objDialogButtonSure =
            UIUtils::CreatePhoneButton("ButtonDialogSure", dialog, {280.0f, 90.0f},
                                       {170.0f, -130.0f}, "btn_ok")
                ->GetGameObject();
        objDialogButtonCancel =
            UIUtils::CreatePhoneButton("ButtonDialogCancel", dialog, {280.0f, 90.0f},
                                       {-170.0f, -130.0f}, "btn_cancel")
                ->GetGameObject();
    }
    engine::GameObject* dialog = imageDialog->GetGameObject();
    dialog->SetActive(true);
    // Moved last on each call, so siblings added since the last one don't cover it.
    dialog->SetAsLastSibling();
    objDialogButtonOK->SetActive(isSingleButton);
    objDialogButtonSure->SetActive(!isSingleButton);
    objDialogButtonCancel->SetActive(!isSingleButton);
    textDialog->SetText(text);
}

void UIPageUGC::SetHead(engine::Image* image, const std::string& head) {
    if (!image) return;
    // A head of digits only, such as "12", sends no request and leaves the image as it is.
    const bool isNumber =
        !head.empty() && head.find_first_not_of("0123456789") == std::string::npos;
    if (!isNumber) NetworkController::GetInstance()->SetImageFromUrl(image, head, 0);
}

}  // namespace twofold
