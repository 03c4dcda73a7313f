#include "game/story/StroyController.h"

namespace twofold {

void StroyController::OnEnterStroy3() {
    Record("OnEnterStroy3");
}

void StroyController::OnUpdateStroy3() {
    Record("OnUpdateStroy3");
}

void StroyController::OnStroy3End() {
    Record("OnStroy3End");
}

}  // namespace twofold
