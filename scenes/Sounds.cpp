// Each effect is a few layers of simple waves: soft, short and bright, so that a burst of pops on a busy
// board stays pleasant. Lengths run from 50 ms (a click) to about 1.5 s (the clear and the fanfare).
#include "scenes/Sounds.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/BakedSounds.h"
#include "engine/audio/Synth.h"
#include "foundation/AudioManager.h"

namespace {

using namespace engine::synth;
using engine::AudioClip;
using engine::AudioClipPtr;

AudioClipPtr Clip(std::string name, Samples s, float peak = 0.7f) {
    Normalize(s, peak);
    AttackRelease(s, 0.002, 0.01);  // no clicks at either end
    return AudioClip::FromSamples(std::move(name), std::move(s));
}

// A struck bell-like note: a sine with a quieter octave and fifth above, dying away.
Samples Bell(double midi, double seconds, double ring) {
    Samples s = Tone(Wave::Sine, seconds, NoteHz(midi));
    MixInto(s, Tone(Wave::Sine, seconds, NoteHz(midi + 12)), 0, 0.35f);
    // 19 semitones are an octave and a fifth, a ratio of about 3, so with the octave at 2 the
    // three sines follow the natural overtones.
    MixInto(s, Tone(Wave::Sine, seconds, NoteHz(midi + 19)), 0, 0.12f);
    Decay(s, ring);
    return s;
}

// A short plucked note of a soft triangle wave.
Samples Pluck(double midi, double seconds) {
    Samples s = Tone(Wave::Triangle, seconds, NoteHz(midi));
    // The times scale with the length. For 0.08 s: 4 ms rise, 32 ms fall to 0.3, 12 ms held, 32 ms
    // release.
    Adsr(s, 0.004, seconds * 0.4, 0.3f, seconds * 0.4);
    return s;
}

// Notes one after another, `step` seconds apart, each ringing `seconds`.
Samples Arpeggio(const std::vector<double>& notes, double step, double seconds) {
    // Starts empty and grows as notes are mixed in. Notes overlap when `seconds` exceeds `step`:
    // four notes at 0.06 and 0.22 start at 0, 0.06, 0.12 and 0.18, and the last ends at 0.40 s.
    Samples s;
    for (size_t i = 0; i < notes.size(); ++i) MixInto(s, Bell(notes[i], seconds, seconds), step * static_cast<double>(i));
    return s;
}

// Start and end rate are the same, so the noise doesn't glide. Every effect passes a seed of its
// own, which keeps their noise from being identical.
Samples Noise(double seconds, double holdHz, uint32_t seed, double lowPassHz) {
    Samples s = Sweep(Wave::Noise, seconds, holdHz, holdHz, 1, seed);
    LowPass(s, lowPassHz);
    return s;
}

// A falling sine that dies away, struck by a short burst of noise: the touch of two bubbles. A bright,
// quick strike is a pop; a dull, longer one is a bubble settling into the grid.
Samples Struck(double seconds, double fromHz, double toHz, double strikeSeconds, double strikeLowPassHz,
               float strikeGain, uint32_t seed) {
    Samples s = Sweep(Wave::Sine, seconds, fromHz, toHz);
    Decay(s, seconds);
    // The strike fades over its own short length, so it colours only the start of the falling
    // tone.
    Samples strike = Noise(strikeSeconds, 0, seed, strikeLowPassHz);
    Decay(strike, strikeSeconds);
    MixInto(s, strike, 0, strikeGain);
    return s;
}

// Pop falls from 950 to 320 Hz; Attach begins at 320 and goes lower, so the landing sounds deeper
// than the burst.
Samples Pop() { return Struck(0.09, 950, 320, 0.01, 6000, 0.3f, 3); }
Samples Attach() { return Struck(0.1, 320, 170, 0.05, 900, 0.4f, 5); }

// Breath between roughly 300 and 2500 Hz with a quieter gliding tone inside. The tone rises when
// toHz is above fromHz, as for scroll and shot, and falls for the curtain. The time shares of each
// envelope add up to the whole length, so both layers swell and fade without a held stretch.
Samples Whoosh(double seconds, double fromHz, double toHz, uint32_t seed) {
    Samples s = Noise(seconds, 0, seed, 2500);
    HighPass(s, 300);
    Adsr(s, seconds * 0.3, seconds * 0.3, 0.5f, seconds * 0.4);
    Samples tone = Sweep(Wave::Sine, seconds, fromHz, toHz, 0.5f);
    Adsr(tone, seconds * 0.2, seconds * 0.3, 0.4f, seconds * 0.5);
    MixInto(s, tone);
    return s;
}

// A cloud bursting: a soft breath of dark noise that swells in and fades, over a faint low thump.
Samples Puff() {
    Samples s = Noise(0.26, 1400, 19, 900);
    LowPass(s, 900);  // twice: a puff has no hiss
    Adsr(s, 0.025, 0.08, 0.45f, 0.15);
    Samples thump = Sweep(Wave::Sine, 0.12, 190, 110, 0.5f);
    Decay(thump, 0.12);
    MixInto(s, thump);
    return s;
}

// Each partial gets an equal share of the level, 0.25 for four of them, so a longer list doesn't
// get louder. An empty list gives empty samples, as the division is only reached inside the loop.
Samples Chink(const std::vector<double>& partials, double seconds) {
    Samples s;
    for (double hz : partials) MixInto(s, Tone(Wave::Sine, seconds, hz), 0, 1.f / static_cast<float>(partials.size()));
    Decay(s, seconds);
    return s;
}

// Two links touching: the second chink starts 60 ms after the first and, ending at 0.20 s,
// outlasts it by 40 ms.
Samples Chain() {
    Samples s = Chink({1210, 1870, 2650, 3480}, 0.16);
    MixInto(s, Chink({1350, 2010, 2890}, 0.14), 0.06, 0.7f);
    return s;
}

// The crack is noise with its low end removed; two thin chinks at 10 and 70 ms are the splinters
// that follow.
Samples Ice() {
    Samples s = Noise(0.18, 0, 11, 9000);
    HighPass(s, 2500);
    Decay(s, 0.12);
    MixInto(s, Chink({3100, 4150}, 0.2), 0.01, 0.6f);
    MixInto(s, Chink({3700, 5200}, 0.15), 0.07, 0.4f);
    return s;
}

// The tone sinks from 620 to 55 Hz while it pulses. The envelope comes after the tremolo, so it
// shapes the pulses as a whole.
Samples BlackHole() {
    Samples s = Sweep(Wave::Sine, 0.6, 620, 55);
    Tremolo(s, 14, 0.5f);
    Adsr(s, 0.02, 0.2, 0.7f, 0.3);
    Samples rumble = Noise(0.6, 400, 13, 500);
    Adsr(rumble, 0.1, 0.2, 0.6f, 0.3);
    MixInto(s, rumble, 0, 0.4f);
    return s;
}

Samples Glue() {
    Samples s = Warble(Wave::Sine, 0.25, 170, 40, 18);
    Adsr(s, 0.01, 0.1, 0.6f, 0.12);
    Samples squish = Noise(0.2, 900, 17, 1200);
    Decay(squish, 0.2);
    MixInto(s, squish, 0, 0.35f);
    return s;
}

// Two buzzes, the second lower: the first ends at 0.12 s and the next starts at 0.14, leaving a 20
// ms gap. The low-pass comes last so that it dulls both.
Samples ErrorBuzz() {
    Samples s = Tone(Wave::Square, 0.12, 233);
    Adsr(s, 0.005, 0.05, 0.7f, 0.04);
    Samples second = Tone(Wave::Square, 0.16, 185);
    Adsr(second, 0.005, 0.06, 0.7f, 0.08);
    MixInto(s, second, 0.14);
    LowPass(s, 1400);
    return s;
}

// Rises an octave, 420 to 840 Hz; the shine takes over at 840 and climbs to 1260. It starts at 40
// ms and lasts 100, so both layers end together at 0.14 s.
Samples Popup() {
    Samples s = Sweep(Wave::Sine, 0.14, 420, 840);
    Adsr(s, 0.01, 0.05, 0.5f, 0.07);
    Samples shine = Sweep(Wave::Triangle, 0.1, 840, 1260, 0.3f);
    Decay(shine, 0.1);
    MixInto(s, shine, 0.04);
    return s;
}

Samples Rotate() {
    Samples s = Sweep(Wave::Triangle, 0.07, 700, 1050);
    Decay(s, 0.07);
    // The same glide backwards, mixed in at 0.07 s, exactly where the first one ends.
    Samples back = Sweep(Wave::Triangle, 0.08, 1050, 700);
    Decay(back, 0.08);
    MixInto(s, back, 0.07);
    return s;
}

Samples Bomb() {
    Samples s = Noise(0.7, 3000, 23, 1800);
    LowPass(s, 900);
    Decay(s, 0.7);
    Samples boom = Sweep(Wave::Sine, 0.7, 130, 38);
    Decay(boom, 0.6);
    MixInto(s, boom, 0, 1.2f);
    // The boom goes in at 1.2 on top of the noise, so the sum can pass full level; the soft clip
    // rounds those peaks off before Clip scales the result.
    SoftClip(s);
    return s;
}

// Seven notes 0.06 s apart: the last starts at 0.36 and ends at 0.64 s. The tremolo runs over the
// finished run, not over each note.
Samples Rainbow() {
    Samples s = Arpeggio({72, 74, 76, 79, 81, 84, 86}, 0.06, 0.28);
    Tremolo(s, 9, 0.25f);
    return s;
}

Samples Lightning() {
    Samples s = Sweep(Wave::Saw, 0.3, 2200, 180, 0.5f);
    Decay(s, 0.3);
    Samples crackle = Noise(0.4, 5000, 29, 7000);
    // Only the crackle loses its low end; the low-pass further down covers both layers.
    HighPass(crackle, 1500);
    Tremolo(crackle, 31, 0.8f);
    Decay(crackle, 0.4);
    MixInto(s, crackle, 0, 0.7f);
    LowPass(s, 6000);
    return s;
}

Samples Laser() {
    Samples s = Sweep(Wave::Square, 0.4, 1500, 300, 0.6f);
    Tremolo(s, 40, 0.4f);
    LowPass(s, 3500);
    Adsr(s, 0.005, 0.1, 0.6f, 0.2);
    return s;
}

Samples Clear() {
    Samples s = Arpeggio({72, 76, 79, 84}, 0.11, 0.5);
    // The chord falls on the next beat after the run, 4 × 0.11 = 0.44 s, and repeats its four
    // notes at once, each at less than half gain. It ends at 1.49 s.
    for (double note : {72.0, 76.0, 79.0, 84.0}) MixInto(s, Bell(note, 1.05, 1.0), 0.44, 0.45f);
    return s;
}

// Brass-like: a sawtooth softened by a low-pass, swelling in.
Samples Horn(double midi, double seconds) {
    Samples s = Tone(Wave::Saw, seconds, NoteHz(midi));
    // For note 67, about 392 Hz, the second tone lies some 1.6 Hz higher, which is heard as a slow
    // beating.
    MixInto(s, Tone(Wave::Saw, seconds, NoteHz(midi) * 1.004), 0, 0.6f);  // a second player, slightly apart
    LowPass(s, 1800);
    Adsr(s, 0.03, 0.08, 0.75f, seconds * 0.35);
    return s;
}

Samples Fanfare() {
    Samples s;
    MixInto(s, Horn(67, 0.16), 0.0);
    MixInto(s, Horn(72, 0.16), 0.17);
    MixInto(s, Horn(76, 0.16), 0.34);
    for (double note : {67.0, 72.0, 76.0, 79.0}) MixInto(s, Horn(note, 1.0), 0.52, 0.5f);
    MixInto(s, Bell(91, 0.8, 0.8), 0.52, 0.3f);
    SoftClip(s);
    return s;
}

Samples Curtain() { return Whoosh(0.4, 800, 260, 31); }

Samples Mask() {
    Samples s = Sweep(Wave::Sine, 0.35, 500, 1500);
    Adsr(s, 0.02, 0.1, 0.5f, 0.2);
    MixInto(s, Arpeggio({88, 91, 96}, 0.05, 0.2), 0.12, 0.4f);
    return s;
}

// The order is fixed, so the effect is the same each time; the leaps up and down make it sound
// random. Notes of 80 ms start every 45 ms and overlap.
Samples RandomRecolour() {
    Samples s;
    const double notes[] = {79, 74, 83, 76, 81, 78};
    for (size_t i = 0; i < std::size(notes); ++i) MixInto(s, Pluck(notes[i], 0.08), 0.045 * static_cast<double>(i));
    return s;
}

Samples Tick() {
    Samples s = Sweep(Wave::Sine, 0.06, 1800, 1200);
    Decay(s, 0.05);
    return s;
}

Samples TurnIntoGlue() {
    Samples s = Warble(Wave::Sine, 0.32, 260, 60, 12);
    // Mixed in before the envelope, so the wobble and the falling tone swell and fade as one.
    MixInto(s, Sweep(Wave::Sine, 0.32, 420, 140, 0.6f));
    Adsr(s, 0.01, 0.12, 0.6f, 0.15);
    return s;
}

Samples Recolour() {
    Samples s = Bell(81, 0.22, 0.2);
    MixInto(s, Bell(88, 0.22, 0.22), 0.07, 0.8f);
    Tremolo(s, 12, 0.2f);
    return s;
}

Samples Ufo() {
    Samples s = Warble(Wave::Sine, 0.7, 650, 120, 7);
    // Both figures are double those of the first layer, at the same rate, so it stays an octave
    // above throughout the wobble.
    MixInto(s, Warble(Wave::Triangle, 0.7, 1300, 240, 7, 0.25f));
    Adsr(s, 0.08, 0.1, 0.8f, 0.25);
    return s;
}

// Every effect by its clip name, with the peak it is normalised to.
struct SoundRecipe {
    std::string_view name;
    // A plain function pointer, so a lambda in the table can't capture anything.
    Samples (*make)();
    float peak = 0.7f;
};

// The names must match those PaintSounds asks for, and numbered families must run from _0 without
// a gap. An entry without a peak takes 0.7. Tick serves two effects at different peaks.
constexpr SoundRecipe kRecipes[] = {
    {"popSound", Pop},
    {"bubbleSound", Attach, 0.6f},
    {"scrollSound", [] { return Whoosh(0.15, 500, 900, 7); }, 0.45f},
    {"shootSound", [] { return Whoosh(0.14, 380, 950, 9); }, 0.55f},
    {"getSound", [] { return Arpeggio({84, 88, 91, 96}, 0.06, 0.22); }},
    {"cloudSound", Puff, 0.5f},
    {"starGetSound", [] { return Arpeggio({91, 96, 100}, 0.05, 0.25); }, 0.55f},
    {"clickSound", Tick, 0.5f},
    {"chainSound", Chain, 0.55f},
    {"iceSound", Ice, 0.55f},
    {"blackHoleSound", BlackHole},
    {"glueSound", Glue, 0.6f},
    {"errorSound", ErrorBuzz, 0.45f},
    {"popupSound", Popup, 0.5f},
    {"bubbleRotateSound", Rotate, 0.45f},
    {"specialBubbleSound_0", Bomb, 0.8f},
    {"specialBubbleSound_1", Rainbow},
    {"specialBubbleSound_2", Lightning},
    {"specialBubbleSound_3", Laser, 0.6f},
    {"starSound_0", [] { return Bell(76, 0.5, 0.5); }},
    {"starSound_1", [] { return Bell(79, 0.5, 0.5); }},
    {"starSound_2", [] { return Bell(84, 0.6, 0.6); }},
    {"clearSound", Clear, 0.75f},
    {"fanfareSound", Fanfare, 0.75f},
    {"quillFlare3_SFX_0", Curtain, 0.55f},
    {"quillFlare3_SFX_1", Mask, 0.6f},
    {"quillFlare3_SFX_2", RandomRecolour, 0.6f},
    {"quillFlare3_SFX_3", Tick, 0.4f},
    {"quillFlare3_SFX_4", TurnIntoGlue, 0.6f},
    {"quillFlare3_SFX_5", Recolour, 0.6f},
    {"quillFlare3_SFX_6", Ufo, 0.55f},
};

const SoundRecipe* FindRecipe(std::string_view name) {
    for (const SoundRecipe& recipe : kRecipes)
        if (recipe.name == name) return &recipe;
    return nullptr;
}

// The clip of the current engine: baked, or synthesised once per run.
AudioClipPtr Sound(std::string_view name) { return engine::LoadOrMakeClip(name, [name] { return SynthesiseSound(name); }); }

// Asks for prefix_0 up to prefix_(count-1): "starSound" with 3 gives starSound_0, _1 and _2. Each
// joined name is a temporary that lives until Sound returns, so the maker, which captures a view
// of it, must not be kept beyond that call.
std::vector<AudioClipPtr> Sounds(std::string_view prefix, int count) {
    std::vector<AudioClipPtr> list;
    for (int i = 0; i < count; ++i) list.push_back(Sound(std::string(prefix) + "_" + std::to_string(i)));
    return list;
}

}  // namespace

