/*
 * Turns each sound request into a one-shot on the effect source. The methods without a parameter
 * hand their clip straight to Play, while those that take a number go through PlayListed, which
 * checks the number before it reaches Play. Clips, volumes and the source are read at the moment
 * of the call, so a change to them counts from the next sound on.
 */
#include "foundation/AudioManager.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"

namespace {

// An index outside a list plays nothing: a sound is not worth a crash.
bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

void AudioManager::Play(const engine::AudioClipPtr& clip, float volume) {
    // When Get gives null, the request is dropped without a log line.
    if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(clip, volume);
}

void AudioManager::PlayListed(const std::vector<engine::AudioClipPtr>& clips, const std::vector<float>* volumes,
                              int index, const std::source_location& where) {
    // The two lists can differ in length, so both are checked before either is read: with 7 clips
    // and 5 volumes, index 5 passes the first test, fails the second and plays nothing.
    if (!InRange(index, clips.size()) || (volumes && !InRange(index, volumes->size()))) {
        const std::string lists = volumes ? Format("{0} clips, {1} volumes", clips.size(), volumes->size())
                                          : Format("{0} clips", clips.size());
        // The default argument for `where` is evaluated at the call, so the warning points at the
        // numbered method that asked, not at this function.
        Debug::LogAt(engine::LogLevel::Warning, Format("sound {0} is outside its list ({1})", index, lists), where);
        return;
    }
    Play(clips[static_cast<size_t>(index)], volumes ? (*volumes)[static_cast<size_t>(index)] : 1.f);
}

void AudioManager::PopupSoundPlay() { Play(popupSound); }
void AudioManager::ClearSoundPlay() { Play(clearSound, clearVolume); }
void AudioManager::FanfareSoundPlay() { Play(fanfareSound, fanfareVolume); }
void AudioManager::PopSoundPlay() { Play(popSound); }
void AudioManager::BubbleSoundPlay() { Play(bubbleSound); }
void AudioManager::ScrollSoundPlay() { Play(scrollSound); }

void AudioManager::SpeCialBubbleSoundPlay(int n) { PlayListed(specialBubbleSound, nullptr, n); }
void AudioManager::ShootSoundSoundPlay() { Play(shootSound); }

void AudioManager::StarSoundPlay(int n) { PlayListed(starSound, nullptr, n); }
void AudioManager::BubbleRotateSoundSoundPlay() { Play(bubbleRotateSound); }
void AudioManager::ClickSoundPlay() { Play(clickSound); }
void AudioManager::GetSoundPlay() { Play(getSound); }
void AudioManager::ChainSoundPlay() { Play(chainSound); }
void AudioManager::IceSoundPlay() { Play(iceSound); }
void AudioManager::BlackHoleSoundPlay() { Play(blackHoleSound); }
void AudioManager::CloudSoundPlay() { Play(cloudSound); }
void AudioManager::GlueSoundPlay() { Play(glueSound); }
void AudioManager::StarGetSoundPlay() { Play(starGetSound); }
void AudioManager::ErrorSoundPlay() { Play(errorSound); }

void AudioManager::QF3_SoundPlay(int i) { PlayListed(quillFlare3_SFX, &quillFlare3Volume, i); }
