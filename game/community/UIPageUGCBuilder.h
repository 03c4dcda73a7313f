#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace twofold {

class UIPageUGC;

// The parts of the community page's object tree, each made under `object`, the page's own
// object, with the page's references set as they are made.
namespace ugc_builder {

// The frame: background, top tabs and their highlights, the corner buttons, the menu panel, the
// message dialog, the head picture and the roots of the dialogs of later features.
void BuildFrame(UIPageUGC& page, engine::GameObject* object);
// The tab contents: the recommend grid and big covers, the rank panels and covers, the four
// list grids with their scroll views and order buttons.
void BuildLists(UIPageUGC& page, engine::GameObject* object);
// The level detail dialog: its cover, tabs, givers list, tags and add-tag panel, buttons.
void BuildDetail(UIPageUGC& page, engine::GameObject* object);
// The detail's comments tab (the template comment row in its scroll view) and best-times tab (its
// rows), in their panels.
void BuildCommentTabs(UIPageUGC& page, engine::GameObject* comments, engine::GameObject* records);
// The my-levels dialog (tabs, sort and mode buttons, the two grids with their template slots)
// and the search dialog (its text, failure picture and number pad), in the frame's roots.
void BuildMyMap(UIPageUGC& page, engine::GameObject* object);

// A cover's object: the level picture, with its name on a bar and its counts and date (the
// author's name too, `withAuthor`); the caller adds the rest, then the MapCover component.
engine::GameObject* CoverFace(const char* name, engine::GameObject* parent, engine::Vector2 size,
                              engine::Vector2 position, bool withAuthor);

// A vertical scroll view of `size` at `at` (view, viewport, content): the content, `height`
// tall, hangs from the viewport's top. Its content.
engine::RectTransform* VerticalScroll(const char* name, engine::GameObject* parent,
                                      engine::Vector2 size, engine::Vector2 at, float height);
// A horizontal scroll view likewise: the content, `width` wide, hangs from the viewport's left
// edge. Its content.
engine::RectTransform* HorizontalScroll(const char* name, engine::GameObject* parent,
                                        engine::Vector2 size, engine::Vector2 at, float width);
void BuildSearch(UIPageUGC& page, engine::GameObject* object);

// The own profile with its edit panels, and another player's profile with its level strip.
void BuildProfile(UIPageUGC& page, engine::GameObject* object);

// The friends dialog: its tabs, the player and news columns with their template rows, the id
// field.
void BuildFriends(UIPageUGC& page, engine::GameObject* object);

// The notice dialog: its three tabs with their red tips and the template row.
void BuildNotice(UIPageUGC& page, engine::GameObject* object);

// The mail dialog: the list with its template row, the detail pane, the empty state.
void BuildMail(UIPageUGC& page, engine::GameObject* object);

// The player-rank panel: the rich and score boards with the own rows.
void BuildPlayerRank(UIPageUGC& page, engine::GameObject* object);

}  // namespace ugc_builder

}  // namespace twofold
