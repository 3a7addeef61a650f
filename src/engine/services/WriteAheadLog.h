#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The log of a database's last writes (its "-wal" file), read frame by frame, so that what it holds can be told and
/// replayed where the database would discard it: beside a main file that is missing or empty, or past a damaged frame.
///
/// Each frame holds one page and a checksum that runs on from the frame before it. The database itself stops at the
/// first frame whose checksum fails; here each frame is checked on its own, from the checksum that the frame before it
/// stores, so that a damaged frame costs only the commit that it belongs to.
class WriteAheadLog {
public:
    /// Nothing when there is no such file or it holds not even one frame, and its index (the "-shm" file) counts none.
    /// The index tells a log that was cut short.
    static std::optional<WriteAheadLog> Read(const std::filesystem::path& file, const std::filesystem::path& index);
    /// As above; where the file is there but cannot be read as a log, `problem` says why, as "it is larger than
    /// 1073741824 bytes".
    static std::optional<WriteAheadLog> Read(const std::filesystem::path& file, const std::filesystem::path& index,
                                             std::string& problem);

    /// The pages of `main` (a database file's bytes, perhaps none) as the log's first `CommitsReplayed` commits left
    /// them: all of them when the log is whole. The pages are read from the file again, which throws a runtime_error
    /// when it no longer can.
    std::string Replay(const std::string& main) const;
    /// The latest commit whose state can be replayed exactly. The database itself stops before the first damaged one;
    /// here a damaged commit is passed over where later whole ones write each of its pages again.
    int CommitsReplayed() const;

    /// Frames that belong to the log's latest writes and cannot be used: damaged, or of a commit that is not whole.
    bool IsDamaged() const;
    /// What of the log cannot be used, for the log: "frame 3 of 40 is damaged, and 1 of 9 commits is left out".
    std::string Damage() const;
    /// Whole commits, and all of them.
    int CommitsWhole() const;
    int Commits() const;
    std::uint32_t PageSize() const { return pageSize; }

private:
    struct Frame {
        std::uint32_t page = 0;
        /// The database's size in pages after a commit, on the frame that ends it; 0 on every other frame.
        std::uint32_t commitSize = 0;
        bool whole = false;
        /// From the frame itself when it is whole, else from the log's index, if that still knows it.
        bool pageKnown = false;
        std::size_t offset = 0;
    };
    /// The frames of one commit, which ends at a whole frame with a size; the last may be unfinished.
    struct Commit {
        std::vector<const Frame*> frames;
        bool whole = true;
        bool finished = false;
    };
    std::vector<Commit> CommitsOf() const;

    std::filesystem::path file;
    std::uint32_t pageSize = 0;
    bool headerWhole = false;
    std::uint32_t indexedFrames = 0;
    /// The frames of the latest writes; older ones that follow them, left over from before the log was started again,
    /// are not among them.
    std::vector<Frame> frames;
};

} // namespace engine
