#pragma once

// Shared with the bake, which writes the record that the game proves its baked files by.

#include <xxhash.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

/// In each folder of the bake: every file that the bake made there, with its size and digest.
inline constexpr std::string_view kBakeRecordName = "record.tsv";

/// 128 bits as 32 hexadecimal digits. Not made to stand up to a forger, only to damage: at well over ten gigabytes a
/// second it costs little beside reading the file.
inline std::string BakedDigest(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    char hex[33];
    std::snprintf(hex, sizeof hex, "%016" PRIx64 "%016" PRIx64, hash.high64, hash.low64);
    return hex;
}

} // namespace engine
