/*
 * Holds a colour as four floats, with builders from bytes and packed hex numbers, and
 * componentwise arithmetic that can run at compile time. The builders divide by 255, so bytes 0 to
 * 255 become 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A tint. Channels are not clamped: above 1 they brighten. Arithmetic takes in all four, alpha too.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, since the struct is incomplete until its closing brace; the definitions
    // below make them constexpr.
    static const Color White, Black, Grey, Red, Green, Yellow, Clear;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Bits above the low 24 are masked off and alpha is 1: 0xff8000 gives bytes 255, 128 and 0.
    static constexpr Color Rgb(std::uint32_t rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }
    /// Six or eight hex digits, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha as well: White * 0.5f is half transparent, not just Grey.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator/(Color x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace engine
