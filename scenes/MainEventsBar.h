#pragma once
// The main screen's events, in a bar under the top bar: on the left the day's four goals with their
// counters and the time left to them, or, once the first three are met, the secret level with its play
// button; on the right the daily challenge's button with today's date, and under it the running jigsaw or
// adventure with the time left to it. Without a special event the daily challenge's button takes the
// whole column. The event manager and the language switch are handed the panel, the buttons and the date.
namespace engine {
class GameObject;
}

class GameMode;
class GameThemes;

namespace scenes {

inline constexpr float kMainEventsBarHeight = 212;

// Builds the bar under `mainCanvas`, `top` canvas units below its top edge; returns it.
engine::GameObject* BuildMainEventsBar(engine::GameObject* mainCanvas, float top);
// The game mode's text lists as long as the screens read them (the language switch fills them): the hard
// and reward clear titles, the time units, the mode buttons' titles, the jigsaw themes and the completion
// descriptions.
void SizeGameModeTexts(GameMode& mode);
// The mode buttons' colours: the daily challenge warm, the adventure green, the jigsaw themes by turn.
void SetModeButtonThemes(GameThemes& themes);

}  // namespace scenes
