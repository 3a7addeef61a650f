#pragma once

#include "engine/audio/AudioSource.h"
#include "sdk/framework/OsvarinSDK_SingletonAutoMono.h"
#include "sdk/framework/audio/OsvarinSDK_musInfo.h"

#include <set>

NAMED_ENUM(OsvarinSDK_AudioType, All, Sound, Mus)

/// Plays the sounds of a game that hands the SDK a sound table, obeying the SDK's stored switches. Gorvenne's table is
/// empty: its own sound is `SoundManager`'s.
class OsvarinSDK_AudioMgr : public OsvarinSDK_SingletonAutoMono<OsvarinSDK_AudioMgr> {
public:
    using StartCallback = std::function<void(AudioSource&)>;

    /// A second call only replaces the table. Which tracks take turns is the table's to say, not the last flag's.
    void Init(OsvarinSDK_SoundTable audioInfoTemp, bool isLoadWhenInit = false, bool isPlayOInit = false,
              bool isBgTakeTurns = false);
    /// Stops and forgets everything, so that `Init` can run again.
    void ClearAudioData();

    /// `path` is where to load it from, if not from the game's "audio" folder.
    void PlayAudio(const std::string& name, StartCallback callBack = {}, const std::string& path = "");
    void PlayAudioDelayTime(float delayTime, const std::string& name, StartCallback callBack = {});
    // These act on the oldest source of the clip.
    void StopAudio(const std::string& name);
    void PauseSound(const std::string& name);
    void ResumeSound(const std::string& name);

    void StopAllAudio(OsvarinSDK_AudioType type = OsvarinSDK_AudioType::All);
    void PauseAllAudio(OsvarinSDK_AudioType type = OsvarinSDK_AudioType::All);
    void ResumeAllSound(OsvarinSDK_AudioType type = OsvarinSDK_AudioType::All);

    void PlayBgTakeTurns(int curBgInd = 0);
    void PauseBgTakeTurns();
    void ResumeBgTakeTurns(bool isPlayIfHaveNo = false);
    void StopBgTakeTurns();

    /// The master volume.
    void ChangeAudioValue(float value);
    /// Answers with the clip's length in seconds.
    void GetAudioTime(const std::string& name, std::function<void(float)> resovel);
    /// The names of the clips that are sounding, oldest first.
    std::vector<std::string> Playing() const;

    /// `resovel`, if given, takes the place of the device's own buzz.
    void vibrate(const std::function<void()>& resovel = {}) const;
    void vibrateByPlatform(int s) const;

    static Sequence delayFunc(std::function<void()> resovel, float time);

private:
    /// A clip that is playing or paused.
    struct Playback {
        std::string name;
        float length = 0;
        std::unique_ptr<AudioSource> source;
        bool paused = false;
    };

    void Update() override;

    void Listen(bool isPlayOInit);
    void OnMusicSwitch(bool isPlayOInit);
    void LoadAllClips();
    bool IsInTable(const std::string& name) const;
    void FetchClip(const std::string& name, const std::string& path, std::function<void(const AudioClip&)> arrived);
    void StartClip(const std::string& name, const AudioClip& clip, const StartCallback& callBack);

    Playback* Find(const std::string& name);
    bool Selects(OsvarinSDK_AudioType type, const Playback& playback) const;
    void NotePosition(const std::string& name, float seconds);
    void Pause(Playback& playback);
    void Resume(Playback& playback);
    void TurnAfter(float seconds);

    OsvarinSDK_SoundTable audioInfo;
    std::vector<std::string> BgTakeTurnsAudioName;
    std::vector<Playback> audioList;
    std::set<std::string> intervalNoArrivedAudioName;
    float audioValue = 1;
    bool musicStateIsOn = true;
    bool soundStatueIsOn = true;
    bool vibrateStatueIsOn = true;
    bool isInit = false;
    int BgTakeTurnsInd = 0;
    SequenceHandle nextTurn;
};
