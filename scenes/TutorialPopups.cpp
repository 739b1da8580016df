#include "scenes/TutorialPopups.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/TutorialPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/LocalizingText.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using popup::Frame;
using popup::Handler;

// Text indexes of the string table.
constexpr int kTextOk = 30;
constexpr int kTextClose = 31;
constexpr int kTextBoosterName = 96;  // + booster
constexpr int kTextSpecialBubbles = 100;
constexpr int kTextHowToUseBoosters = 101;
constexpr int kTextBoosterHowTo = 124;  // + booster

constexpr float kPanelHeight = 760;
constexpr float kPictureSize = 210;
constexpr float kIconSize = 150;
constexpr float kButtonY = 48;

// During a level a tap anywhere on the screen goes on as the in-game button does (the controller switches
// it off over the help screen). It lies under the panel's other parts, so they stay readable.
void BackgroundButton(const Frame& f, Handler goOn) {
    GameObject* background = PlacedChild("BackgroundButton", f.root, {0.5f, 0.5f}, {4000, 4000});
    background->SetAsFirstSibling();
    auto* image = background->AddComponent<engine::Image>();
    image->color = Color(0, 0, 0, 0);
    f.setter->backgroundButton = popup::Bind(background, f.setter, popup::Call(goOn));
}

// The two ways out: "OK" goes on with the level, "Close" goes back to the help screen; the controller
// shows the one that fits where the tutorial was opened. The corner button, and so the back key, does
// what the shown one does.
void Buttons(const Frame& f, Handler goOn) {
    f.setter->inGameButton =
        popup::TextButton(f, "InGameButton", PopupSpriteNames::buttonGo, kButtonY, kTextOk, popup::Call(goOn))->gameObject();
    f.setter->inHelpButton = popup::TextButton(f, "InHelpButton", PopupSpriteNames::buttonOff, kButtonY, kTextClose,
                                               popup::Call(&MiddlePopupSetter::OnButton_Help_TutorialOff))
                                 ->gameObject();
    popup::CloseButton(f, [](MiddlePopupSetter& s) {
        for (const engine::Ref<GameObject>& way : {s.inGameButton, s.inHelpButton}) {
            GameObject* button = way.Get();
            if (!button || !button->activeSelf()) continue;
            if (CleanButton* press = button->GetComponent<CleanButton>()) press->onClicked.Invoke();
            return;
        }
    });
}

struct Card {
    Frame frame;
    engine::Image* picture;
    engine::Text* name;
    engine::Text* contents;
};

// Every tutorial is one card: the ribbon says what is taught, a dish shows the booster or the bubble, its
// name stands under it in gold and the text tells how it plays. Texts of index -1 are the controller's.
Card TutorialCard(const std::string& name, GameObject* parent, PopupType type, int ribbon, Handler goOn) {
    Frame f = popup::PanelFrame(name, parent, kPanelHeight, ribbon, -1);
    f.setter->popupType = type;
    BackgroundButton(f, goOn);
    GameObject* dish = PlacedChild("Picture", f.root, {0.5f, 1}, {kPictureSize, kPictureSize}, {0, -84});
    popup::Picture(dish, PopupSpriteNames::slot);
    auto* picture = PlacedChild("Image", dish, {0.5f, 0.5f}, {kIconSize, kIconSize})->AddComponent<engine::Image>();
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    engine::Text* title =
        popup::Caption(PlacedChild("Name", f.root, {0.5f, 1}, {540, 60}, {0, -326}), -1, 42, popup::kGoldText);
    engine::Text* contents =
        popup::Caption(PlacedChild("Contents", f.root, {0.5f, 1}, {530, 220}, {0, -374}), -1, 30, popup::kBody);
    contents->bold = false;
    contents->wrap = true;
    f.setter->contentsText = contents;
    Buttons(f, goOn);
    return {f, picture, title, contents};
}

GameObject* BuildBoosterTutorial(GameObject* parent, const std::string& path, int booster) {
    const PopupType type = static_cast<PopupType>(static_cast<int>(PopupType::TUTORIAL_BOMB) + booster);
    const Card card = TutorialCard(path, parent, type, kTextHowToUseBoosters, &MiddlePopupSetter::OnButton_Game_TutorialOff);
    card.picture->sprite = popup::BoosterIcon(booster);
    card.name->gameObject()->GetComponent<LocalizingText>()->localizingIndex = kTextBoosterName + booster;
    card.contents->gameObject()->GetComponent<LocalizingText>()->localizingIndex = kTextBoosterHowTo + booster;
    return card.frame.root;
}

// The controller fills the name, the text and the picture for the kind it is opened with.
GameObject* BuildBubbleTutorial(GameObject* parent) {
    const Card card = TutorialCard("TutorialBubble", parent, PopupType::TUTORIAL_BUBBLE, kTextSpecialBubbles,
                                   &MiddlePopupSetter::OnButton_Game_BubbleTutorialOff);
    card.frame.setter->titleText = card.name;
    card.frame.setter->tutorialImage = card.picture;
    return card.frame.root;
}

PopupOpener* OpenerOf(engine::Ref<PopupOpener>& opener, const char* name, PopupList& popups, GameObject* popupCanvas) {
    if (!opener) {
        opener = GameObject::Create(name, popups.gameObject())->AddComponent<PopupOpener>();
        opener->defaultParent = popupCanvas->transform();
    }
    return opener.Get();
}

}  // namespace

void RegisterTutorialPopups(PopupList& popups, GameObject* popupCanvas) {
    RegisterPopupSprites();
    RegisterTutorialSprites();
    for (std::size_t booster = 0; booster < kBoosterTutorialNames.size(); ++booster) {
        const std::string path = Format(popups.tutorial_Format, kBoosterTutorialNames[booster]);
        const int item = static_cast<int>(booster);
        engine::Templates::Register(path, [path, item](GameObject* parent) { return BuildBoosterTutorial(parent, path, item); });
        popups.tutorial_item[booster] = kBoosterTutorialNames[booster];
    }
    OpenerOf(popups.popupOpener_Tutorial_Item, "PopupOpener_Tutorial_Item", popups, popupCanvas);
    OpenerOf(popups.popupOpener_Tutorial_Bubble, "PopupOpener_Tutorial_Bubble", popups, popupCanvas)->popupPrefab =
        BuildBubbleTutorial;
}

}  // namespace scenes
