// The clear popup's layout on the 720 x 1280 canvas: the themed wash over the board, the title and the
// progress line at the top, the three stars over the level picture in its frame with the bookmark, and
// the buttons at the bottom (next, with retry beside it on normal levels) with the close button at the top
// right. Everything under "Contents" fades in together once the stars are in.
#include "scenes/ResultPopups.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "game/GameThemes.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/UiTree.h"
#include "ui/AnimTween.h"
#include "meta/LoadSnapshot.h"
#include "ui/ClearPopupSetter.h"
#include "ui/CleanButton.h"
#include "ui/LocalizingText.h"
#include "ui/Popup.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Text indexes of the string table.
constexpr int kTextNext = 36;
constexpr int kTextRetry = 37;
constexpr int kTextCollection = 178;  // "Added to your Pixel Art collection!"
constexpr int kTextBookmarkHint = 173;  // "Bookmark this level to find it in your collection!"

constexpr std::string_view kFullscreenFormat = "Prefabs/Popup/Main/Fullscreen.{0}";
constexpr float kOpenTime = 0.25f;
constexpr std::array<Vector2, 3> kStarPlaces{Vector2{-175, 318}, Vector2{0, 348}, Vector2{175, 318}};
constexpr std::array<float, 3> kStarSizes{150, 190, 150};

using popup::Picture;
using popup::Stretched;

// The popup grows in when it opens and shrinks away when it closes, in real time.
constexpr popup::OpenCloseLook kOpenClose{kOpenTime, kOpenTime, 0.6f, 1.04f};

void BuildHeader(GameObject* contents, ClearPopupSetter& setter) {
    GameObject* title = PlacedChild("TitleText", contents, {0.5f, 1}, {560, 90}, {0, -60});
    setter.titleText = AddLabel(title, 60, engine::TextAlign::MiddleCenter, Color::White(), true);
    GameObject* sub = PlacedChild("SubText", contents, {0.5f, 1}, {560, 50}, {0, -150});
    setter.subText = AddLabel(sub, 34, engine::TextAlign::MiddleCenter, Color::White(), true);
}

void BuildStars(GameObject* contents, ClearPopupSetter& setter) {
    GameObject* effect = PlacedChild("Effect", contents, {0.5f, 0.5f}, {600, 600}, {0, 330});
    Picture(effect, ResultSpriteNames::shine);
    setter.effectObject = effect;
    for (std::size_t i = 0; i < kStarPlaces.size(); ++i) {
        const Vector2 size{kStarSizes[i], kStarSizes[i]};
        GameObject* socket = PlacedChild(("StarSocket_" + std::to_string(i)).c_str(), contents, {0.5f, 0.5f}, size, kStarPlaces[i]);
        Picture(socket, ResultSpriteNames::starSocket);
        GameObject* star = Stretched("Star", socket);
        Picture(star, ResultSpriteNames::star);
        setter.starObjects[i] = star;
    }
}

void BuildPicture(GameObject* contents, ClearPopupSetter& setter) {
    GameObject* frame = PlacedChild("PictureFrame", contents, {0.5f, 0.5f}, {420, 420}, {0, -20});
    Picture(frame, ResultSpriteNames::plate)->type = engine::Image::Type::Sliced;
    GameObject* picture = PlacedChild("Picture", frame, {0.5f, 0.5f}, {384, 384});
    auto* snapshot = frame->AddComponent<LoadSnapshot>();
    snapshot->imageScreen = Picture(picture, ResultSpriteNames::picture);
    snapshot->imageScreen->preserveAspect = true;
    // The bookmark hangs over the frame's top edge from its top end; the game type sets its height. A pale
    // ribbon adds the level to the bookmarks, the gold one takes it out again.
    GameObject* bookmark = PlacedChild("Bookmark", frame, {0.5f, 0.5f}, {64, 108}, setter.normalPosition);
    RectOf(bookmark)->pivot = {0.5f, 1};
    setter.bookmark = RectOf(bookmark);
    engine::Ref<LoadSnapshot> owner = snapshot;
    GameObject* add = Stretched("Add", bookmark);
    Picture(add, ResultSpriteNames::bookmark, true)->color = Color(1, 1, 1, 0.55f);
    add->AddComponent<CleanButton>()->onClicked.AddListener([owner] {
        if (LoadSnapshot* s = owner.Get()) s->OnClick_AddBookmark();
    });
    snapshot->bookmarkObject = add;
    GameObject* remove = Stretched("Remove", bookmark);
    Picture(remove, ResultSpriteNames::bookmark, true);
    remove->AddComponent<CleanButton>()->onClicked.AddListener([owner] {
        if (LoadSnapshot* s = owner.Get()) s->OnClick_RemoveBookmark();
    });
    snapshot->bookmarkedObject = remove;
    remove->SetActive(false);
    // The hint beside the ribbon until the first bookmark.
    GameObject* tooltip = PlacedChild("BookmarkTooltip", bookmark, {0, 0.5f}, {300, 84}, {-170, -10});
    engine::Image* tip = Picture(tooltip, ResultSpriteNames::plate);
    tip->type = engine::Image::Type::Sliced;
    tip->color = Color::FromRGBA8(52, 30, 96, 235);
    engine::Text* hint = AddLabel(popup::Stretched("Text", tooltip), 20, engine::TextAlign::MiddleCenter);
    hint->wrap = true;
    hint->gameObject()->AddComponent<LocalizingText>()->localizingIndex = kTextBookmarkHint;
    snapshot->bookmarkTooltip = tooltip;

    GameObject* collection = PlacedChild("CollectionText", contents, {0.5f, 0.5f}, {640, 80}, {0, -278});
    engine::Text* text = AddLabel(collection, 28, engine::TextAlign::MiddleCenter);
    text->wrap = true;
    collection->AddComponent<LocalizingText>()->localizingIndex = kTextCollection;
    setter.collectionText = text;
    collection->SetActive(false);

    // The daily goals panel's place under the picture; it stays hidden until the goals panel comes.
    GameObject* goals = PlacedChild("GoalsPanel", contents, {0.5f, 0.5f}, {640, 180}, {0, -340});
    setter.goals = RectOf(goals);
    setter.goalsPanel = goals;
    goals->SetActive(false);
}

