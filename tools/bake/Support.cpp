/*
 * Supplies the file, text and thread helpers that the rest of the bake is built on. Files are read
 * whole, and written by way of a draft that is renamed into place. ReadFile and WriteFile put the
 * path at the front of what they throw, so a message still tells its file after ParallelFor has
 * joined it with others. WriteRecord draws on several of these: it lists a folder, digests its
 * files in parallel and writes the result beside them.
 */
#include "bake/Support.h"

#include "engine/core/BakedDigest.h"
#include "engine/core/FolderWalk.h"
#include "engine/core/PlainFile.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace bake {

std::string ReadFile(const fs::path& file) {
    // Far beyond any source or page; a pipe in a file's place is refused at once rather than waited on.
    constexpr std::uintmax_t kMostBytes = std::uintmax_t(1) << 30;
    try {
        return engine::ReadWholePlainFile(file, kMostBytes);
    } catch (const std::runtime_error& error) {
        throw SourceError(file, error.what());
    }
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The draft lies beside the file because a rename replaces its target in one step only within
    // a file system. The thread's id keeps two threads that write the same file from sharing a
    // draft.
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    // Tested after the close, since buffered bytes may fail to reach the disk only then. The old
    // file is still in place at this point.
    if (!stream) throw SourceError(file, "cannot be written");
    fs::rename(draft, file);
}

namespace {

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    // The bake walks its sources more than once (for its fingerprint, then to bake them): a link is told once.
    static std::mutex telling;
    static std::set<std::string> told;
    std::vector<fs::path> files = engine::FolderWalk::FilesUnder(
        folder, {},
        [&](const fs::path& link) {
            const std::string line = engine::PassedOver(folder / link, folder);
            const std::lock_guard lock(telling);
            if (told.insert(line).second) fmt::print(stderr, "bake: {}.\n", line);
        },
        [&](const fs::path& unlisted) {
            throw SourceError(folder / unlisted, engine::PlainFileProblem(folder / unlisted));
        });
    // Two names that differ only in case would be one file where the game is copied to a system that ignores case,
    // and which of them it kept would be chance.
    std::map<std::string, fs::path> byLowered;
    for (const fs::path& file : files) {
        fs::path step;
        // Each leading part is checked, not just the whole path: a/Icons/x.svg and a/icons/y.svg
        // clash at their second step, though the names of the files differ.
        for (const fs::path& name : file) {
            step /= name;
            const auto [known, isNew] = byLowered.try_emplace(Lowered(step.string()), step);
            if (!isNew && known->second != step)
                throw SourceError((folder / step).string(),
                                  fmt::format("its name and that of {} differ only in case, and one must go",
                                              (folder / known->second).string()));
        }
    }
    const std::string loweredExtension = Lowered(std::string(extension));
    // With ".png", a.png stays, a.PNG throws rather than being left out unnoticed, and a.txt is
    // dropped. The empty default matches every name, so nothing is dropped.
    std::erase_if(files, [&](const fs::path& file) {
        if (file.string().ends_with(extension)) return false;
        if (Lowered(file.string()).ends_with(loweredExtension))
            throw SourceError((folder / file).string(), fmt::format("would be taken if it ended in {}", extension));
        return true;
    });
    for (fs::path& file : files) file = folder / file;
    return files;
}

std::string Digest(std::string_view bytes) {
    gchar* hex =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string digest = hex;
    g_free(hex);
    return digest;
}

void WriteRecord(const fs::path& folder) {
    std::vector<fs::path> files = FilesUnder(folder);
    // A record left from before can't be listed in the new one: its size and digest would change
    // with its own text.
    std::erase(files, folder / engine::kBakeRecordName);
    std::vector<std::string> lines(files.size());
    ParallelFor(files.size(), [&](size_t i) {
        const std::string bytes = ReadFile(files[i]);
        // Each call fills its own slot, so this needs no lock and the lines keep the order of the
        // paths.
        lines[i] = fmt::format("{}\t{}\t{}\n", files[i].lexically_relative(folder).string(), bytes.size(),
                               engine::BakedDigest(bytes));
    });
    std::string record = fmt::to_string(fmt::join(lines, ""));
    // The digest is worked out before the line is added, so it covers the lines above and not
    // itself.
    record += fmt::format("end\t{}\t{}\n", files.size(), engine::BakedDigest(record));
    WriteFile(folder / engine::kBakeRecordName, record);
}

std::vector<std::string> Words(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        const size_t end = text.find_first_of(kBlanks, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::vector<double> Numbers(std::string_view text, size_t count) {
    std::string blanked(text);
    std::ranges::replace(blanked, ',', ' ');
    std::vector<double> numbers;
    for (const std::string& word : Words(blanked)) {
        const char* end = word.data() + word.size();
        // Fills the element just added. The number must use up the whole word, so 12px is refused,
        // not read as 12.
        const auto result = std::from_chars(word.data(), end, numbers.emplace_back());
        if (result.ec != std::errc() || result.ptr != end)
            throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
    }
    if (numbers.size() != count) throw std::runtime_error(fmt::format("\"{}\" should be {} number(s)", text, count));
    return numbers;
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex failuresMutex;
    // A set, so the same message from many calls is told once, and the order doesn't depend on
    // which thread failed first.
    std::set<std::string> failures;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(failuresMutex);
                failures.insert(error.what());
            }
        }
    };
    {
        // The end of this block joins the workers, so the failures can be read below without the
        // lock.
        std::vector<std::jthread> workers;
        // The calling thread drains too, so 3 jobs on 8 cores start 2 workers. If the number of
        // cores is unknown (0), it does all the work alone.
        while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
            workers.emplace_back(drain);
        drain();
    }
    if (!failures.empty()) throw std::runtime_error(fmt::to_string(fmt::join(failures, "\n")));
}

} // namespace bake
