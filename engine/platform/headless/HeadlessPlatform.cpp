#include "engine/platform/headless/HeadlessPlatform.h"
