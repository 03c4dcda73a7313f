#include "engine/core/Platform.h"

namespace engine {

Platform::~Platform() = default;

}  // namespace engine
