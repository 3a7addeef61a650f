// The system's typeface as a player's machine may have it: missing, or a pipe in its place. Only root can change what
// the games see of it, in a view of the files of drive's own; elsewhere such a script is skipped.

#include "Command.h"
#include "Driver.h"
#include "engine/Engine.h"
#include "engine/text/Font.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Drive's own view of the files, once made.
bool own = false;

/// Once: later mounts are seen by drive and the games it starts, and by nothing else on the machine.
void OwnView() {
    if (own) return;
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        if (errno == EPERM) throw Skip(fmt::format("cannot change the typeface here: {}", std::strerror(errno)));
        throw Failure(fmt::format("cannot change the typeface: {}", std::strerror(errno)));
    }
    own = true;
}

/// Takes away what was mounted over the typeface or its folder, in drive's own view only.
void Restore() {
    if (!own) return;
    const fs::path typeface = Font::kTypeface;
    while (umount2(typeface.c_str(), MNT_DETACH) == 0 || umount2(typeface.parent_path().c_str(), MNT_DETACH) == 0) {
    }
}

void Mount(const char* source, const fs::path& target, const char* type, unsigned long flags) {
    if (mount(source, target.c_str(), type, flags, nullptr) != 0)
        throw Failure(fmt::format("cannot mount over {}: {}", target.string(), std::strerror(errno)));
}

void ReplaceTypeface(const Arguments& a) {
    if (Driver::Instance().GameIsRunning()) throw Failure("this works only between launches; quit first");
    OwnView();
    Restore();
    const fs::path typeface = Font::kTypeface;
    if (a[0] == "missing") return Mount("tmpfs", typeface.parent_path(), "tmpfs", MS_NOSUID | MS_NODEV);
    if (a[0] != "pipe") throw Failure("the typeface can be missing or a pipe");
    const fs::path pipe = fs::temp_directory_path() / fmt::format("gorvenne-typeface-{}", getpid());
    fs::remove(pipe);
    if (mkfifo(pipe.c_str(), 0644) != 0) throw Failure(fmt::format("cannot make {}", pipe.string()));
    Driver::Instance().AtEnd([pipe] { fs::remove(pipe); });
    Mount(pipe.c_str(), typeface, nullptr, MS_BIND);
}

const CommandSet commands{
    {"typeface missing|pipe", Runs::InDriver, ReplaceTypeface,
     "between launches: the next starts find the system's typeface missing, or a pipe in its place; skips the script "
     "on a machine where that cannot be done"},
    {"typeface installed", Runs::InDriver, [](const Arguments&) { Restore(); },
     "between launches: the next starts find the typeface as it is installed"},
};

} // namespace
} // namespace drive
