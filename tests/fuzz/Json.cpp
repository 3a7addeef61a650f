// The one reader of JSON texts from outside the game, in both of its forms: the input as a text, read as every caller
// reads it, and what it gives copied, compared and written, which the library does by recursion. A text that cannot be
// read gives nothing and says why; any exception that escapes, and any crash, is a fault of the reader. What it gives
// must be written as a text that reads back as the same value, since that is how the save stores what it read.
#include "engine/core/JsonReader.h"
#include "support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

template <class Json>
void Read(std::string_view text) {
    std::string problem;
    const std::optional<Json> read = engine::ReadJson<Json>(text, &problem);
    if (!read) {
        if (problem.empty()) std::abort();
        return;
    }
    const Json copy = *read;
    const std::string written = copy.dump(-1, ' ', false, Json::error_handler_t::strict);
    if (written.size() > engine::kMostJsonBytes) return;
    const std::optional<Json> again = engine::ReadJson<Json>(written, &problem);
    if (again && *again == *read) return;
    std::fprintf(stderr, "The value written as\n%s\nreads back %s.\n", written.c_str(),
                 again ? "as another" : ("as nothing: " + problem).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Bytes(data, size);
    Read<nlohmann::json>(text);
    Read<nlohmann::ordered_json>(text);
    return 0;
}
