#include "game/online/LoginController.h"
