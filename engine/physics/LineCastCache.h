#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

// The answer of a pair of parallel line casts repeated every frame from one place (a beam and
// its twin), kept while nothing the lines could meet changes: the physics world is asked again
// only when a change reaches the box both lines run through, or the caller casts other lines.
// A move of the whole space (a scroll) carries the kept answer along. Main thread only, as
// Physics2D is.
class LineCastCache {
  public:
    // What the casts found: the hit that answers, and whether the second line gave it.
    struct Answer {
        RaycastHit2D hit;
        bool isSecondLine = false;
    };

    // The answer for a line from `from` along `ray` and one from `from + shift` along `ray`
    // (world units). The kept answer when the lines are the same, they start at the same place
    // in the physics space (to a hundredth of a pixel) and nothing changed in their box since:
    // its hit point then moved by as much as `from` did. Otherwise `cast()`, which must return
    // an Answer, gives it and it is kept.
    template <typename Cast>
    Answer Get(Vector2 from, Vector2 ray, Vector2 shift, Cast&& cast) {
        if (IsKeptValid(from, ray, shift)) return Carried(from);
        Keep(from, ray, shift, cast());
        return kept_.answer;
    }

    // The next Get casts whatever it is asked.
    void Forget() { kept_.isKept = false; }

  private:
    struct Kept {
        bool isKept = false;
        uint64_t stamp = 0;  // the physics world's change stamp after the cast
        Vector2 from;        // world units
        Vector2 spaceFrom;   // the same in the physics space
        Vector2 ray;
        Vector2 shift;
        Answer answer;
    };

    // Renews the kept stamp when it still answers.
    bool IsKeptValid(Vector2 from, Vector2 ray, Vector2 shift);
    void Keep(Vector2 from, Vector2 ray, Vector2 shift, const Answer& answer);
    // The kept answer seen from `from`.
    Answer Carried(Vector2 from) const;

    Kept kept_;
};

}  // namespace engine
