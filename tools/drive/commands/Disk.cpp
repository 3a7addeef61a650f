// The disk under the data folder, filled or emptied as a player's own can be, and the folder's files taken away under
// a running game.

#include "Command.h"
#include "Driver.h"
#include "Options.h"
#include "engine/Engine.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace drive {
namespace {

namespace fs = std::filesystem;

fs::path Filler() {
    return options.launch.dataDir / "filler";
}

/// Only root may mount a disk; elsewhere the script is skipped rather than failed.
void MountSmallDisk(const Arguments& a) {
    if (Driver::Instance().GameIsRunning()) throw Failure("this works only between launches; quit first");
    Driver::Instance().CloseStoredData();
    const fs::path& folder = options.launch.dataDir;
    if (!fs::is_empty(folder)) throw Failure("the data folder must still be empty");
    const std::string files = a.size() > 1 ? fmt::format(",nr_inodes={}", ToInteger(a[1])) : "";
    if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, fmt::format("size={}{}", a[0], files).c_str()) !=
        0) {
        if (errno == EPERM) throw Skip(fmt::format("cannot mount a disk here: {}", std::strerror(errno)));
        throw Failure(fmt::format("cannot mount a disk of {}: {}", a[0], std::strerror(errno)));
    }
    // Detached, so that the folder goes even while something holds a file on the disk.
    Driver::Instance().AtEnd([folder] { umount2(folder.c_str(), MNT_DETACH); });
}

/// So many bytes: "60k", "4m" or a plain number.
std::uintmax_t Bytes(const std::string& size) {
    const std::size_t digits = size.find_first_not_of("0123456789");
    const std::string unit = digits == std::string::npos ? "" : size.substr(digits);
    const std::uintmax_t number = ToInteger(size.substr(0, digits));
    if (unit.empty()) return number;
    if (unit == "k") return number << 10;
    if (unit == "m") return number << 20;
    throw Failure(fmt::format("{} is not a size such as 60k", size));
}

/// Writes until the disk refuses another block, and then gives back so much of it.
void FillDisk(const Arguments& a) {
    const int descriptor = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0) throw Failure(fmt::format("cannot make {}: {}", Filler().string(), std::strerror(errno)));
    const std::string block(4096, '\0');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    const int error = errno;
    close(descriptor);
    if (error != ENOSPC) throw Failure(fmt::format("the disk did not fill: {}", std::strerror(error)));
    if (a.empty()) return;
    const std::uintmax_t filled = fs::file_size(Filler());
    fs::resize_file(Filler(), filled - std::min(filled, Bytes(a[0])));
}

/// Makes empty files until the disk takes no more, though it has room for their bytes.
void FillDiskWithFiles() {
    fs::create_directory(Filler().string() + "s");
    for (int number = 0;; ++number) {
        const int descriptor =
            open(fmt::format("{}s/{}", Filler().string(), number).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno == ENOSPC) return;
        if (descriptor < 0) throw Failure(fmt::format("cannot make a file: {}", std::strerror(errno)));
        close(descriptor);
    }
}

void RemoveDataFile(const Arguments& a) {
    const fs::path file = options.launch.dataDir / fs::path(a[0]).lexically_normal();
    if (fs::path(a[0]).is_absolute() || a[0].starts_with("..") || !fs::remove(file))
        throw Failure("the data folder has no file " + a[0]);
}

const CommandSet commands{
    {"disk small SIZE [FILES]", Runs::InDriver, MountSmallDisk,
     "before the first launch: put the data folder on a disk of its own of that size (\"2m\"), that takes so many "
     "files and folders if given; skips the script on a machine where that cannot be done"},
    {"disk crowd", Runs::InDriver, [](const Arguments&) { FillDiskWithFiles(); },
     "at any time: make files on the data folder's disk until it takes no more, its bytes left free"},
    {"disk uncrowd", Runs::InDriver, [](const Arguments&) { fs::remove_all(Filler().string() + "s"); },
     "at any time: give back what `disk crowd` took"},
    {"disk fill [LEFT]", Runs::InDriver, FillDisk,
     "at any time: fill the data folder's disk to the last block, or leave so much of it free (\"60k\")"},
    {"disk free", Runs::InDriver, [](const Arguments&) { fs::remove(Filler()); },
     "at any time: give back what `disk fill` took"},
    {"data remove FILE", Runs::InDriver, RemoveDataFile, "at any time: remove a file of the data folder"},
};

} // namespace
} // namespace drive