void BuildButtons(GameObject* root, GameObject* contents, ClearPopupSetter& setter) {
    ClearPopupSetter* self = &setter;
    const popup::ButtonParts next = popup::CapsuleButton("NextButton", contents, {400, 116}, {0, 164}, kTextNext);
    setter.buttonBack1 = next.back;
    setter.buttonText1 = next.text;
    next.button->onClicked.AddListener([self] { self->OnButton_Game_Clear_Next(); });

    GameObject* sub = Stretched("SubButtons", contents);
    const popup::ButtonParts retry = popup::CapsuleButton("RetryButton", sub, {300, 92}, {0, 52}, kTextRetry);
    retry.text->fontSize = 36;
    setter.buttonBack2 = retry.back;
    setter.buttonText2 = retry.text;
    retry.button->onClicked.AddListener([self] { self->OnButton_Game_Clear_Retry(); });
    setter.subButtons = sub;
    // Placed last: the close button lies over everything else.
    GameObject* close = PlacedChild("CloseButton", root, {1, 1}, {96, 96}, {-24, -36});
    RectOf(close)->pivot = {1, 1};
    Picture(close, ResultSpriteNames::close, true);
    close->AddComponent<CleanButton>()->onClicked.AddListener([self] { self->OnButton_Game_Clear_Close(); });
}

GameObject* CreateClearPopup(GameObject* parent) {
    RegisterResultSprites();
    GameObject* root = GameObject::Create("Fullscreen.Clear", parent, true);
    RectOf(root)->Stretch();
    popup::AddOpenClose(root, kOpenClose);
    // A popup over the whole screen: its own wash stands in for the dim background.
    auto* popup = root->AddComponent<Popup>();
    popup->backgroundColor = Color(0, 0, 0, 0.35f);
    // The setter wakes later, once its parts are in place.
    root->SetActive(false);
    auto* setter = root->AddComponent<ClearPopupSetter>();

    GameObject* wash = Stretched("Gradient1", root);
    setter->gradientBack1 = Picture(wash, ResultSpriteNames::white, true);  // catches the presses meant for the board
    GameObject* fade = Stretched("Gradient2", root);
    setter->gradientBack2 = Picture(fade, ResultSpriteNames::fade);

    GameObject* contents = Stretched("Contents", root);
    contents->AddComponent<engine::CanvasGroup>();
    setter->contentsTween = contents->AddComponent<AnimTween>();

    BuildHeader(contents, *setter);
    BuildStars(contents, *setter);
    BuildPicture(contents, *setter);
    BuildButtons(root, contents, *setter);
    setter->popup = popup;
    root->SetActive(true);
    return root;
}

Theme_ClearPopup Theme(Color top, Color bottom, Color title, Color button) {
    return {top, bottom, title, Color::FromRGBA8(255, 236, 248), button, Color::White()};
}

}  // namespace

void RegisterResultPopups() {
    RegisterResultSprites();
    // The register's fullscreen_Format, which every game scene's register starts with.
    engine::Templates::Register(Format(kFullscreenFormat, kClearPopupName), CreateClearPopup);
}

void SetClearPopupThemes(GameThemes& themes) {
    const Color gold = Color::FromRGBA8(255, 222, 110);
    themes.clearPopup_normal = Theme(Color::FromRGBA8(58, 34, 104, 240), Color::FromRGBA8(150, 50, 130), gold,
                                     Color::FromRGBA8(255, 96, 160));
    themes.clearPopup_daily = Theme(Color::FromRGBA8(20, 54, 110, 240), Color::FromRGBA8(40, 130, 170), gold,
                                    Color::FromRGBA8(60, 170, 230));
    themes.clearPopup_secret = Theme(Color::FromRGBA8(34, 20, 60, 240), Color::FromRGBA8(90, 40, 140), gold,
                                     Color::FromRGBA8(170, 90, 240));
    themes.clearPopup_jigsaw = Theme(Color::FromRGBA8(30, 70, 60, 240), Color::FromRGBA8(60, 150, 110), gold,
                                     Color::FromRGBA8(70, 190, 120));
    themes.clearPopup_adventure = Theme(Color::FromRGBA8(90, 40, 20, 240), Color::FromRGBA8(190, 100, 40), gold,
                                        Color::FromRGBA8(250, 140, 50));
    themes.clearPopup_current = themes.clearPopup_normal;
}

}  // namespace scenes
