#include "engine/physics/LineCastCache.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"

namespace engine {

bool LineCastCache::IsKeptValid(Vector2 from, Vector2 ray, Vector2 shift) {
    if (!kept_.isKept || !(kept_.ray == ray) || kept_.shift.x != shift.x ||
        kept_.shift.y != shift.y)
        return false;
    Physics2D& physics = Physics2D::Get();
    // Where the lines start within the physics space, to a hundredth of a pixel.
    constexpr float SAME = 1e-4f;  // units
    const Vector2 at = physics.ToSpaceUnits(from);
    if (std::fabs(at.x - kept_.spaceFrom.x) > SAME || std::fabs(at.y - kept_.spaceFrom.y) > SAME)
        return false;
    // Both lines lie in the box from `from` to the far end of the second line.
    Vector2 lo = from, hi = from;
    for (const Vector2 corner : {from + ray, from + shift, from + shift + ray}) {
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
    }
    if (!physics.IsUnchangedSince(kept_.stamp, lo, hi)) return false;
    kept_.stamp = physics.GetChangeStamp();
    return true;
}

void LineCastCache::Keep(Vector2 from, Vector2 ray, Vector2 shift, const Answer& answer) {
    Physics2D& physics = Physics2D::Get();
    kept_.isKept = true;
    kept_.stamp = physics.GetChangeStamp();
    kept_.from = from;
    kept_.spaceFrom = physics.ToSpaceUnits(from);
    kept_.ray = ray;
    kept_.shift = shift;
    kept_.answer = answer;
}

LineCastCache::Answer LineCastCache::Carried(Vector2 from) const {
    Answer answer = kept_.answer;
    // Carried along with the space only: the same hit, where it is seen now.
    if (answer.hit) {
        answer.hit.point = kept_.answer.hit.point + (from - kept_.from);
        answer.hit.centroid = answer.hit.point;
    }
    return answer;
}

}  // namespace engine
