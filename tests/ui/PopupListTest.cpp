// Popups opened from their templates through the register, closed in the order asked, the middle popups'
// one-deep stack, a missing template, and the background each popup makes for itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/ui/ShellFixture.h"

using engine::GameObject;

namespace {

// Fixture for popups built through the opener. It registers three middle popups, and each test
// then reads the result from the opener, the popup list and the canvas's children.
class PopupListTest : public ShellTest {
protected:
    PopupListTest() {
        RegisterPopup("Prefabs/Popup/Main/Middle.DailyBonus");
        RegisterPopup("Prefabs/Popup/Main/Middle.FreeCoin");
        // Registered without an animation, so the closing test can check that the wait before the
        // destroy doesn't depend on an animator.
        RegisterPopup("Prefabs/Popup/Main/Middle.Still", false);
    }

    // The popup the opener opened last.
    Popup* Opened() const { return opener->_popup.Get(); }
    // Until a popup has closed: its close wait (the default 0.5 s), then the destroy at the end of the frame.
    void StepPastClose() { Step(FramesFor(0.5) + 2); }
    // A Ref turns invalid once its object is destroyed, so it can still be asked afterwards, when
    // a raw pointer could no longer be read.
    static bool Gone(const engine::Ref<GameObject>& object) { return !object.IsValid(); }
};

TEST_F(PopupListTest, APopupOpensFromItsPathOverADimBackgroundDirectlyBelowIt) {
    // An object already on the canvas takes sibling index 0. The background must then slip in
    // between it and the popup, not go to the very bottom where it would lie under the screen.
    GameObject* under = GameObject::Create("Screen", canvas, true);
    popups->OpenPopup_Main("DailyBonus");
    ASSERT_EQ(created, std::vector<std::string>{"Prefabs/Popup/Main/Middle.DailyBonus"});
    Popup* popup = Opened();
    ASSERT_NE(popup, nullptr);
    // The short name "DailyBonus" is completed to the full template path, and the opener keeps
    // that path.
    EXPECT_EQ(opener->popupPrefabPath, "Prefabs/Popup/Main/Middle.DailyBonus");
    EXPECT_EQ(popup->gameObject()->parent(), canvas);  // no parent given: the canvas
    EXPECT_EQ(popup->transform()->localScale.x, 0.f);  // its open animation grows it
    GameObject* background = popup->m_background.Get();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->name, "PopupBackground");
    EXPECT_EQ(background->parent(), canvas);
    EXPECT_EQ(background->GetSiblingIndex(), popup->gameObject()->GetSiblingIndex() - 1);
    EXPECT_EQ(under->GetSiblingIndex(), 0);
    auto* image = background->GetComponent<engine::Image>();
    EXPECT_EQ(image->fadeColor().a, 0.f);
    // The fade runs from alpha 0 to 1 in 0.2 seconds; the extra frame lets it reach its end value
    // exactly.
    Step(FramesFor(0.2) + 1);
    EXPECT_FLOAT_EQ(image->fadeColor().a, 1.f);
}

TEST_F(PopupListTest, ClosingGoesAfterTheDelayInRealTimeWithOrWithoutAnAnimation) {
    struct Case {
        const char* name;
        bool animated;
        const char* stateAfterClose;
    };
    const std::vector<Case> cases{{"Prefabs/Popup/Main/Middle.DailyBonus", true, "Close"},
                                  {"Prefabs/Popup/Main/Middle.Still", false, ""}};
    // With the time scale at 0, a close wait counted in game time would never end, so both cases
    // also prove that it runs on real time.
    engine::Time::SetTimeScale(0);  // a paused game under the popup
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opener->popupPrefabPath = c.name;
        opener->OpenPopup();
        Popup* popup = Opened();
        ASSERT_NE(popup, nullptr);
        Step();
        // Both references are taken while the popup is up: after the destroy neither the popup nor
        // its m_background may be read.
        engine::Ref<GameObject> object = popup->gameObject();
        engine::Ref<GameObject> background = popup->m_background.Get();
        opener->ClosePopup();
        auto* animator = object->GetComponent<engine::Animator>();
        // The popup without an animation has no animator, which reads here as an empty state name
        // and matches the "" in its case.
        EXPECT_EQ(animator ? animator->currentStateName() : std::string(), c.stateAfterClose);
        // The checks bracket the wait: two frames before destroyTime runs out both objects must
        // still exist, and two frames after it both must be gone.
        Step(FramesFor(popup->destroyTime) - 2);
        EXPECT_FALSE(Gone(object));
        EXPECT_FALSE(Gone(background));
        Step(4);
        EXPECT_TRUE(Gone(object));
        EXPECT_TRUE(Gone(background));
    }
}

