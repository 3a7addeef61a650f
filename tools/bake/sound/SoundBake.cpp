/*
 * Turns scores and effect recipes into levelled FLAC files and an index of their lengths. The
 * listers first collect the sounds as clips, which are then obtained through the cache in
 * parallel; only after that is the output folder replaced. Songs are folded into a loop and
 * levelled by their overall loudness, while jingles and effects are trimmed and levelled by their
 * loudest moment.
 */
#include "bake/sound/SoundBake.h"

#include "bake/XmlFile.h"
#include "bake/sound/Studio.h"
#include "bake/sound/Synthesis.h"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <regex>
#include <set>
#include <sstream>

namespace bake {

namespace {

// In LUFS. The game plays songs at a fifth of this and effects at three quarters.
constexpr double kSongLoudness = -17;
constexpr double kEffectLoudness = -18;
constexpr double kHighestPeak = -1; // dB
constexpr double kScoreReverb = 45;

/// A sound to be made.
struct Clip {
    std::string name;
    std::string origin;
    std::string source; ///< All that the result depends on.
    std::function<Wave(const Studio&)> make;
};

/// Brings a wave up or down by `decibels`, or as far as it goes without clipping.
Wave Levelled(Wave wave, double decibels) {
    // Example: a peak of 0.5 is about -6 dB, which leaves 5 dB of room below the -1 dB ceiling, so
    // a request for 8 dB gives 5.
    wave.Amplify(std::min(decibels, kHighestPeak - 20 * std::log10(wave.Peak())));
    return wave;
}

// Trims before measuring, since the fade at the cut can alter the loudest moment. `level` is an
// offset in decibels from the common effect loudness.
Wave FinishEffect(Wave wave, double level) {
    wave.TrimTail();
    return Levelled(wave, kEffectLoudness + level - wave.LoudestMoment());
}

/// The numbers that `pattern` captures on the first line that it matches.
std::vector<double> ScoreField(const std::string& score, const char* pattern, const char* example) {
    std::smatch match;
    if (!std::regex_search(score, match, std::regex(pattern, std::regex::ECMAScript | std::regex::multiline)))
        throw std::runtime_error(fmt::format("a song needs a line like \"{}\"", example));
    std::vector<double> numbers;
    for (size_t i = 1; i < match.size(); ++i) numbers.push_back(std::stod(match[i]));
    return numbers;
}

// Example: 32 bars of M:4/4 at Q:1/4=120 have 1 / 0.25 = 4 beats each, so the loop lasts 32 * 4 *
// 60 / 120 = 64 seconds.
double LoopSeconds(const std::string& score) {
    const double bars = ScoreField(score, R"(^% loop ([1-9]\d*) bars)", "% loop 32 bars")[0];
    const std::vector<double> metre = ScoreField(score, R"(^M:(\d+)/(\d+))", "M:4/4");
    const std::vector<double> tempo = ScoreField(score, R"(^Q:(\d+)/(\d+)=(\d+))", "Q:1/4=120");
    const double beatsPerBar = metre[0] / metre[1] / (tempo[0] / tempo[1]);
    return bars * beatsPerBar * 60 / tempo[2];
}

Wave MakeSong(const Studio& studio, const fs::path& score) {
    constexpr double kLongestRelease = 6;
    const double seconds = LoopSeconds(ReadFile(score));
    const Wave performance = studio.Perform(score);
    // Checked on the dry performance, because AddRoom pads the sound by four seconds. Music
    // shorter than the loop would leave a gap before the repeat.
    if (performance.Seconds() < seconds || performance.Seconds() > seconds + kLongestRelease)
        throw std::runtime_error(
            fmt::format("the loop is {:.1f} s long but the music {:.1f} s", seconds, performance.Seconds()));
    Wave wave = studio.AddRoom(performance, kScoreReverb);
    // Folding adds the tail to the beginning, so loudness and peak are measured after it.
    wave.FoldIntoLoop(seconds);
    return Levelled(wave, kSongLoudness - wave.Loudness());
}

Wave MakeJingle(const Studio& studio, const fs::path& score) {
    return FinishEffect(studio.AddRoom(studio.Perform(score), kScoreReverb), 0);
}

Wave MakeEffect(const Studio& studio, pugi::xml_node effect) {
    return FinishEffect(studio.AddRoom(Synthesise(effect), effect.attribute("reverb").as_double()),
                        effect.attribute("level").as_double());
}

// The folder name goes into the source because the same score gives different results as a song
// and as a jingle.
void ListScores(const fs::path& folder, Wave (*make)(const Studio&, const fs::path&), std::vector<Clip>& clips) {
    for (const fs::path& score : FilesUnder(folder, ".abc"))
        clips.push_back({score.stem(), score, folder.filename().string() + ReadFile(score),
                         [=](const Studio& studio) { return make(studio, score); }});
}

void ListEffects(const XmlFile& file, std::vector<Clip>& clips) {
    for (pugi::xml_node effect : file.Root().children("effect")) {
        std::ostringstream source;
        effect.print(source);
        clips.push_back({effect.attribute("name").value(), file.Where(effect), source.str(),
                         [=](const Studio& studio) { return MakeEffect(studio, effect); }});
    }
}

void RequireUniqueNames(const std::vector<Clip>& clips) {
    std::set<std::string> names;
    for (const Clip& clip : clips)
        if (clip.name.empty() || !names.insert(clip.name).second)
            throw SourceError(clip.origin, "the clip needs a name of its own");
}

fs::path ObtainClip(const Clip& clip, const Cache& cache) try {
    // The levels and the score reverb are part of the key, so changing one of these constants does
    // not bring back old sounds.
    const std::string inputs =
        fmt::format("sound {} {} {} {} {}", kSongLoudness, kEffectLoudness, kHighestPeak, kScoreReverb, clip.source);
    return cache.Obtain(inputs, [&] {
        // Studio's files have fixed names such as score.mid, so clips made at the same time each
        // need their own.
        const Studio studio;
        return studio.Encode(clip.make(studio));
    });
} catch (const std::exception& error) {
    throw SourceError(clip.origin, error.what());
}

} // namespace

void BakeSound(const fs::path& soundFolder, const fs::path& output, const Cache& cache) {
    Studio::SweepLeftovers();
    // Refuses what no lister below would take whole: a pipe for a score, two names that differ only in case.
    FilesUnder(soundFolder);
    std::vector<Clip> clips;
    ListScores(soundFolder / "songs", MakeSong, clips);
    ListScores(soundFolder / "jingles", MakeJingle, clips);
    // The clips hold handles into these documents. A deque leaves earlier elements in place as it
    // grows, which keeps the handles valid.
    std::deque<XmlFile> recipeFiles;
    for (const fs::path& file : FilesUnder(soundFolder / "effects", ".xml"))
        ListEffects(recipeFiles.emplace_back(file), clips);
    RequireUniqueNames(clips);

    std::vector<fs::path> entries(clips.size());
    ParallelFor(clips.size(), [&](size_t i) { entries[i] = ObtainClip(clips[i], cache); });

    // The stamp that main.cpp compares lies in this folder and goes too, so a run that stops from
    // here on is baked again next time.
    fs::remove_all(output);
    std::string index;
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::string file = clips[i].name + ".flac";
        Cache::Publish(entries[i], output / file);
        index += fmt::format("{}\t{:.5f}\n", file, SecondsOf(entries[i]));
    }
    WriteFile(output / "index.tsv", index);
    WriteRecord(output);
}

} // namespace bake
