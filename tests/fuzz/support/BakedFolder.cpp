/*
 * Writes and reads tab-separated records: Write lists a file's size and digest after the other
 * lines and has Sealed close the text. RecordedFiles parses such a record back, and ShippedFiles
 * caches the result for use as a later Write's others.
 */
#include "support/BakedFolder.h"

#include "engine/core/BakedDigest.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace fuzz {

void BakedFolder::Write(const std::filesystem::path& folder, const std::string& file, std::string_view bytes,
                        const std::vector<Listed>& others) {
    scratch.Write(folder / file, bytes);
    std::string record;
    for (const Listed& other : others)
        if (other.name != file) record += fmt::format("{}\t{}\t{}\n", other.name, other.size, other.digest);
    record += fmt::format("{}\t{}\t{}\n", file, bytes.size(), engine::BakedDigest(bytes));
    scratch.Write(folder / engine::kBakeRecordName, Sealed(std::move(record)));
}

std::vector<BakedFolder::Listed> RecordedFiles(const std::filesystem::path& record) {
    std::ifstream file(record);
    std::vector<BakedFolder::Listed> listed;
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> fields = engine::Split(line, '\t');
        // The end line has three fields too, so only its name tells it apart.
        if (fields.size() == 3 && fields[0] != "end") listed.push_back({fields[0], fields[1], fields[2]});
    }
    // A record that cannot be opened also ends here, having given no lines.
    if (listed.empty()) throw std::runtime_error(record.string() + " lists no file");
    return listed;
}

const std::vector<BakedFolder::Listed>& ShippedFiles(const std::string& folder) {
    static std::map<std::string, std::vector<BakedFolder::Listed>> read;
    if (!read.contains(folder)) read[folder] = RecordedFiles(BakedDir() / folder / engine::kBakeRecordName);
    return read[folder];
}

std::string Sealed(std::string body) {
    if (!body.empty() && !body.ends_with('\n')) body += '\n';
    // Counted before the end line is added: "a" becomes "a\n" and gives 1, an empty body 0.
    const auto lines = std::ranges::count(body, '\n');
    return body + fmt::format("end\t{}\t{}\n", lines, engine::BakedDigest(body));
}

} // namespace fuzz
