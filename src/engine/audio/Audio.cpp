#include "engine/audio/Audio.h"

#include "engine/audio/ImportedClips.h"
#include "engine/audio/Mixer.h"

#include <fstream>
#include <map>

namespace engine {

namespace {

std::map<std::string, AudioClip, std::less<>> clips;
std::shared_ptr<Mixer> mixer;
double now = 0;
bool suspended = false;

void SetSuspended(bool value) {
    suspended = value;
    if (mixer) mixer->SetSuspended(value);
}

} // namespace

void Audio::Open(const std::filesystem::path& bakedDir, bool useDevice) {
    Close();
    std::ifstream index(bakedDir / "sound/index.tsv");
    std::string file;
    for (float seconds; std::getline(index >> std::ws, file, '\t') >> seconds;) {
        const std::string name = std::filesystem::path(file).stem();
        clips[name] = {name, bakedDir / "sound" / file, seconds};
    }
    if (useDevice) mixer = std::make_shared<Mixer>();
}

void Audio::Close() {
    mixer.reset();
    clips.clear();
    suspended = false;
}

void Audio::Step(float seconds) {
    if (!suspended) now += seconds;
    if (mixer) mixer->LogProblems();
}

void Audio::Suspend() {
    SetSuspended(true);
}

void Audio::Resume() {
    SetSuspended(false);
}

const AudioClip* Audio::Find(std::string_view name) {
    const auto found = clips.find(name);
    return found == clips.end() ? ImportedClips::Find(name) : &found->second;
}

double Audio::Now() {
    return now;
}

std::shared_ptr<Mixer> Audio::Output() {
    return mixer;
}

} // namespace engine
