#pragma once

#include "engine/Engine.h"

/// The logical screen, in interface units.
namespace ScreenX {
inline int Width() {
    return Screen::Width();
}
inline int Height() {
    return Screen::Height();
}
} // namespace ScreenX

/// The pointer, whatever it is over.
namespace PressUtil {
inline bool GetPress() {
    return Input::IsHeld();
}
inline bool GetPressDown() {
    return Input::WentDown();
}
inline bool GetPressUp() {
    return Input::WentUp();
}
/// In interface units from the bottom left corner.
inline Vec2 PressPosition() {
    return Input::Position() - Screen::Bounds().min;
}
} // namespace PressUtil

/// Positions moved by so many interface units: Local... for a node's own position, Add... for a world position.
namespace VectorX {
inline Vec2 LocalOffset(Vec2 pos, int x, int y) {
    return pos + Vec2(x, y);
}
inline Vec2 LocalOffsetX(Vec2 pos, int x) {
    return LocalOffset(pos, x, 0);
}
inline Vec2 LocalOffsetY(Vec2 pos, int y) {
    return LocalOffset(pos, 0, y);
}
inline Vec2 AddOffset(Vec2 pos, int x, int y) {
    return pos + Screen::ToWorld({x, y});
}
inline Vec2 AddOffsetX(Vec2 pos, int x) {
    return AddOffset(pos, x, 0);
}
inline Vec2 AddOffsetY(Vec2 pos, int y) {
    return AddOffset(pos, 0, y);
}
} // namespace VectorX
