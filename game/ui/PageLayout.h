#pragma once

#include "engine/core/Math.h"

namespace twofold::page_layout {

// Anchors and colours the pages laid out in code share.
constexpr engine::Vector2 CENTRE{0.5f, 0.5f};
constexpr engine::Vector2 BOTTOM{0.5f, 0.0f};
constexpr engine::Vector2 TOP_LEFT{0.0f, 1.0f};
constexpr engine::Vector2 TOP_RIGHT{1.0f, 1.0f};
constexpr engine::Vector2 MIDDLE_LEFT{0.0f, 0.5f};
constexpr engine::Vector2 MIDDLE_RIGHT{1.0f, 0.5f};

// The dimming behind a page's panels, the panels themselves and the tracks of their sliders.
constexpr engine::Color MASK_COLOR{0.0f, 0.0f, 0.0f, 0.7f};
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};
constexpr engine::Color TRACK_COLOR{0.05f, 0.05f, 0.08f, 1.0f};

}  // namespace twofold::page_layout
