/*
 * Keeps one builder for each middle popup and small banner, and registers it under the path the
 * popup is asked for by; the popup's objects are made only when its template is called for. A
 * builder lays out the panel or banner, sets the type on its controller, binds the buttons to that
 * controller's handlers and hands it the labels and previews it must fill in. The popup list
 * receives the same name constants that the registration uses, so the two must change together.
 */
#include "scenes/MiddlePopups.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "game/Offers.h"
#include "scenes/BoardSprites.h"
#include "scenes/BonusPopupParts.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/LocalizingText.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/RewardVideo.h"
#include "ui/SmallPopupSetter.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Text indexes of the string table.
constexpr int kTextClose = 31;
constexpr int kTextYes = 33;
constexpr int kTextNo = 34;
constexpr int kTextRetry = 37;
constexpr int kTextContinue = 38;
constexpr int kTextQuit = 39;
constexpr int kTextPause = 42;
constexpr int kTextResume = 43;
constexpr int kTextLeaveLevel = 44;
constexpr int kTextWelcomeBack = 45;
constexpr int kTextMoreShots = 46;
constexpr int kTextMoreShotsOffer = 47;
constexpr int kTextOutOfShots = 48;
constexpr int kTextOutOfShotsOffer = 50;
constexpr int kTextGetBoosters = 52;
constexpr int kTextGetBoostersOffer = 53;
constexpr int kTextLevelFailed = 54;
constexpr int kTextSoClose = 55;
constexpr int kTextQuitGame = 59;
constexpr int kTextQuitGameAsk = 60;
constexpr int kTextStart = 65;
constexpr int kTextClear = 66;
constexpr int kTextFail = 67;
constexpr int kTextUnlimited = 68;
constexpr int kTextBubbleDrop = 69;


using popup::Act;
using popup::Bind;
using popup::ButtonFace;
using popup::Call;
using popup::Caption;
using popup::CloseButton;
using popup::CountBadge;
using popup::Frame;
using popup::Handler;
using popup::Icon;
using popup::kButtonGap;
using popup::kGoldText;
using popup::PanelFrame;
using popup::Picture;
using popup::Slot;
using popup::TextButton;

// A button that spends coins: its caption (none: the popup's title says what is bought), then the coin
// and the price the popup fills in.
engine::Text* PriceButton(const Frame& frame, const char* name, float y, int caption, Handler handler) {
    GameObject* object = ButtonFace(name, frame.root, PopupSpriteNames::buttonBuy, y);
    // Moves the coin and the price as a pair. With a caption the coin's centre is at 62 and the
    // price's at 120, to the right of the label, which ends at 35. Without one they sit at -30 and
    // 28, so the pair covers -52 to 60, about the middle of the button.
    const float shift = caption >= 0 ? 62 : -30;
    // A negative index means no caption; 0 would still be looked up as a text.
    if (caption >= 0) Caption(PlacedChild("Label", object, {0.5f, 0.5f}, {170, 60}, {-50, 4}), caption, 32);
    Picture(PlacedChild("Coin", object, {0.5f, 0.5f}, {44, 44}, {shift, 4}), PopupSpriteNames::coin);
    engine::Text* price = AddLabel(PlacedChild("Price", object, {0.5f, 0.5f}, {64, 60}, {shift + 58, 4}), 36,
                                   engine::TextAlign::MiddleCenter, Color::White(), true);
    Bind(object, frame.setter, Call(handler));
    // The label has no text yet. The caller must store it in the controller, or the price cannot
    // be filled in.
    return price;
}

// ---- The popups ----

// A popup that asks one question and offers its answers as a stack of buttons, the first on top.
struct Answer {
    // Neither this pointer nor `face` owns its characters, so both must point at text that lives
    // at least until the popup is built.
    const char* name;
    std::string_view face;
    int caption;
    Act act;
};

