#include "engine/services/WriteAheadLog.h"

#include "engine/core/PlainFile.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kVersion = 3007000;
/// The game folds its log into the save every thousand pages or so; a log is read up to this long all the same, a part
/// at a time. A longer one is named, and left as it is.
constexpr std::uintmax_t kMostLogBytes = std::uintmax_t{1} << 30;
/// No save of the game's grows this large: a page past it is no page of one.
constexpr std::uintmax_t kMostSaveBytes = 64u << 20;
/// The index of a log of the longest that is read takes a few megabytes.
constexpr std::uintmax_t kMostIndexBytes = 64u << 20;
/// How much of the log is read at once.
constexpr std::size_t kReadBytes = 1u << 20;

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool operator==(const Checksum&) const = default;
};

/// The log's running checksum over `length` bytes from `at`, in words of the order that the log's magic names.
Checksum RunOn(Checksum sum, const std::string& bytes, std::size_t at, std::size_t length, bool bigEndian) {
    for (std::size_t word = at; word + 8 <= at + length; word += 8) {
        const std::uint32_t x = bigEndian ? BigEndian(bytes, word) : LittleEndian(bytes, word);
        const std::uint32_t y = bigEndian ? BigEndian(bytes, word + 4) : LittleEndian(bytes, word + 4);
        sum.first += x + sum.second;
        sum.second += y + sum.first;
    }
    return sum;
}

Checksum Stored(const std::string& bytes, std::size_t at) {
    return {BigEndian(bytes, at), BigEndian(bytes, at + 4)};
}

std::string SaltBytes(Checksum salt) {
    std::string bytes;
    for (const std::uint32_t word : {salt.first, salt.second}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift & 0xff);
    }
    return bytes;
}

bool IsPageSize(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

/// From a database file's header, where 1 stands for 65536.
std::uint32_t PageSizeOf(const std::string& main) {
    if (main.size() < 18) return 0;
    const std::uint32_t size = static_cast<unsigned char>(main[16]) << 8 | static_cast<unsigned char>(main[17]);
    return size == 1 ? 65536 : size;
}

/// What the log's index (its "-shm" file) knows of the log, when the index is whole and of the log's salts: how many
/// frames were written, and the page of each, which it holds apart from the frames themselves.
struct Index {
    std::uint32_t frames = 0;
    std::vector<std::uint32_t> pages;
};

Index IndexOf(const std::filesystem::path& file, const std::string& salts) {
    std::string problem;
    const std::optional<std::string> bytes = ReadPlainFile(file, kMostIndexBytes, problem);
    // Its header is there twice, in the machine's own byte order, and keeps the log's salts as the log does; the pages
    // follow in blocks of 32 KB, the first of which begins with the header and the checkpoint's 40 bytes.
    constexpr std::size_t kIndexHeaderBytes = 48;
    constexpr std::size_t kBlockBytes = 32768;
    constexpr std::size_t kFirstPages = (kBlockBytes / 2 - 136) / 4;
    constexpr std::size_t kBlockPages = kBlockBytes / 2 / 4;
    if (!bytes || bytes->size() < 2 * kIndexHeaderBytes || salts.size() != 8) return {};
    if (bytes->compare(0, kIndexHeaderBytes, *bytes, kIndexHeaderBytes, kIndexHeaderBytes) != 0) return {};
    if ((*bytes)[12] == 0 || bytes->compare(32, 8, salts) != 0) return {};
    Index index;
    std::memcpy(&index.frames, bytes->data() + 16, sizeof index.frames);
    for (std::size_t frame = 0; frame < index.frames; ++frame) {
        const std::size_t at = frame < kFirstPages ? 136 + 4 * frame
                                                   : kBlockBytes * (1 + (frame - kFirstPages) / kBlockPages) +
                                                         4 * ((frame - kFirstPages) % kBlockPages);
        if (at + 4 > bytes->size()) break;
        std::uint32_t page = 0;
        std::memcpy(&page, bytes->data() + at, sizeof page);
        index.pages.push_back(page);
    }
    return index;
}

} // namespace

std::optional<WriteAheadLog> WriteAheadLog::Read(const std::filesystem::path& file,
                                                 const std::filesystem::path& index) {
    std::string problem;
    return Read(file, index, problem);
}

