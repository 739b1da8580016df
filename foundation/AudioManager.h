#pragma once
// The game's sound effects: every effect is one one-shot on the shared effect source, so effects overlap
// freely and none is ever cut. The music has a source of its own that this component never plays or
// stops; the sound setting mutes both sources. The clips and volumes are filled in by the scene.
#include <source_location>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AudioManager final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;       // effects
    engine::Ref<engine::AudioSource> musicAudioSource;  // music (muted and unmuted by the settings)

    engine::AudioClipPtr popSound, bubbleSound, scrollSound, shootSound, getSound, cloudSound, starGetSound,
        clickSound, chainSound, iceSound, blackHoleSound, glueSound, errorSound, popupSound, bubbleRotateSound;
    std::vector<engine::AudioClipPtr> specialBubbleSound;  // by booster: bomb, rainbow, lightning, laser
    std::vector<engine::AudioClipPtr> starSound;           // stars 0 to 2
    engine::AudioClipPtr clearSound;
    float clearVolume = 1;
    engine::AudioClipPtr fanfareSound;
    float fanfareVolume = 1;
    // Special overlay effects: 0 curtain, 1 mask, 2 random recolour, 3 unused, 4 turn into glue, 5 recolour,
    // 6 UFO; each with its own volume.
    std::vector<engine::AudioClipPtr> quillFlare3_SFX;
    std::vector<float> quillFlare3Volume;

    void PopupSoundPlay();
    void ClearSoundPlay();
    void FanfareSoundPlay();
    void PopSoundPlay();
    void BubbleSoundPlay();
    void ScrollSoundPlay();
    void SpeCialBubbleSoundPlay(int n);
    void ShootSoundSoundPlay();
    void StarSoundPlay(int n);
    void BubbleRotateSoundSoundPlay();
    void ClickSoundPlay();
    void GetSoundPlay();
    void ChainSoundPlay();
    void IceSoundPlay();
    void BlackHoleSoundPlay();
    void CloudSoundPlay();
    void GlueSoundPlay();
    void StarGetSoundPlay();
    void ErrorSoundPlay();
    void QF3_SoundPlay(int i);

private:
    void Play(const engine::AudioClipPtr& clip, float volume = 1);
    // Entry `index` of `clips` at `volumes[index]` (full volume without volumes); an index outside either
    // list plays nothing and is logged for the caller at `where`.
    void PlayListed(const std::vector<engine::AudioClipPtr>& clips, const std::vector<float>* volumes, int index,
                    const std::source_location& where = std::source_location::current());
};