// Common builder of the pause, resume, fail and quit popups. `close` is what the corner button
// does and is given apart from the answers, so a caller that wants a wide button with the same
// effect passes the same act twice.
GameObject* ChoicePopup(GameObject* parent, const std::string& path, PopupType type, int title, int body, Act close,
                        const std::vector<Answer>& answers) {
    // The panel grows by one button gap per answer: three answers give 264 plus three gaps, two
    // give 264 plus two.
    const float height = 264 + kButtonGap * static_cast<float>(answers.size());
    Frame f = PanelFrame(path, parent, height, title, body);
    f.setter->popupType = type;
    // `close` is this function's own copy, so moving it away leaves the caller's act usable in the
    // answers.
    CloseButton(f, std::move(close));
    // Starts at the top button and steps down, so the last answer lands at 48 whatever their
    // number. With three answers the buttons stand at 48 plus two gaps, 48 plus one gap, and 48.
    float y = 48 + kButtonGap * static_cast<float>(answers.size() - 1);
    for (const Answer& answer : answers) {
        TextButton(f, answer.name, answer.face, y, answer.caption, answer.act);
        y -= kButtonGap;
    }
    return f.root;
}

// The corner button and Resume share one handler, so closing the popup is the same as playing on.
GameObject* BuildPause(GameObject* parent, const std::string& path) {
    return ChoicePopup(parent, path, PopupType::PAUSE, kTextPause, kTextLeaveLevel, Call(&MiddlePopupSetter::OnButton_Game_Close),
                       {{"ResumeButton", PopupSpriteNames::buttonGo, kTextResume, Call(&MiddlePopupSetter::OnButton_Game_Close)},
                        {"RetryButton", PopupSpriteNames::buttonOff, kTextRetry, Call(&MiddlePopupSetter::OnButton_Game_Retry)},
                        {"QuitButton", PopupSpriteNames::buttonOff, kTextQuit, Call(&MiddlePopupSetter::OnButton_Game_Quit)}});
}

// Shares the pause popup's title and its resume and quit handlers, but greets the player in the
// body and offers no retry, which makes the panel one button gap shorter.
GameObject* BuildResume(GameObject* parent, const std::string& path) {
    return ChoicePopup(parent, path, PopupType::RESUME, kTextPause, kTextWelcomeBack, Call(&MiddlePopupSetter::OnButton_Game_Close),
                       {{"ResumeButton", PopupSpriteNames::buttonGo, kTextResume, Call(&MiddlePopupSetter::OnButton_Game_Close)},
                        {"QuitButton", PopupSpriteNames::buttonOff, kTextQuit, Call(&MiddlePopupSetter::OnButton_Game_Quit)}});
}

GameObject* BuildFail(GameObject* parent, const std::string& path) {
    // Used for both the corner button and the wide one, so either way of closing the popup counts
    // as giving up the level.
    const Act giveUp = Call(&MiddlePopupSetter::OnButton_Game_Fail_Close);
    return ChoicePopup(parent, path, PopupType::LEVEL_FAIL, kTextLevelFailed, kTextSoClose, giveUp,
                       {{"RetryButton", PopupSpriteNames::buttonGo, kTextRetry, Call(&MiddlePopupSetter::OnButton_Game_Fail_Retry)},
                        {"CloseButtonWide", PopupSpriteNames::buttonOff, kTextClose, giveUp}});
}

GameObject* BuildQuit(GameObject* parent, const std::string& path) {
    // This handler takes an argument, so it is wrapped in a lambda instead of going through Call
    // like the others. The corner button and No share it.
    const Act stay = [](MiddlePopupSetter& s) { s.OnButton_Main_Close(""); };
    // The faces are the other way round from the pause popup: the leaving answer wears the plain
    // face, and the staying one the face that Resume has there.
    return ChoicePopup(parent, path, PopupType::QUIT, kTextQuitGame, kTextQuitGameAsk, stay,
                       {{"YesButton", PopupSpriteNames::buttonOff, kTextYes, Call(&MiddlePopupSetter::OnButton_Main_Quit)},
                        {"NoButton", PopupSpriteNames::buttonGo, kTextNo, stay}});
}