TEST_F(PopupListTest, ThePopupThatClosesIsTheOneAskedTo) {
    popups->OpenPopup_Main("DailyBonus");
    Popup* lower = Opened();
    popups->OpenPopup_Main("FreeCoin");
    Popup* upper = Opened();
    ASSERT_NE(lower, upper);
    engine::Ref<GameObject> lowerObject = lower->gameObject(), upperObject = upper->gameObject();

    // Closing the lower popup by name must leave the opener's last popup alone, so Opened() still
    // gives the upper one, even before the lower one is destroyed.
    opener->ClosePopup(lower);
    EXPECT_EQ(Opened(), upper);
    StepPastClose();
    EXPECT_TRUE(Gone(lowerObject));
    EXPECT_FALSE(Gone(upperObject));

    opener->ClosePopup();  // the last one opened that is still up
    StepPastClose();
    EXPECT_TRUE(Gone(upperObject));
    EXPECT_EQ(Opened(), nullptr);
}

TEST_F(PopupListTest, TheMiddleStackBringsBackTheLowerPopupOnlyWhenTheUpperOneCloses) {
    // These popups never go through the opener. The stack only compares and stores pointers here,
    // so bare components are enough.
    auto setter = [](const char* name) { return GameObject::Create(name)->AddComponent<Popup>(); };
    Popup* first = setter("First");
    Popup* second = setter("Second");
    Popup* third = setter("Third");
    struct Case {
        const char* name;
        Popup* closing;
        Popup* current;
        Popup* under;
    };
    // Each case starts with second current and first under it. Closing second brings first up and
    // empties the lower slot, closing first just empties the lower slot, and closing third changes
    // nothing.
    const std::vector<Case> cases{
        {"the upper one closes", second, first, nullptr},
        {"the lower one closes", first, second, nullptr},
        {"a popup not on the stack closes", third, second, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups->SetCurrentMiddlePopupSetter(first);
        popups->SetCurrentMiddlePopupSetter(second);
        popups->CloseMiddlePopupSetter(c.closing);
        EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), c.current);
        EXPECT_EQ(popups->prevPopupSetter.Get(), c.under);
        // Setting a popup moves the current one into the lower slot, so it takes two empty sets to
        // clear both slots before the next case: the first empties the current slot, the second
        // pushes the moved popup out of the lower one.
        popups->SetCurrentMiddlePopupSetter(nullptr);
        popups->SetCurrentMiddlePopupSetter(nullptr);
    }
    // One deep: a third forgets the oldest.
    popups->SetCurrentMiddlePopupSetter(first);
    popups->SetCurrentMiddlePopupSetter(second);
    // Now third is current and second lies under it, with no place left for first. Closing third
    // and then second therefore ends at null and not at first.
    popups->SetCurrentMiddlePopupSetter(third);
    EXPECT_EQ(popups->prevPopupSetter.Get(), second);
    popups->CloseMiddlePopupSetter(third);
    popups->CloseMiddlePopupSetter(second);
    EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), nullptr);
}

