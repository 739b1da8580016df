#pragma once
// What the board's landing, match search, drop and camera read of the shooter, the game manager and the
// interface, and the work they hand to the hits and the falling copies, until those pieces stand in the
// scene and are called directly. Each hook left empty does nothing (or, for a query, gives the default
// shown), so a bare board plays its rules alone.
#include <functional>
#include <string>

#include "engine/core/Math.h"

class CellControl;
struct LevelFields;

// What a falling copy takes of the bubble that leaves the board.
struct FallingBubble {
    enum Kind { Dropped = 0, ClearBonus = 1, Swallowed = 2 };
    int dropType = Dropped;
    engine::Vector3 position;
    int colorNum_0 = -1;
    int colorNum_1 = -1;  // the second colour of a duet, else -1
    int baseKind = -1;
    int overlayKind = -1;
    int specialCount = -1;
    std::string countBubbleLabel;
    bool blackHoleShown = false;
};

struct BoardHooks {
    // ---- Landing and match search ----
    // The shooter: the colour being shot, the selected booster (-1 none, else ItemType), the direction of
    // the guide segment that reached the landing cell, and its log switch.
    std::function<int()> currentColor;
    std::function<int()> selectedBooster;
    std::function<engine::Vector2()> lastGuideVector;
    std::function<bool()> showLog;
    // The game manager: the turn end without delay, the light haptic pulse; the interface's sound switch.
    std::function<void()> nextTurn;
    std::function<void()> vibrationLight;
    std::function<bool()> soundOn;  // default on
    // Stand-ins for the hits, for tests that record them (unset: CellControl::Pop, SpecialBubblePop and
    // UpdateMaskState): one hit on a cell, a booster's landing effect, and a mask's reaction to an actor.
    std::function<void(CellControl& cell)> pop;
    std::function<void(CellControl& cell, int booster)> specialBubblePop;
    std::function<void(CellControl& actor, CellControl& mask)> updateMaskState;
    // A falling copy of a bubble; false when every copy is busy (the bubble still leaves the board).
    std::function<bool(const FallingBubble& bubble)> launchFallingCopy;

    // ---- Connectivity, drop, goal count and camera ----
    // The level being played (its width and whether it is a pixel level); none: an 11-column level.
    std::function<const LevelFields*()> level;
    std::function<bool()> useAchievement;
    std::function<void(int achievement)> unlockAchievement;
    // The rows from the roof to the lowest bubble, and the goal bubbles left as the mission label shows them.
    std::function<void(int totalLines)> setTotalLines;
    std::function<void(const std::string& missionText)> setMissionLabel;
    std::function<void()> levelClear;
    // The editor's landscape mode keeps a pixel level's camera free.
    std::function<bool()> landscapeMode;
    // The shooter while the camera moves: disabled (ShootAbleFalse, ShootingTrue) and enabled again
    // (ShootAbleTrue, ShootingFalse); the colour pool rebuilt from the visible rows; the shooter attached to
    // the camera again.
    std::function<void(bool enabled)> setShooterEnabled;
    std::function<void()> matchAbleCheck;
    std::function<void()> attachShooterToCamera;
    // The scene's change animation, which must end before the shooter is enabled.
    std::function<bool()> animatorIsPlaying;
    // The level start once the camera settled: the first bubbles, the board picture, the calendar screen.
    std::function<bool()> isGameStarting;
    std::function<void()> gameStarted;
    // The capture area is placed above the first visible row.
    std::function<void(float height)> setCaptureAreaPosition;

    // ---- Aiming, shot queue and boosters ----
    // The game manager's state the shooter reads: a level is being played (default true), the turn end
    // runs, the level is cleared; the level number (its first three levels have tutorial boxes) and the
    // interface's default camera size (default 10.4) that the guide dots are measured by.
    std::function<bool()> inGame;
    std::function<bool()> nextTurning;
    std::function<bool()> levelCleared;
    std::function<int()> playingLevel;
    std::function<float()> defaultCameraSize;
    std::function<void(int box)> hideLevelTutorialBox;
    // The booster gauges (default 0) and the booster whose tutorial runs (default -1); the booster popup.
    std::function<float(int booster)> itemGaugeValue;
    std::function<int()> itemTutorialNum;
    std::function<void(int booster)> openPopupItemPlus;
    // The booster bar and the cancel button sliding in (true) or out; the offer of more shots sliding in.
    std::function<void(bool in)> tweenBottomItem;
    std::function<void(bool in)> tweenBottomCancel;
    std::function<void()> bubblePlusIn;
    std::function<void()> refreshMyItems;
    // An analytics event with one parameter ("c_item_use" and "c_item_get").
    std::function<void(const std::string& name, const std::string& param, const std::string& value, int count)>
        analyticsEvent;
    // The rotation sound of the swap; the combo and laser gauge reset of a shot without combo.
    std::function<void()> playRotateSound;
    std::function<void()> comboGaugeCheck;
    // A cell's booster-preview outline, and the rainbow's preview on the predicted cell.
    std::function<void(CellControl& cell, bool shown)> showCellOutline;
    std::function<void(CellControl& cell)> rainbowPopOutLineCheck;
};
