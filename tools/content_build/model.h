#pragma once

#include <array>
#include <string>
#include <vector>

#include "fault.h"

namespace content {

/// One key of a tween channel: frames from the start of the span, and the value there.
struct Key {
    float time = 0;
    float value = 0;
};

/// A span's motion tween, already sampled into linear keys.
struct Tween {
    std::vector<Key> motionX, motionY, rotation, scaleX, scaleY, alpha;

    bool IsValid() const {
        return !motionX.empty() || !motionY.empty() || !rotation.empty() || !scaleX.empty() ||
               !scaleY.empty() || !alpha.empty();
    }
};

enum class PlacedKind { Symbol, Bitmap, Text };

/// How a nested symbol's time runs; the numbers are what the library stores.
enum class Loop { Single = 0, Loop = 1, Once = 2 };

/// One object placed on a span: a nested symbol, a picture or a text.
struct Placed {
    PlacedKind kind = PlacedKind::Symbol;
    Where where;       // the line that placed it
    std::string ref;   // symbol name, picture name, or the text's identifier
    std::string name;  // the author's instance name
    std::array<float, 3> pos{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
    float rot = 0;
    float first = 0;
    Loop loop = Loop::Loop;
    // Texts only.
    std::string font;
    std::string say;
    int size = 0;
    std::array<float, 4> box{0, 0, 0, 0};  // left top width height
    std::string align;
    std::array<float, 4> color{0, 0, 0, 1};
};

/// One keyframe span.
struct Span {
    Where where;
    int index = 0;
    int duration = 1;
    std::string label;
    std::string sound;  // clip name, without extension
    Where soundWhere;
    std::vector<Placed> objects;  // first = bottom
    bool hasTween = false;
    Tween tween;
};

struct Layer {
    std::string name;
    bool sound = false;
    bool guide = false;
    bool visible = true;
    std::vector<Span> spans;
};

/// One library symbol as the build writes it.
struct Symbol {
    std::string name;  // without ".xml"
    Where where;
    std::vector<Layer> layers;  // first = topmost
    bool hasMotionTween = false;
};

}  // namespace content
