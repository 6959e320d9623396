#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace platform {

/// A colour with straight (not premultiplied) components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From "#rrggbb" or "#rrggbbaa"; white when malformed.
    static Color FromHex(const char* hex);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned box in world or local units.
struct Bounds {
    glm::vec3 min{0}, max{0};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    /// Inside with the minimum inclusive and the maximum exclusive, in x and y only.
    bool Contains2D(const glm::vec2& p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    void Encapsulate(const Bounds& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Intersects2D(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    /// The box around this box transformed by m.
    Bounds Transformed(const glm::mat4& m) const;
};

}  // namespace platform
