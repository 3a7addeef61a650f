/*
 * Turns a name into a sounding source in three steps: `PlayAudio` turns away names that are
 * unknown or still in their interval, `FetchClip` finds the clip, at once or later, and
 * `StartClip` checks the switches and adds a `Playback` to `audioList`. Pausing, stopping and the
 * master volume work on that list, and `Update` drops what has run out. The switches are copied
 * from storage when their events arrive. `Init` comes first, since it brings the table and adds
 * the listeners. Tracks that take turns form a chain, in which the start of one books the next
 * through `nextTurn`.
 */
#include "sdk/framework/audio/OsvarinSDK_AudioMgr.h"

#include "sdk/core/OsvarinSDK_AndroidUtil.h"
#include "sdk/core/OsvarinSDK_GlobalEventValue.h"
#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "sdk/framework/loading/OsvarinSDK_ABLoadMgr.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"

namespace {

using Global = OsvarinSDK_GlobalValue;
using Event = OsvarinSDK_GlobalEventValue;

bool IsSwitchedOn(const std::string& key) {
    return OsvarinSDK_StorageMgr::GetInstance()->GetBool(key, true, false);
}

} // namespace

// ---- The table and the switches ----

void OsvarinSDK_AudioMgr::Init(OsvarinSDK_SoundTable audioInfoTemp, bool isLoadWhenInit, bool isPlayOInit,
                               bool /*isBgTakeTurns*/) {
    audioInfo = std::move(audioInfoTemp);
    if (isInit) return;
    for (const auto& [name, info] : audioInfo)
        if (info.isBgTakeTurns) BgTakeTurnsAudioName.push_back(name);

    // The turn list is filled before this, because `OnMusicSwitch` chooses by it between the
    // single background track and the turns.
    Listen(isPlayOInit);
    for (const auto& event : {Event::soundTogChange, Event::musTogChange, Event::vibrateTogChange})
        OsvarinSDK_EventCenter::GetInstance()->EventTrigger(event);
    // Set after the events, so that `OnMusicSwitch` can tell the first reading of the switch from
    // a later change.
    isInit = true;
    if (isLoadWhenInit) LoadAllClips();
}

// Clearing the list destroys its sources, which it owns. The listeners go too, because the next
// `Init` adds them again.
void OsvarinSDK_AudioMgr::ClearAudioData() {
    audioList.clear();
    audioInfo.clear();
    BgTakeTurnsAudioName.clear();
    BgTakeTurnsInd = 0;
    intervalNoArrivedAudioName.clear();
    isInit = false;
    nextTurn.Stop();
    for (const auto& event :
         {Event::musTogChange, Event::soundTogChange, Event::audioVolChange, Event::vibrateTogChange})
        OsvarinSDK_EventCenter::GetInstance()->RemoveEventListener(event, this);
}

void OsvarinSDK_AudioMgr::Listen(bool isPlayOInit) {
    const auto events = OsvarinSDK_EventCenter::GetInstance();
    events->AddEventListener(Event::musTogChange, this, [this, isPlayOInit] { OnMusicSwitch(isPlayOInit); });
    events->AddEventListener(Event::soundTogChange, this,
                             [this] { soundStatueIsOn = IsSwitchedOn(Global::SoundSwitch); });
    events->AddEventListener(Event::audioVolChange, this, [this] {
        ChangeAudioValue(OsvarinSDK_StorageMgr::GetInstance()->GetFloat(Global::AudioVolControl, 1, false));
    });
    events->AddEventListener(Event::vibrateTogChange, this,
                             [this] { vibrateStatueIsOn = IsSwitchedOn(Global::VibrateSwitch); });
}

void OsvarinSDK_AudioMgr::OnMusicSwitch(bool isPlayOInit) {
    musicStateIsOn = IsSwitchedOn(Global::MusicSwitch);
    // The switch has been read by now, so `StartClip` obeys it even when this returns. Until
    // `Init` is done, only `isPlayOInit` lets the background start here.
    if (!isInit && !isPlayOInit) return;
    if (!musicStateIsOn) {
        StopAudio(Global::bgMus);
        StopBgTakeTurns();
    } else if (BgTakeTurnsAudioName.empty()) {
        PlayAudio(Global::bgMus);
    } else {
        PlayBgTakeTurns(0);
    }
}