// The views point at the table's string literals, so they stay valid for the whole run.
std::vector<std::string_view> SoundNames() {
    std::vector<std::string_view> names;
    for (const SoundRecipe& recipe : kRecipes) names.push_back(recipe.name);
    return names;
}

AudioClipPtr SynthesiseSound(std::string_view name) {
    const SoundRecipe* recipe = FindRecipe(name);
    return recipe ? Clip(std::string(name), recipe->make(), recipe->peak) : nullptr;
}

void PaintSounds(AudioManager& m) {
    m.popSound = Sound("popSound");
    m.bubbleSound = Sound("bubbleSound");
    m.scrollSound = Sound("scrollSound");
    m.shootSound = Sound("shootSound");
    m.getSound = Sound("getSound");
    m.cloudSound = Sound("cloudSound");
    m.starGetSound = Sound("starGetSound");
    m.clickSound = Sound("clickSound");
    m.chainSound = Sound("chainSound");
    m.iceSound = Sound("iceSound");
    m.blackHoleSound = Sound("blackHoleSound");
    m.glueSound = Sound("glueSound");
    m.errorSound = Sound("errorSound");
    m.popupSound = Sound("popupSound");
    m.bubbleRotateSound = Sound("bubbleRotateSound");
    // The counts here and below must equal the number of entries each family has in the table.
    m.specialBubbleSound = Sounds("specialBubbleSound", 4);
    m.starSound = Sounds("starSound", 3);
    m.clearSound = Sound("clearSound");
    m.clearVolume = 0.8f;
    m.fanfareSound = Sound("fanfareSound");
    m.fanfareVolume = 0.8f;
    m.quillFlare3_SFX = Sounds("quillFlare3_SFX", 7);
    // One playback volume per effect, by the same index as the clips above; it is separate from
    // the peak in the recipe.
    m.quillFlare3Volume = {0.7f, 0.7f, 0.6f, 0.5f, 0.7f, 0.6f, 0.6f};
}