std::optional<WriteAheadLog> WriteAheadLog::Read(const std::filesystem::path& file, const std::filesystem::path& index,
                                                 std::string& problem) {
    std::optional<PlainFileReader> reader = PlainFileReader::Open(file, kMostLogBytes, problem);
    if (!reader) return std::nullopt;
    WriteAheadLog log;
    log.file = file;
    std::string header = reader->Read(0, kHeaderBytes);
    Index indexed = IndexOf(index, header.size() >= kHeaderBytes ? header.substr(16, 8) : std::string());
    log.indexedFrames = indexed.frames;
    if (header.size() < kHeaderBytes && log.indexedFrames == 0) return std::nullopt;
    header.resize(kHeaderBytes, '\0');
    const std::uint32_t magic = BigEndian(header, 0);
    // A damaged header still leaves the frames, which name their own salts and carry their own checksums.
    const bool bigEndian = (magic & ~1u) == kMagic ? (magic & 1) != 0 : false;
    log.headerWhole = (magic & ~1u) == kMagic && BigEndian(header, 4) == kVersion && IsPageSize(BigEndian(header, 8)) &&
                      RunOn({}, header, 0, 24, bigEndian) == Stored(header, 24);
    log.pageSize = BigEndian(header, 8);
    if (!IsPageSize(log.pageSize)) log.pageSize = 4096;
    const std::size_t frameBytes = kFrameHeaderBytes + log.pageSize;
    const std::size_t count =
        reader->Size() > kHeaderBytes ? static_cast<std::size_t>((reader->Size() - kHeaderBytes) / frameBytes) : 0;
    if (count == 0 && log.indexedFrames == 0) return std::nullopt;

    // One pass over the frames, a part of the log at a time: each frame's header, and whether its checksum runs on
    // from the one that the frame before it stores.
    struct Scanned {
        std::uint32_t page = 0, commitSize = 0;
        Checksum salt;
        bool sums = false;
    };
    std::vector<Scanned> scanned;
    scanned.reserve(count);
    Checksum seed = Stored(header, 24);
    const std::size_t framesAtOnce = std::max<std::size_t>(1, kReadBytes / frameBytes);
    for (std::size_t first = 0; first < count; first += framesAtOnce) {
        const std::size_t frames = std::min(framesAtOnce, count - first);
        const std::string block = reader->Read(kHeaderBytes + first * frameBytes, frames * frameBytes);
        if (block.size() < frames * frameBytes) break;
        for (std::size_t at = 0; at < block.size(); at += frameBytes) {
            const Checksum sum =
                RunOn(RunOn(seed, block, at, 8, bigEndian), block, at + kFrameHeaderBytes, log.pageSize, bigEndian);
            scanned.push_back(
                {BigEndian(block, at), BigEndian(block, at + 4), Stored(block, at + 8), sum == Stored(block, at + 16)});
            seed = Stored(block, at + 16);
        }
    }

    const auto verifies = [&](std::size_t frame, Checksum salt) {
        return scanned[frame].salt == salt && scanned[frame].sums;
    };
    // The salts of the latest writes: the header's, or where it is damaged, those of the first frame that checks out.
    std::optional<Checksum> salt;
    if (log.headerWhole) salt = Stored(header, 16);
    // Zeros check out after zeros, so a frame of no salts is none of the log's.
    const auto checksOut = [&](std::size_t frame) {
        return scanned[frame].salt != Checksum{} && verifies(frame, scanned[frame].salt);
    };
    for (std::size_t frame = 1; !salt && frame < scanned.size(); ++frame) {
        if (checksOut(frame)) salt = scanned[frame].salt;
    }
    if (!salt) salt = Stored(header, 16);
    if (!log.headerWhole) {
        // The index keeps the salts that the header held.
        indexed = IndexOf(index, SaltBytes(*salt));
        log.indexedFrames = indexed.frames;
    }
    // The latest writes end at the last frame of their salts; a damaged frame among them is theirs all the same.
    std::size_t end = 0;
    for (std::size_t frame = 0; frame < scanned.size(); ++frame) {
        if (scanned[frame].salt == *salt) end = frame + 1;
    }
    // Where the log was never started again, nothing older follows the latest writes: a damaged frame at the end,
    // salts and all, is theirs too. Older frames check out among themselves, from the second of them on.
    bool older = false;
    for (std::size_t frame = end + 1; frame < scanned.size() && !older; ++frame) older = checksOut(frame);
    if (!older) end = scanned.size();
    for (std::size_t frame = 0; frame < end; ++frame) {
        Frame read{scanned[frame].page, scanned[frame].commitSize, verifies(frame, *salt), false,
                   kHeaderBytes + frame * frameBytes};
        // The page of a damaged frame, which its own header may no longer tell, is known from the index.
        read.pageKnown = read.whole || frame < indexed.pages.size();
        if (!read.whole && frame < indexed.pages.size()) read.page = indexed.pages[frame];
        log.frames.push_back(read);
    }
    return log;
}

std::vector<WriteAheadLog::Commit> WriteAheadLog::CommitsOf() const {
    std::vector<Commit> commits(1);
    for (const Frame& frame : frames) {
        Commit& commit = commits.back();
        commit.frames.push_back(&frame);
        // A page past what any save holds is no page of this one, however its checksum came out.
        const bool placed =
            frame.page != 0 && frame.page <= kMostSaveBytes / pageSize && frame.commitSize <= kMostSaveBytes / pageSize;
        commit.whole = commit.whole && frame.whole && placed;
        // The size on a damaged frame cannot be trusted to end a commit: it and the next one are lost together.
        if (frame.whole && frame.commitSize != 0) {
            commit.finished = true;
            commits.emplace_back();
        }
    }
    if (commits.back().frames.empty()) commits.pop_back();
    return commits;
}

