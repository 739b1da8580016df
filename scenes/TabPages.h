#pragma once
// The screens of the main screen's tabs, built of the same pieces: each tab screen is a page stretched
// over the tab area (the screen above the footer), under the top bar with the coins, carrying the canvas
// group the tab slide moves and fades. A page holds a column as wide as the reference screen at most (a
// tablet keeps the rows their width in the middle), with the title on the popups' ribbon, a round back
// button on its left, and the body below. The rows of the settings, the language list and the help cards
// sit in the body.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class CleanButton;

namespace scenes {

inline constexpr float kFooterHeight = 128;
inline constexpr float kTabHeaderHeight = 112;  // the title ribbon's band under the top bar
inline constexpr float kTabColumnWidth = 720;   // the widest the column of a page becomes

struct TabPage {
    engine::GameObject* root = nullptr;      // stretched over the tab area
    engine::CanvasGroup* group = nullptr;    // what the tab slide moves and fades
    engine::GameObject* column = nullptr;    // the middle of the page, at most kTabColumnWidth wide
    engine::GameObject* body = nullptr;      // below the title, within the page's margins
    engine::Text* title = nullptr;
    CleanButton* back = nullptr;             // the round back button, when the page has one
};

// A page under `tabArea`, hidden until its tab is chosen. `titleText` is the title's text index; -1 leaves
// the title to its owner (the language screen's title is redrawn by the language switch itself).
TabPage BuildTabPage(const std::string& name, engine::GameObject* tabArea, int titleText, bool withBack);

// A row of a list: its plate stretched across `parent` within its margins, `top` units below its top edge.
engine::GameObject* ListRow(const std::string& name, engine::GameObject* parent, float top, float height,
                            std::string_view plate);

}  // namespace scenes
