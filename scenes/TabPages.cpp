/*
 * Builds the pages of the main screen's tabs on one shared frame. BuildTabPage makes a hidden page
 * with a ribbon title, an optional back button and an empty body; the screen builders then fill
 * that body, placing list rows by their distance from its top. BuildTabScreens makes the pages
 * under the tab area and returns them together.
 */
#include "scenes/TabPages.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GalleryScreens.h"
#include "scenes/MainScreen.h"
#include "scenes/MainTabScreens.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/TabPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kMargin = 20;
constexpr Vector2 kRibbonSize{400, 84};
constexpr float kBackButtonSize = 64;

// A tab whose screen comes later: its picture and a line on what it will hold.
TabPage PlaceholderScreen(const std::string& name, GameObject* tabArea, int title, int icon, int line) {
    TabPage page = BuildTabPage(name, tabArea, title, true);
    GameObject* card = popup::Stretched("Card", page.body);
    popup::Picture(card, TabSpriteNames::card)->type = engine::Image::Type::Sliced;
    popup::Picture(PlacedChild("Picture", card, {0.5f, 0.5f}, {128, 128}, {0, 90}), TabSpriteNames::tabIcon[static_cast<std::size_t>(icon)]);
    engine::Text* text = popup::Caption(PlacedChild("Text", card, {0.5f, 0.5f}, {440, 140}, {0, -70}), line, 30, popup::kBody);
    // The line is wider than the 440 units of its box in some lengths of text, so it may break
    // into several lines.
    text->wrap = true;
    return page;
}

}  // namespace

// A negative titleText gives a white label without a text index, for a page that sets its title
// itself through page.title.
TabPage BuildTabPage(const std::string& name, GameObject* tabArea, int titleText, bool withBack) {
    // Both sprite sets are registered before the first picture below asks for one by name.
    RegisterPopupSprites();
    RegisterTabSprites();
    TabPage page;
    page.root = popup::Stretched(name, tabArea);
    page.group = page.root->AddComponent<engine::CanvasGroup>();
    // Hidden twice over: transparent and inactive. Showing the page takes both the alpha and
    // SetActive.
    page.group->alpha = 0;
    page.root->SetActive(false);
    page.column = popup::Stretched("Column", page.root);

    // Measured down from the top edge, so it is negative. Ribbon and back button are placed by
    // their top edge, hence half their height is added: the ribbon's top lies 42 above this line
    // and the button's 32, which centres both on it.
    const float headerMiddle = -(kMainTopBarHeight + kTabHeaderHeight * 0.5f);
    GameObject* ribbon = PlacedChild("Ribbon", page.column, {0.5f, 1}, kRibbonSize, {0, headerMiddle + kRibbonSize.y * 0.5f});
    popup::Picture(ribbon, PopupSpriteNames::ribbon);
    GameObject* title = PlacedChild("Title", ribbon, {0.5f, 0.5f}, {kRibbonSize.x - 50, 60}, {0, 3});
    page.title = titleText >= 0 ? popup::Caption(title, titleText, 36)
                                : AddLabel(title, 36, engine::TextAlign::MiddleCenter, engine::Color::White(), true);
    if (withBack) {
        GameObject* back = PlacedChild("BackButton", page.column, {0, 1}, {kBackButtonSize, kBackButtonSize},
                                       {kMargin, headerMiddle + kBackButtonSize * 0.5f});
        popup::Picture(back, TabSpriteNames::back, true);
        page.back = back->AddComponent<CleanButton>();
    }

    page.body = popup::Stretched("Body", page.column);
    RectOf(page.body)->SetOffsetMin({kMargin, 16});
    // Offsets from the parent's upper right corner: negative values pull the edge inwards, here to
    // just below the bar and the header.
    RectOf(page.body)->SetOffsetMax({-kMargin, -(kMainTopBarHeight + kTabHeaderHeight)});
    return page;
}

// The row spans its parent's width, because the anchors reach from side to side and sizeDelta.x is
// 0. `top` counts downwards and is negated for the upward y axis: in the settings list, with rows
// of 92 and gaps of 10, the second row has top 102 and sits at y -102.
GameObject* ListRow(const std::string& name, GameObject* parent, float top, float height, std::string_view plate) {
    GameObject* row = GameObject::Create(name, parent, true);
    engine::RectTransform* rect = RectOf(row);
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, height};
    rect->anchoredPosition = {0, -top};
    engine::Image* image = popup::Picture(row, plate, true);
    image->type = engine::Image::Type::Sliced;
    return row;
}

TabScreens BuildTabScreens(GameObject* tabArea, UIManager& ui) {
    // Text indexes: the titles "Daily Challenge", "Collection" and "Special Event", and the line on what the
    // daily challenge's screen holds.
    TabScreens screens;
    screens.dailyChallenge = PlaceholderScreen("DailyChallengeTab", tabArea, 184, 1, 136);
    screens.collections = BuildTabPage("CollectionsTab", tabArea, 23, true);
    BuildCollectionScreen(screens.collections.body);
    screens.event = BuildTabPage("EventTab", tabArea, 145, true);
    BuildEventScreen(screens.event.body);
    // Needs the shell as well, since it stores its switches and its page root there.
    screens.settings = BuildSettingsScreen(tabArea, ui);
    screens.language = BuildLanguageScreen(tabArea);
    screens.help = BuildHelpScreen(tabArea);
    return screens;
}

}  // namespace scenes
