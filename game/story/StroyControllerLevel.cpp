#include "game/story/StroyController.h"

namespace twofold {

void StroyController::OnEnterStroy5() {
    Record("OnEnterStroy5");
}

void StroyController::OnUpdateStroy5() {
    Record("OnUpdateStroy5");
}

void StroyController::OnStroy5End() {
    Record("OnStroy5End");
}

void StroyController::OnEnterStroy6() {
    Record("OnEnterStroy6");
}

void StroyController::OnUpdateStroy6() {
    Record("OnUpdateStroy6");
}

void StroyController::OnStroy6End() {
    Record("OnStroy6End");
}

}  // namespace twofold
