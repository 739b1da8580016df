/*
 * Turns the game's live and stored state into ordered lists of named text parameters. Each event
 * function starts a Builder with the base parameters and chains options onto it, taking level,
 * score or window from a Live snapshot where it needs them. An option is named by its place in
 * that chain, so inserting, dropping or swapping a call renames the options after it.
 */
#include "services/AnalyticsEvent.h"

#include <array>

#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"

namespace analytics_events {

namespace {

constexpr int kBoosters = 4;
// The windows whose screen view also reports the level being played.
constexpr std::array<std::string_view, 8> kLevelWindows{"more_special_bubble", "fail", "more_bubble", "tutorial",
                                                        "in_game",             "pause", "reward",    "out_of_shot"};

// Builds the parameters in order, naming the options by their place.
class Builder {
public:
    explicit Builder(const EventBase& base) {
        event.name = std::string(base.eventName);
        Add("event_name", std::string(base.eventName));
        Add("install_date", std::string(base.installDate));
        Add("log_date", std::string(base.logDate));
    }
    Builder& Option(std::string text) {
        // The counter goes up before use, so the first option is "option1"; the base parameters do
        // not count.
        Add("option" + std::to_string(++options), std::move(text));
        return *this;
    }
    Builder& Option(int64_t value, int digits) { return Option(Padded(value, digits)); }
    Builder& Plain(int64_t value) { return Option(std::to_string(value)); }
    // The level as the typed service takes it: a number, with its "0000" text for the maps.
    Builder& LevelNumber(int level) {
        Option(level, 4);
        // The last parameter is the option just added. Level 12 gives the text "0012" and the
        // number 12.
        event.parameters.back().number = level;
        return *this;
    }
    // "COIN" as stored, then the four booster stocks as stored (1 each when missing).
    Builder& CoinsAndBoosters() {
        Option(UserData::LoadData("COIN", 0), 7);
        for (int booster = 0; booster < kBoosters; ++booster)
            Option(UserData::LoadData("SPECIAL_BUBBLE_ITEMCOUNT_" + std::to_string(booster), 1), 4);
        return *this;
    }
    // Moves the event out, so the builder is spent after this call.
    AnalyticsEvent Done() { return std::move(event); }

private:
    void Add(std::string name, std::string text) { event.parameters.push_back({std::move(name), std::move(text), std::nullopt}); }

    AnalyticsEvent event;
    int options = 0;
};

// The live values the events read, 0 on a bare board.
struct Live {
    int level = 0, difficulty = 0, score = 0, stars = 0, playTime = 0;
    int shots = 0, shotsLeft = 0;
    std::string testGroup, window;

    // Reads the values once. A null game, shooter or interface leaves its fields at 0 or blank, so
    // the event functions need no null checks of their own.
    explicit Live(const GameManager* game) {
        if (!game) return;
        level = game->level;
        difficulty = game->levelDifficulty;
        score = game->score;
        stars = game->starCount;
        playTime = game->playTime;
        testGroup = game->abTestGroup;
        if (const BubbleShooter* shooter = game->bubbleShooter) {
            shots = shooter->maxBubbleCount;
            shotsLeft = shooter->leftBubbleCount;
        }
        if (const UIManager* ui = game->uiManager) window = ui->currentWindowReport;
    }
};

}  // namespace

std::string Padded(int64_t value, int digits) {
    const bool negative = value < 0;
    // For (-5, 4) this gives 4 + 1 = 5, padded to "0005" and returned as "-0005": the sign is not
    // one of the digits. Adding 1 before negating keeps the smallest int64_t from overflowing, and
    // the 1 is given back in unsigned arithmetic.
    std::string number = std::to_string(negative ? -(value + 1) + uint64_t{1} : static_cast<uint64_t>(value));
    if (static_cast<int>(number.size()) < digits) number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    return negative ? "-" + number : number;
}

AnalyticsEvent UserAppOpen(const EventBase& base, const GameManager* game) {
    const Live live(game);
    Builder event(base);
    // With no game the group is blank and option1 reads "user__set". Options 2 and 3 are
    // constants. The live play time is option4 and the stored one option7, ahead of the coins at
    // option8 and the boosters at option9 to option12.
    event.Option("user_" + live.testGroup + "_set").Option("0").Option("0000").Option(live.playTime, 8);
    event.Option(UserData::LoadData("SESSION_TIME", 0), 5)
        .Option(UserData::LoadData("CLEAR_LEVEL", 0), 4)
        .Option(UserData::LoadData("PLAY_TIME", 0), 5);
    return event.CoinsAndBoosters().Done();
}

AnalyticsEvent ImpressionScenePlay(const EventBase& base, const GameManager* game) {
    const Live live(game);
    Builder event(base);
    event.Option(live.level, 4).Option(live.shots, 3).Plain(live.difficulty);
    return event.CoinsAndBoosters().Done();
}

AnalyticsEvent ImpressionSceneClear(const EventBase& base, const GameManager* game) {
    const Live live(game);
    Builder event(base);
    // The shots left stand third here, so the score is option4, while ImpressionSceneFail sends no
    // shots left and has the score as option3. The coins are option7 here and option6 there.
    event.Option(live.level, 4).Option(live.shots, 3).Option(live.shotsLeft, 3).Option(live.score, 7);
    event.Plain(live.stars).Plain(live.difficulty);
    return event.CoinsAndBoosters().Done();
}

AnalyticsEvent ImpressionSceneFail(const EventBase& base, const GameManager* game) {
    const Live live(game);
    Builder event(base);
    event.Option(live.level, 4).Option(live.shots, 3).Option(live.score, 7).Plain(live.stars).Plain(live.difficulty);
    return event.CoinsAndBoosters().Done();
}

AnalyticsEvent ImpressionScene(const EventBase& base, const GameManager* game) {
    const Live live(game);
    Builder event(base);
    event.Option(live.window);
    // The names in the list differ, so the level is added at most once. "pause" gives option1 and
    // option2; a blank window, or one outside the list, gives option1 alone.
    for (std::string_view window : kLevelWindows)
        if (live.window == window) event.LevelNumber(live.level);
    return event.Done();
}

AnalyticsEvent ClickScene(const EventBase& base, const GameManager* game, std::string_view action) {
    Builder event(base);
    return event.Option(Live(game).level, 4).Option(std::string(action)).Done();
}

AnalyticsEvent ClickItem(const EventBase& base, const GameManager* game, std::string_view itemName) {
    const Live live(game);
    Builder event(base);
    // The level is text only here: Option leaves the number unset, unlike LevelNumber.
    return event.Option(live.window).Option(live.level, 4).Option(std::string(itemName)).Done();
}

AnalyticsEvent Plain(const EventBase& base) { return Builder(base).Done(); }

std::vector<std::pair<std::string, std::string>> TextForm(const AnalyticsEvent& event) {
    std::vector<std::pair<std::string, std::string>> form;
    form.reserve(event.parameters.size());
    // The number is left out, as the text already carries the level with its zeros.
    for (const EventParameter& p : event.parameters) form.emplace_back(p.name, p.text);
    return form;
}

}  // namespace analytics_events