void OsvarinSDK_AudioMgr::ChangeAudioValue(float value) {
    audioValue = value;
    // The table's volume is scaled, not replaced: an entry of 0.5 under a master volume of 0.4
    // sounds at 0.2.
    for (const Playback& playback : audioList) playback.source->SetVolume(audioInfo.Get(playback.name).vol * value);
}

void OsvarinSDK_AudioMgr::vibrate(const std::function<void()>& resovel) const {
    constexpr int kDefaultMilliseconds = 400;
    // With the switch off, this falls through to `vibrateByPlatform`, which checks the switch
    // itself, so neither buzz happens.
    if (vibrateStatueIsOn && resovel) return resovel();
    vibrateByPlatform(kDefaultMilliseconds);
}

void OsvarinSDK_AudioMgr::vibrateByPlatform(int s) const {
    if (vibrateStatueIsOn) OsvarinSDK_AndroidUtil::Vibrate(s);
}

// ---- Loading ----

void OsvarinSDK_AudioMgr::LoadAllClips() {
    const auto resources = OsvarinSDK_ResMgr::GetInstance();
    for (auto& [name, info] : audioInfo) {
        // A clip that came with the table is kept. Whatever is stored here lets `FetchClip` answer
        // without loading.
        if (info.clip) continue;
        info.clip = info.dirName.empty() ? resources->Load<AudioClip>("audio/" + name)
                                         : resources->LoadByPath<AudioClip>(info.dirName + "/audio/" + name);
    }
}

bool OsvarinSDK_AudioMgr::IsInTable(const std::string& name) const {
    if (audioInfo.Contains(name)) return true;
    Log::Warning(" 声音资源:" + name + "未初始化");
    return false;
}

// The first source that applies wins: the entry's own clip, its bundle, `path`, then the game's
// "audio" folder. A `path` therefore has no effect on an entry that has a clip or a bundle.
void OsvarinSDK_AudioMgr::FetchClip(const std::string& name, const std::string& path,
                                    std::function<void(const AudioClip&)> arrived) {
    const OsvarinSDK_musInfo info = audioInfo.At(name);
    // A clip may arrive after this manager is gone, and `PlayAudio`'s callback uses a plain
    // `this`; checking `self` first keeps it from running then. A missing clip ends here too,
    // without an answer.
    const auto deliver = [arrived, self = Ref(this)](const AudioClip* clip) {
        if (clip && self) arrived(*clip);
    };
    if (info.clip) return deliver(info.clip);

    if (!info.ABName.empty()) {
        const auto bundles = OsvarinSDK_ABLoadMgr::GetInstance();
        return info.isAsyn ? bundles->LoadAsyn<AudioClip>(name, info.ABName, deliver)
                           : bundles->Load<AudioClip>(name, info.ABName, deliver);
    }
    const auto resources = OsvarinSDK_ResMgr::GetInstance();
    if (!path.empty())
        return info.isAsyn ? resources->LoadAsyncByPath<AudioClip>(path, deliver)
                           : deliver(resources->LoadByPath<AudioClip>(path));
    return info.isAsyn ? resources->LoadAsync<AudioClip>("audio/" + name, deliver)
                       : deliver(resources->Load<AudioClip>("audio/" + name));
}

void OsvarinSDK_AudioMgr::GetAudioTime(const std::string& name, std::function<void(float)> resovel) {
    if (IsInTable(name)) FetchClip(name, "", [resovel](const AudioClip& clip) { resovel(clip.seconds); });
}

// ---- Playing ----

void OsvarinSDK_AudioMgr::PlayAudio(const std::string& name, StartCallback callBack, const std::string& path) {
    // A name in its interval is dropped without a warning, and `callBack` is not called. The
    // interval begins in `StartClip`, not with the request.
    if (intervalNoArrivedAudioName.contains(name) || !IsInTable(name)) return;
    FetchClip(name, path, [=, this](const AudioClip& clip) { StartClip(name, clip, callBack); });
}

