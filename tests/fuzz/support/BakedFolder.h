#pragma once

#include "support/FuzzSupport.h"

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// A folder laid out as one of the bake's, whose record proves what was written into it, as the record of a bake that
/// baked those very bytes would: so that an input meets the reader of its kind of file, not only the proof.
class BakedFolder {
public:
    /// A record line "name, size, digest" for a file that the folder does not hold.
    struct Listed {
        std::string name;
        std::string size;
        std::string digest;
    };

    explicit BakedFolder(std::string_view name) : scratch(name) {}

    const std::filesystem::path& Path() const { return scratch.Path(); }
    /// Writes the file into `folder` (as "art") and lists it in that folder's record, which it writes again.
    void Write(const std::filesystem::path& folder, const std::string& file, std::string_view bytes,
               const std::vector<Listed>& others = {});
    /// Writes a file that the record lists among the `others` of a later `Write`, and leaves the record as it is.
    void Hold(const std::filesystem::path& folder, const std::string& file, std::string_view bytes) const {
        scratch.Write(folder / file, bytes);
    }

private:
    Scratch scratch;
};

/// The lines of a record that the bake wrote, but for its end: files that a folder lists without holding them.
std::vector<BakedFolder::Listed> RecordedFiles(const std::filesystem::path& record);

/// Those of the record of the bake's `folder` (as "art"), read once for the run.
const std::vector<BakedFolder::Listed>& ShippedFiles(const std::string& folder);

/// `body`, which is a record without its end, with the end that the bake would write after it.
std::string Sealed(std::string body);

} // namespace fuzz
