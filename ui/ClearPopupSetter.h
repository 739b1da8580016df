#pragma once
// The full-screen popup after a won level: the stars of the clear, the level picture with its bookmark, a
// title and progress line that depend on the kind of level, and the close, retry and next buttons. Its
// contents stay faded out until the stars have come in (and the daily goals panel is done), about 3 s at
// the latest. The popup answers the back key only while its own window is the settled one, so a popup
// opened over it keeps the key to itself.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/GameThemes.h"
#include "game/GameType.h"
#include "ui/ClearPopupHooks.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class AnimTween;
class GoalsSetter;
class Popup;

class ClearPopupSetter final : public engine::Component {
public:
    Theme_ClearPopup currentTheme;
    int starCount = 0;
    bool updateComplete = false;  // the stars are shown

    engine::Ref<engine::Text> titleText, subText, collectionText;
    engine::Ref<engine::Image> buttonBack1, buttonBack2;  // the back plates of the two button sets
    engine::Ref<engine::Text> buttonText1, buttonText2;
    engine::Ref<engine::Image> gradientBack1, gradientBack2;  // the background's two-colour gradient
    engine::Vector2 normalScale{0.9f, 0.9f};
    engine::Vector2 eventScale{1, 1};
    engine::Vector2 normalPosition{0, 280};
    engine::Vector2 eventPosition{0, 220};
    engine::Ref<Popup> popup;
    engine::Ref<engine::RectTransform> goals, bookmark;
    engine::Ref<engine::GameObject> goalsPanel;  // the daily goals panel's place
    engine::Ref<GoalsSetter> goalsSetter;        // the daily goals panel, which the contents wait for
    engine::Ref<engine::GameObject> effectObject, subButtons;
    std::array<engine::Ref<engine::GameObject>, 3> starObjects;
    engine::Ref<AnimTween> contentsTween;
    std::vector<engine::Ref<engine::RectTransform>> notchBottomUpArray;
    engine::WaitRealSeconds showStarDelay{0.5};
    engine::WaitRealSeconds completeWaitDelay{0.1};
    int completeWaitChecks = 30;  // the contents come in after this many checks whatever the goals panel does

    std::string ownWindow;  // the window name asked for when the popup was created

    static inline ClearPopupHooks hooks;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnButton_Game_Clear_Close();
    void OnButton_Game_Clear_Retry();
    void OnButton_Game_Clear_Next();
    // One back-key press: the same as Close, only while the popup's own window is the settled one.
    void BackButton();
    void PopupClose();

    // The stars shown for a clear of `stars`: none for a count the popup has no marks for.
    static int ShownStars(int stars);
    // The progress line under the title, empty when the kind of level shows none.
    static std::string SubTextFor(GameType type);

private:
    void ApplyTheme();
    void SetTexts(GameType type);
    void SetButtons(GameType type);
    void Close(std::string_view analytics);
    engine::Routine Co_ShowStars();
    engine::Routine Co_WaitComplete();

    bool closed = false;
};