TEST_F(PopupListTest, AMissingTemplateGivesTheWindowNameBack) {
    // "main" is the name that has to come back, so it is opened and settled before the back key's
    // steps are played.
    ui->OpenWindow("main");
    Settle();
    // The main screen's back key: blank, the quit window, its popup (whose template is missing here).
    ui->currentWindow.clear();
    ui->OpenWindow("quit");
    popups->OpenPopup_Main("Quit");
    // No template was found, so nothing was built; the window name must be undone although no
    // popup exists that could undo it by closing.
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(ui->currentWindow, "main");
    EXPECT_EQ(popups->currentWindow, "main");
    EXPECT_EQ(ui->currentWindowReport, "main");
    // The name is read again after settling, because a change to "quit" still under way could
    // overwrite the restored name a few frames later.
    Settle();
    EXPECT_EQ(ui->currentWindow, "main");
    bool warned = false;
    for (const auto& entry : engine::Log::Entries())
        warned = warned || entry.text.find("Can Not Find Popup : PopupOpener_Main") != std::string::npos;
    EXPECT_TRUE(warned);

    // A name a sequence blanked on purpose, with no change for the popup, stays blank.
    ui->currentWindow.clear();
    // No OpenWindow came before this call, so there is no earlier name to give back and the failed
    // opening must leave the blank as it is.
    popups->OpenPopup_Main("Quit");
    EXPECT_EQ(ui->currentWindow, "");
}

TEST_F(PopupListTest, WhatAPopupMakesForItselfIsFreedWhenItGoes) {
    // Closing comes first because the hidden popup of the second round stays on the canvas and
    // would otherwise be counted in the other round.
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hide" : "close");
        popups->OpenPopup_Main("DailyBonus");
        Popup* popup = Opened();
        ASSERT_NE(popup, nullptr);
        // A weak pointer doesn't keep the texture alive, so it expires only when the last owner
        // has let go; a shared pointer here would make the check below fail.
        std::weak_ptr<engine::Texture> texture =
            popup->m_background->GetComponent<engine::Image>()->sprite->texture();
        ASSERT_FALSE(texture.expired());
        if (hide)
            opener->DeactivePopup();
        else
            opener->ClosePopup();
        StepPastClose();
        EXPECT_TRUE(texture.expired());
        EXPECT_EQ(canvas->childCount(), hide ? 1 : 0);  // a hidden popup stays, its background does not
    }
}

TEST_F(PopupListTest, AHiddenPopupOpensAgainWithOneFreshBackground) {
    popups->OpenPopup_Main("DailyBonus");
    Popup* popup = Opened();
    opener->DeactivePopup();
    StepPastClose();
    ASSERT_FALSE(popup->gameObject()->activeSelf());
    // The hidden popup is handed to the opener as the one already in the scene, so ActivePopup
    // shows that object again. The count of created templates stays at one, which proves that no
    // second popup was built.
    opener->popupInScene = popup;
    opener->ActivePopup();
    Step();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(canvas->childCount(), 2);  // the popup and one background
    EXPECT_EQ(created.size(), 1u);
}

TEST_F(PopupListTest, AnEmptyPathUsesTheOpenersOwnTemplate) {
    int built = 0;
    // An empty path is what makes the opener turn to its popupPrefab function; with a path set,
    // the registered template would be looked up.
    opener->popupPrefabPath.clear();
    opener->popupPrefab = [&built](GameObject* parent) {
        ++built;
        GameObject* root = GameObject::Create("Tutorial", parent, true);
        root->AddComponent<Popup>();
        return root;
    };
    opener->OpenPopup();
    EXPECT_EQ(built, 1);
    ASSERT_NE(Opened(), nullptr);
    EXPECT_EQ(Opened()->gameObject()->name, "Tutorial");
}

TEST_F(PopupListTest, PopupKindsRevertOnceToTheKindBefore) {
    popups->SetCurrentPopupType(PopupType::PAUSE);
    popups->SetCurrentPopupType(PopupType::ITEM_PLUS);
    // Only one earlier kind is remembered. The first revert goes from ITEM_PLUS to PAUSE, and the
    // second has nothing left to return to and gives NONE.
    popups->RevertPopupType();
    EXPECT_EQ(popups->currentPopupType, PopupType::PAUSE);
    popups->RevertPopupType();
    EXPECT_EQ(popups->currentPopupType, PopupType::NONE);
}

}  // namespace