int WriteAheadLog::CommitsReplayed() const {
    // Commits up to the latest one that every damaged commit before it is covered by: where each page of a damaged
    // commit is written again by a whole one after it and up to there, leaving it out changes nothing of what stands
    // after that one, which is then replayed exactly as it was written. Past it, the state would mix pages of before
    // and after the damage.
    const std::vector<Commit> commits = CommitsOf();
    constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
    // The commit by which each damaged one is covered: the last of those that first write one of its pages again. Found
    // from the end back, with the next whole commit that writes each page, so that a long log costs no more than a
    // short one a frame.
    std::vector<std::size_t> coveredBy(commits.size(), 0);
    std::map<std::uint32_t, std::size_t> nextWrite;
    for (std::size_t commit = commits.size(); commit-- > 0;) {
        if (!commits[commit].whole) {
            for (const Frame* frame : commits[commit].frames) {
                const auto again = nextWrite.find(frame->page);
                coveredBy[commit] =
                    std::max(coveredBy[commit], frame->pageKnown && again != nextWrite.end() ? again->second : kNever);
            }
        } else {
            for (const Frame* frame : commits[commit].frames) nextWrite[frame->page] = commit;
        }
    }
    int reached = 0;
    std::size_t needed = 0;
    for (std::size_t last = 0; last < commits.size(); ++last) {
        if (!commits[last].whole) needed = std::max(needed, coveredBy[last]);
        if (commits[last].whole && commits[last].finished && needed <= last) reached = static_cast<int>(last) + 1;
    }
    return reached;
}

std::string WriteAheadLog::Replay(const std::string& main) const {
    std::string problem;
    const std::optional<PlainFileReader> reader = PlainFileReader::Open(file, kMostLogBytes, problem);
    if (!reader) throw std::runtime_error(fmt::format("{} cannot be read again ({})", file.string(), problem));
    std::string image = main;
    const std::uint32_t mainPageSize = PageSizeOf(main);
    // A main file of another page size than its log cannot take the log's pages: the log alone is replayed.
    if (!image.empty() && mainPageSize != pageSize) image.clear();
    const std::vector<Commit> commits = CommitsOf();
    const int replayed = CommitsReplayed();
    for (int number = 0; number < replayed; ++number) {
        const Commit& commit = commits[static_cast<std::size_t>(number)];
        if (!commit.whole) continue;
        for (const Frame* frame : commit.frames) {
            const std::size_t at = static_cast<std::size_t>(frame->page - 1) * pageSize;
            const std::string page = reader->Read(frame->offset + kFrameHeaderBytes, pageSize);
            if (page.size() < pageSize)
                throw std::runtime_error(fmt::format("{} was cut short while it was read", file.string()));
            if (image.size() < at + pageSize) image.resize(at + pageSize, '\0');
            image.replace(at, pageSize, page);
        }
        image.resize(static_cast<std::size_t>(commit.frames.back()->commitSize) * pageSize, '\0');
    }
    return image;
}

bool WriteAheadLog::IsDamaged() const {
    // An unfinished last commit of whole frames is a write that a kill stopped midway, never counted as stored.
    return !headerWhole || frames.size() < indexedFrames ||
           std::ranges::any_of(CommitsOf(), [](const Commit& commit) { return !commit.whole; });
}

int WriteAheadLog::Commits() const {
    int count = 0;
    for (const Commit& commit : CommitsOf()) count += commit.finished || !commit.whole;
    return count;
}

int WriteAheadLog::CommitsWhole() const {
    int count = 0;
    for (const Commit& commit : CommitsOf()) count += commit.finished && commit.whole;
    return count;
}

std::string WriteAheadLog::Damage() const {
    std::vector<std::string> parts;
    if (!headerWhole) parts.emplace_back("its header is damaged");
    std::vector<std::size_t> damaged;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].whole) damaged.push_back(i + 1);
    }
    if (damaged.size() == 1)
        parts.push_back(fmt::format("frame {} of {} is damaged", damaged.front(), frames.size()));
    else if (!damaged.empty())
        parts.push_back(fmt::format("{} of its {} frames are damaged, the first of them frame {}", damaged.size(),
                                    frames.size(), damaged.front()));
    if (frames.size() < indexedFrames)
        parts.push_back(fmt::format("it ends at frame {} where its index counts {}", frames.size(), indexedFrames));
    std::string said = parts.empty() ? "it cannot be read" : parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) said += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    const int replayed = CommitsReplayed();
    if (frames.size() < indexedFrames && CommitsWhole() == Commits())
        return fmt::format("{}; its {} commits before that are replayed, and what came after is lost", said, replayed);
    if (replayed == Commits())
        return fmt::format("{}; its {} commits are replayed whole, as later ones wrote each page of the damaged ones "
                           "again",
                           said, replayed);
    return fmt::format("{}; the first {} of its {} commits are replayed, and what the others wrote is lost", said,
                       replayed, Commits());
}

} // namespace engine