GameObject* BuildOutOfShots(GameObject* parent, const std::string& path) {
    Frame f = PanelFrame(path, parent, 600 + kButtonGap, kTextOutOfShots, kTextOutOfShotsOffer);
    f.setter->popupType = PopupType::OUT_OF_SHOTS;
    CloseButton(f, Call(&MiddlePopupSetter::OnButton_Game_OutOfShots_Close));
    // What this continue brings: five shots, and from the second on one more booster each time.
    GameObject* row = PlacedChild("Preview", f.root, {0.5f, 0.5f}, {560, 130}, {0, 90});
    // Every step's preview is built up front and laid over the same row; none is switched off
    // here.
    for (int step = 0; step < Offers::continueOffers; ++step) {
        GameObject* part = GameObject::Create("Step_" + std::to_string(step), row, true);
        RectOf(part)->Stretch();
        // Centres the step's slots, which stand 130 apart, by moving the first one left by half
        // the added width. Step 0 has its shots at 0; step 2 starts at -130, and two boosters
        // follow at 0 and 130. The group is centred only while ContinueBoosters(step) gives
        // exactly `step` boosters.
        const float left = -0.5f * 130 * static_cast<float>(step);
        GameObject* shots = Slot(part, "Shots", {left, 0});
        AddLabel(PlacedChild("Plus", shots, {0.5f, 0.5f}, {110, 70}), 44, engine::TextAlign::MiddleCenter, kGoldText, true)->text =
            "+" + std::to_string(Offers::continueShots);
        int place = 0;
        for (ItemType booster : Offers::ContinueBoosters(step)) {
            // `place` goes up before it is used, because place 0 belongs to the shots; the first
            // booster stands 130 to their right.
            GameObject* extra = Slot(part, "Extra", {left + 130 * static_cast<float>(++place), 0});
            Icon(extra, static_cast<int>(booster));
            CountBadge(extra, "+1");
        }
        // Added in step order, so the entry's index is the number of continues already made. Keep
        // the order when changing the loop.
        f.setter->subItem.emplace_back(part);
    }
    // Each buying popup hands over its price label in a different field: leftButtonText here,
    // rightButtonText for more bubbles, rightButtonTextSub for boosters. Check the field when
    // copying one of these builders.
    f.setter->leftButtonText = PriceButton(f, "ContinueButton", 48 + 2 * kButtonGap, kTextContinue, &MiddlePopupSetter::OnButton_Game_OutOfShots_Plus);
    // The same continue for a rewarded video instead of coins.
    bonus::SlotVideoButton(f.root, "VideoButton", 48 + kButtonGap, RewardVideo::freeContinue);
    // Does the same as the corner button, so declining has one outcome however the player does it.
    TextButton(f, "GiveUpButton", PopupSpriteNames::buttonOff, 48, kTextClose, Call(&MiddlePopupSetter::OnButton_Game_OutOfShots_Close));
    return f.root;
}

GameObject* BuildMoreBubbles(GameObject* parent, const std::string& path) {
    Frame f = PanelFrame(path, parent, 520, kTextMoreShots, kTextMoreShotsOffer);
    f.setter->popupType = PopupType::MORE_BUBBLES;
    CloseButton(f, Call(&MiddlePopupSetter::OnButton_Game_Close));
    GameObject* shots = Slot(f.root, "Shots", {0, 10});
    AddLabel(PlacedChild("Plus", shots, {0.5f, 0.5f}, {110, 70}), 44, engine::TextAlign::MiddleCenter, kGoldText, true)->text = "+" + std::to_string(Offers::moreBubblesShots);
    // With -1 there is no caption, so the coin and the price take the middle of the button.
    f.setter->rightButtonText = PriceButton(f, "BuyButton", 56, -1, &MiddlePopupSetter::OnButton_Game_MoreBubbles);
    return f.root;
}

