#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The game's ways of writing numbers, times and lists.
namespace Core {

/// Notes for a developer with a debugger; they are written nowhere.
inline void Log(std::string_view, const auto&...) {}
inline void LogWarning(std::string_view, const auto&...) {}
inline void LogError(std::string_view, const auto&...) {}

/// 1500 is "1.5K", or "1K" without the decimal.
std::string ConvertIntToAbbreviatedString(int number, bool showDecimal);
/// The numbers that float over fighters: "999", "1.5K", "20K", "2.5M".
std::string AbbreviateDamage(int number);
/// An amount of currency: "12,500".
std::string GroupThousands(int number);
/// "00:59", "1:00:00", and beyond two days "2:05:03:07".
std::string TimerFromSeconds(int seconds);
/// Written with "|" for the letter I.
std::string ToRoman(int number);
std::string ChangeFirstLetterToUppercase(std::string input);

/// "3,1,4".
std::string ConvertIntArrayToString(const std::vector<int>& values);
/// Throws std::invalid_argument for a part that is not an integer.
std::vector<int> GetIntArrayFromString(std::string_view data);

} // namespace Core
