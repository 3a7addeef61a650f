#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

/// ASCII letters only: for names and keys, not for what the player reads.
std::string ToLower(std::string text);

/// The whole text must be the number, apart from white space round it and a leading '+'. No locale plays a role.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any case, with white space round it; nothing else, not even 1 or 0.
std::optional<bool> ParseBool(std::string_view text);

} // namespace engine