GameObject* BuildItemPlus(GameObject* parent, const std::string& path) {
    Frame f = PanelFrame(path, parent, 520, kTextGetBoosters, kTextGetBoostersOffer);
    f.setter->popupType = PopupType::ITEM_PLUS;
    CloseButton(f, Call(&MiddlePopupSetter::OnButton_Game_Close));
    // The four slots share one spot, and the loop index is both the booster's icon number and its
    // place in subItem: entry 2 shows booster 2. Skipping or reordering one would break that
    // match.
    for (int booster = 0; booster < 4; ++booster) {
        GameObject* slot = Slot(f.root, "Booster_" + std::to_string(booster), {0, 10});
        Icon(slot, booster);
        CountBadge(slot, "x" + std::to_string(Offers::itemPlusCount));
        f.setter->subItem.emplace_back(slot);
    }
    f.setter->rightButtonTextSub = PriceButton(f, "BuyButton", 56, -1, &MiddlePopupSetter::OnButton_Game_ItemPlus);
    return f.root;
}

// A small banner ("Start!", "Clear!", "Fail...", "Unlimited!", "Bubble Drop!") pops in, holds while the
// player looks at the board, and fades; its animation tells its controller when the board must wait and when
// the banner's moment is over.
GameObject* BuildSmallBanner(GameObject* parent, const std::string& path, SmallBanner banner, int caption) {
    GameObject* root = GameObject::Create(path, parent, true);
    // Switched off before the parts are added, so nothing plays until the animation, the
    // controller and the events are in place. The banner is also returned switched off; showing it
    // is up to the caller.
    root->SetActive(false);
    RectOf(root)->Place({0.5f, 0.5f}, {640, 150}, {0, 80});
    Picture(root, PopupSpriteNames::banner);
    // Gives the plate and the caption one common opacity, so they fade together.
    root->AddComponent<engine::CanvasGroup>();
    Caption(PlacedChild("Label", root, {0.5f, 0.5f}, {600, 100}, {0, 4}), caption, 64, kGoldText);
    auto* animator = root->AddComponent<engine::Animator>();
    // Keeps the banner moving when the game's time scale is slowed or stopped.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    // The key times below are shares of this length, so changing 1.6 stretches the pop, the hold
    // and the fade together, and delays the closing event as well.
    engine::AnimatorState& open = animator->AddState("Open", 1.6f);
    // Grows from nothing to 112% at 0.12 of the length, about 0.19 seconds, then settles at full
    // size at 0.2, about 0.32 seconds.
    open.tracks.push_back({"", engine::AnimProperty::Scale, {{0, {0, 0}}, {0.12f, {1.12f, 1.12f}}, {0.2f, {1, 1}}, {1, {1, 1}}}});
    // Fully opaque until 0.8 of the length, 1.28 seconds in, then faded out over the remaining
    // 0.32 seconds.
    open.tracks.push_back({"", engine::AnimProperty::Alpha, {{0, {1}}, {0.8f, {1}}, {1, {0}}}});
    engine::AnimatorState& close = animator->AddState("Close", 0.1f);
    // Open ends at zero opacity and Close stays there, so the banner does not flash up again while
    // it is being closed.
    close.tracks.push_back({"", engine::AnimProperty::Alpha, {{0, {0}}, {1, {0}}}});
    auto* popup = root->AddComponent<Popup>();
    popup->backgroundColor.a = 0;  // the board stays in full view under the banner
    auto* setter = root->AddComponent<SmallPopupSetter>();
    setter->banner = banner;
    // The events keep a reference that is checked when they fire, so one that comes after the
    // controller is gone does nothing.
    engine::Ref<SmallPopupSetter> owner = setter;
    animator->AddEvent("Open", 0, [owner] {
        if (SmallPopupSetter* s = owner.Get()) s->OnMoveInStart();
    });
    // Comes at the very end of Open, when the fade has reached zero, so the controller hears of
    // the end only once the banner is invisible.
    animator->AddEvent("Open", 1, [owner] {
        if (SmallPopupSetter* s = owner.Get()) s->OnMoveOutComplete();
    });
    return root;
}

