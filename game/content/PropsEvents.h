#pragma once

namespace twofold {

// The records the game-server client raises through EventHub after a prop purchase, for the
// coin shop and the coin-props page to act on.

// The server gave the player's coins after a purchase (`gold`, the coins left).
struct PropsCoinsArrived {
    int gold = 0;
};

// The player's coin count changed; the game scene's coin-props page shows it again.
struct UserGoldCountChanged {};

}  // namespace twofold