void OsvarinSDK_AudioMgr::PlayAudioDelayTime(float delayTime, const std::string& name, StartCallback callBack) {
    // The table, the interval and the switches are checked when the delay is over, not now.
    Run(delayFunc([=, this] { PlayAudio(name, callBack); }, delayTime));
}

// The arguments are taken by value, because the sequence outlives the call that made it.
Sequence OsvarinSDK_AudioMgr::delayFunc(std::function<void()> resovel, float time) {
    co_await Seconds(time);
    resovel();
}

void OsvarinSDK_AudioMgr::StartClip(const std::string& name, const AudioClip& clip, const StartCallback& callBack) {
    // The table may have changed while the clip was loading.
    if (!audioInfo.Contains(name)) return;
    const OsvarinSDK_musInfo info = audioInfo.At(name);
    // Music is refused while its switch is off or while a playback of the same name exists, even a
    // paused one. Sounds need just their switch, so the same one may overlap itself.
    if (info.isMus ? !musicStateIsOn || Find(name) : !soundStatueIsOn) return;

    audioList.push_back({name, clip.seconds, std::make_unique<AudioSource>()});
    // The source lives on the heap, so this reference survives a growing `audioList`, as when
    // `callBack` starts another clip.
    AudioSource& source = *audioList.back().source;
    source.SetClip(clip.name);
    source.SetLoop(info.isLoop);
    source.SetVolume(info.vol * audioValue);
    source.Play();
    // Runs once the playback is in the list, which `PlayBgTakeTurns` relies on when it looks up
    // the track's length.
    if (callBack) callBack(source);

    // With an interval of 0.2, a request 0.1 seconds after this start is dropped and one after 0.3
    // seconds is let through.
    if (info.intervalTime > 0) {
        intervalNoArrivedAudioName.insert(name);
        Run(delayFunc([this, name] { intervalNoArrivedAudioName.erase(name); }, info.intervalTime));
    }
    if (info.isMus) Log::Info("play---muisc:" + name);
}

void OsvarinSDK_AudioMgr::Update() {
    // Paused playbacks must stay, or `Resume` would find nothing to go on with.
    std::erase_if(audioList,
                  [](const Playback& playback) { return !playback.paused && !playback.source->IsPlaying(); });
}

std::vector<std::string> OsvarinSDK_AudioMgr::Playing() const {
    std::vector<std::string> names;
    for (const Playback& playback : audioList)
        if (playback.source->IsPlaying()) names.push_back(playback.name);
    return names;
}

// The pointer is good only until `audioList` next gains or loses an entry.
OsvarinSDK_AudioMgr::Playback* OsvarinSDK_AudioMgr::Find(const std::string& name) {
    const auto found = std::ranges::find(audioList, name, &Playback::name);
    return found == audioList.end() ? nullptr : &*found;
}

bool OsvarinSDK_AudioMgr::Selects(OsvarinSDK_AudioType type, const Playback& playback) const {
    // For `Sound` the right side is false, so entries whose `isMus` is false match; for `Mus` it
    // is the other way round.
    return type == OsvarinSDK_AudioType::All ||
           audioInfo.Get(playback.name).isMus == (type == OsvarinSDK_AudioType::Mus);
}

void OsvarinSDK_AudioMgr::NotePosition(const std::string& name, float seconds) {
    // The name may have left the table since the clip started, because a second `Init` replaces
    // it.
    if (OsvarinSDK_musInfo* info = audioInfo.Find(name)) info->curPlayTime = seconds;
}

void OsvarinSDK_AudioMgr::Pause(Playback& playback) {
    NotePosition(playback.name, playback.source->Time());
    playback.paused = true;
    playback.source->Pause();
}

void OsvarinSDK_AudioMgr::Resume(Playback& playback) {
    playback.paused = false;
    playback.source->SetTime(audioInfo.Get(playback.name).curPlayTime);
    playback.source->Play();
}

