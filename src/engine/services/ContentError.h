#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file of the content that cannot be read. The message names the file and the line, and the cell or key.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// While one lives, the readers of tables throw a ContentError for a file or row that they would otherwise report in
/// the log and pass over. The start-up reads the whole content so before it opens the save.
class StrictContent {
public:
    StrictContent() { ++holders; }
    StrictContent(const StrictContent&) = delete;
    ~StrictContent() { --holders; }

    static bool IsOn() { return holders > 0; }

private:
    static inline int holders = 0;
};

/// The line, from 1, of each member of the outermost array or object of a sound JSON text, in order.
std::vector<int> JsonMemberLines(std::string_view json);

/// The line, from 1, where each value of a sound JSON text begins, by its JSON pointer: "" for the whole, "/0/reward/1"
/// for the second reward of the first entry, "/0/reward/1/num" for its amount. Keys are taken as written.
std::map<std::string, int> JsonValueLines(std::string_view json);

/// A value as a sentence quotes it: a long one is cut after some 40 bytes, at a character's start, and ends in "...".
std::string Abridged(std::string_view value);

} // namespace engine