// Register accepts a plain function taking a parent and a path, with no room for the banner and
// its caption. As template arguments they become part of the function, so each pair gives a
// builder of the right shape.
template <SmallBanner banner, int caption> GameObject* BuildSmall(GameObject* parent, const std::string& path) {
    return BuildSmallBanner(parent, path, banner, caption);
}

// The popup register's path formats of the in-game and main-screen middle popups and the small banners.
constexpr const char* kGameFormat = "Prefabs/Popup/Game/Middle.{0}";
constexpr const char* kMainFormat = "Prefabs/Popup/Main/Middle.{0}";
constexpr const char* kSmallFormat = "Prefabs/Popup/Game/Small.{0}";

// Puts the name into the format's {0}: a name X with kSmallFormat gives
// "Prefabs/Popup/Game/Small.X". The same path is the template's key and is passed on to the
// builder, which names the root object after it.
void Register(const std::string& format, const char* name, GameObject* (*build)(GameObject*, const std::string&)) {
    const std::string path = Format(format, name);
    // The path is captured by value because the template runs long after this function's local
    // string is gone.
    engine::Templates::Register(path, [path, build](GameObject* parent) { return build(parent, path); });
}

}  // namespace

void RegisterMiddlePopups() {
    // The builders refer to their pictures by sprite name, so the popup atlas is registered along
    // with them.
    RegisterPopupSprites();
    Register(kGameFormat, MiddlePopupNames::pause, BuildPause);
    Register(kGameFormat, MiddlePopupNames::resume, BuildResume);
    Register(kGameFormat, MiddlePopupNames::outOfShots, BuildOutOfShots);
    Register(kGameFormat, MiddlePopupNames::moreBubbles, BuildMoreBubbles);
    Register(kGameFormat, MiddlePopupNames::itemPlus, BuildItemPlus);
    Register(kGameFormat, MiddlePopupNames::fail, BuildFail);
    // The one popup here under the main screen's format; with kGameFormat it would be registered
    // under a different path.
    Register(kMainFormat, MiddlePopupNames::quit, BuildQuit);
    // The banner kind and its caption are paired by hand in these lines; nothing checks that they
    // belong together.
    Register(kSmallFormat, MiddlePopupNames::smallStart, BuildSmall<SmallBanner::Start, kTextStart>);
    Register(kSmallFormat, MiddlePopupNames::smallClear, BuildSmall<SmallBanner::Clear, kTextClear>);
    Register(kSmallFormat, MiddlePopupNames::smallFail, BuildSmall<SmallBanner::Fail, kTextFail>);
    Register(kSmallFormat, MiddlePopupNames::smallUnlimited, BuildSmall<SmallBanner::Unlimited, kTextUnlimited>);
    Register(kSmallFormat, MiddlePopupNames::smallBubbleDrop, BuildSmall<SmallBanner::BubbleDrop, kTextBubbleDrop>);
}

// Fills in bare names, without the folder part that Register adds. A new popup needs an entry both
// here and in RegisterMiddlePopups: a name alone has no template behind it, and a template alone
// has no name in the list.
void SetMiddlePopupNames(PopupList& popups) {
    popups.middle_Pause = MiddlePopupNames::pause;
    popups.middle_Resume = MiddlePopupNames::resume;
    popups.middle_OutOfShots = MiddlePopupNames::outOfShots;
    popups.middle_MoreBubbles = MiddlePopupNames::moreBubbles;
    popups.middle_ItemPlus = MiddlePopupNames::itemPlus;
    popups.middle_Fail = MiddlePopupNames::fail;
    popups.middle_Quit = MiddlePopupNames::quit;
    popups.small_Start = MiddlePopupNames::smallStart;
    popups.small_Clear = MiddlePopupNames::smallClear;
    popups.small_Fail = MiddlePopupNames::smallFail;
    popups.small_Unlimited = MiddlePopupNames::smallUnlimited;
    popups.small_BubbleDrop = MiddlePopupNames::smallBubbleDrop;
}

}  // namespace scenes
