#include "game/story/StroyController.h"

namespace twofold {

void StroyController::OnEnterStroy1() {
    Record("OnEnterStroy1");
}

void StroyController::OnUpdateStroy1() {
    Record("OnUpdateStroy1");
}

void StroyController::OnStroy1End() {
    Record("OnStroy1End");
}

void StroyController::OnEnterStroy2() {
    Record("OnEnterStroy2");
}

void StroyController::OnUpdateStroy2() {
    Record("OnUpdateStroy2");
}

void StroyController::OnStroy2End() {
    Record("OnStroy2End");
}

void StroyController::CreatLittleShine(float, float) {}

void StroyController::CreatWhitePlayer() {}

void StroyController::HideAllShine() {}

}  // namespace twofold