void OsvarinSDK_AudioMgr::StopAudio(const std::string& name) {
    const auto found = std::ranges::find(audioList, name, &Playback::name);
    if (found == audioList.end()) return;
    // A stopped clip forgets where it was paused.
    NotePosition(name, 0);
    audioList.erase(found);
}

void OsvarinSDK_AudioMgr::PauseSound(const std::string& name) {
    if (Playback* playback = Find(name)) Pause(*playback);
}

void OsvarinSDK_AudioMgr::ResumeSound(const std::string& name) {
    if (Playback* playback = Find(name)) Resume(*playback);
}

void OsvarinSDK_AudioMgr::StopAllAudio(OsvarinSDK_AudioType type) {
    // The positions are reset in a pass of their own, while the playbacks still hold the names.
    for (const Playback& playback : audioList)
        if (Selects(type, playback)) NotePosition(playback.name, 0);
    std::erase_if(audioList, [&](const Playback& playback) { return Selects(type, playback); });
}

void OsvarinSDK_AudioMgr::PauseAllAudio(OsvarinSDK_AudioType type) {
    for (Playback& playback : audioList)
        if (Selects(type, playback)) Pause(playback);
}

void OsvarinSDK_AudioMgr::ResumeAllSound(OsvarinSDK_AudioType type) {
    // Without the check for `paused`, a clip that is sounding would jump back to its noted
    // position.
    for (Playback& playback : audioList)
        if (playback.paused && Selects(type, playback)) Resume(playback);
}

// ---- Background tracks that take turns ----

void OsvarinSDK_AudioMgr::PlayBgTakeTurns(int curBgInd) {
    if (BgTakeTurnsAudioName.empty()) return;
    // An index out of range starts over: with three tracks, the turn after index 2 asks for 3 and
    // gets 0.
    BgTakeTurnsInd = curBgInd >= 0 && curBgInd < std::ssize(BgTakeTurnsAudioName) ? curBgInd : 0;
    const std::string track = BgTakeTurnsAudioName[BgTakeTurnsInd];
    // The next turn is booked once the track has really started, so loading time does not shorten
    // it, and a refused track books none.
    PlayAudio(track, [this, track](AudioSource&) {
        const float length = Find(track)->length;
        Log::Info(fmt::format("{}-----delaytime", length));
        TurnAfter(length);
    });
}

void OsvarinSDK_AudioMgr::PauseBgTakeTurns() {
    if (BgTakeTurnsAudioName.empty()) return;
    PauseSound(BgTakeTurnsAudioName[BgTakeTurnsInd]);
    // Otherwise the turn would pass to the next track during the pause.
    nextTurn.Stop();
}

void OsvarinSDK_AudioMgr::ResumeBgTakeTurns(bool isPlayIfHaveNo) {
    if (BgTakeTurnsAudioName.empty()) return;
    if (Playback* track = Find(BgTakeTurnsAudioName[BgTakeTurnsInd])) {
        Resume(*track);
        // Just the rest is waited for: a 60-second track paused at 45 gets 15 more seconds.
        TurnAfter(track->length - track->source->Time());
    } else if (isPlayIfHaveNo) {
        PlayBgTakeTurns(0);
    }
}

void OsvarinSDK_AudioMgr::StopBgTakeTurns() {
    if (BgTakeTurnsAudioName.empty()) return;
    // `BgTakeTurnsInd` stays as it is, so that `TurnAfter` can still count on from it.
    StopAudio(BgTakeTurnsAudioName[BgTakeTurnsInd]);
    nextTurn.Stop();
}

void OsvarinSDK_AudioMgr::TurnAfter(float seconds) {
    // One booking at a time, or two chains of turns would run side by side.
    nextTurn.Stop();
    nextTurn = After(seconds, [this] {
        // The old track must leave the list first: a lone track follows itself, and `StartClip`
        // refuses music that is still listed.
        StopBgTakeTurns();
        PlayBgTakeTurns(BgTakeTurnsInd + 1);
    });
}
