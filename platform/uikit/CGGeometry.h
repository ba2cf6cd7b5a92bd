#pragma once

// Rectangles in points, origin at the top left, y growing downwards.
struct CGRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const CGRect&) const = default;
};

inline constexpr CGRect CGRectZero{0, 0, 0, 0};

inline constexpr CGRect CGRectMake(float x, float y, float width, float height) {
    return {x, y, width, height};
}

// The rectangle moved by (dx, dy), its size kept.
inline constexpr CGRect CGRectOffset(CGRect rect, float dx, float dy) {
    return {rect.x + dx, rect.y + dy, rect.width, rect.height};
}
