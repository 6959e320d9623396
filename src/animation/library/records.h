#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/types.h"

namespace platform {
class SceneObject;
}

// The animation library as plain records: symbols made of layers, layers made of keyframe spans,
// spans holding placed objects and an optional motion tween. Times are animation frames (24 a
// second, a float); a span covers index <= t < index + duration. Positions are stage units with y
// growing downward; angles are degrees.

namespace animation {

class FLALoader;
class Layer;
struct InternalSymbol;

namespace Fla {

/// How a nested symbol's time runs inside its parent.
enum class Loop {
    SingleFrame = 0,  ///< always shows its first frame
    Loop = 1,         ///< runs on from its first frame, wrapping at its length
    PlayOne = 2,      ///< runs on without wrapping; drawing holds the last frame
};

}  // namespace Fla

/// One key of a tween channel: a value at a time in frames from the span's start.
struct Value {
    float value = 0;
    float time = 0;
};

/// The motion tween of a span, one channel a list of keys in ascending time. Skew is kept as
/// authored and never evaluated.
struct Tween {
    std::vector<Value> motionX, motionY, rotation, scaleX, scaleY, skewX, skewY, alpha;

    /// One channel at time t; `fallback` when it has no keys.
    static float Eval(const std::vector<Value>& keys, float t, float fallback);

    glm::vec3 EvalPosition(float t) const { return {Eval(motionX, t, 0), Eval(motionY, t, 0), 0}; }
    glm::vec3 EvalScale(float t) const { return {Eval(scaleX, t, 1), Eval(scaleY, t, 1), 1}; }
    float EvalRotation(float t) const { return Eval(rotation, t, 0); }
    float EvalAlpha(float t) const { return Eval(alpha, t, 1); }
    /// Any channel that moves, turns, scales or fades has a key.
    bool IsValid() const;
    bool IsAlphaValid() const { return !alpha.empty(); }
};

/// A sprite of an atlas, its outline copied once so that drawing reads plain arrays.
struct InternalSprite {
    explicit InternalSprite(std::shared_ptr<platform::Sprite> from);

    std::shared_ptr<platform::Sprite> sprite;
    std::vector<glm::vec2> vertices;
    std::vector<glm::vec2> uv;
    std::vector<uint16_t> triangles;
};

namespace TexturePacker {

/// One atlas page: its texture, the sprites cut from it (names unique) and the material that
/// draws it.
struct Atlas {
    std::shared_ptr<platform::Texture> atlas;
    std::vector<std::shared_ptr<platform::Sprite>> allSprites;
    std::shared_ptr<platform::Material> material;
};

}  // namespace TexturePacker

/// An entry of the bitmap table: a library bitmap name and the suffix of its sprite's name.
struct Bitmap {
    std::string key;
    std::string value;
};

/// An object placed on a span: a nested symbol, a bitmap or a text.
struct InternalInstance {
    glm::vec3 localPosition{0};
    glm::vec3 localScale{1};
    float localRotation = 0;   ///< degrees as authored; drawn as a turn of -localRotation about z
    std::string instancename;  ///< nested symbol's item name, text identifier or bitmap name
    std::string cacheBitmap;   ///< a bitmap's sprite name in the atlases
    std::string name;          ///< the author's instance name
    float firstFrame = 0;
    Fla::Loop loop = Fla::Loop::Loop;
    bool local = false;  ///< `symbol` is a private copy owned by this object

    // Texts.
    std::string font;  ///< non-empty for a text
    std::string text;
    int size = 0;
    std::string alignment = "left";
    float top = 0, left = 0, width = 0, height = 0;
    platform::Color color = platform::Color::White();

    // Run-time links and caches.
    std::shared_ptr<InternalSymbol> symbol;
    std::shared_ptr<InternalSprite> sprite;
    const TexturePacker::Atlas* atlas = nullptr;

    /// True unless the object is a text (it may be a nested symbol or a bitmap).
    bool IsSymbol() const { return font.empty(); }
    /// The text's key in the language table, made from `instancename` (kept once made).
    const std::string& LocKitKey() const;

    // The drawn text of a flattened symbol, kept until the table or the text changes.
    mutable std::string locKitKeyCache;
    mutable bool locKitKeyMade = false;
    mutable std::string drawnText;
    mutable std::string drawnFrom;
    mutable int drawnGeneration = -1;
};

/// A keyframe span.
struct InternalFrame {
    int index = 0;
    int duration = 0;
    std::string name;       ///< the label
    std::string soundName;  ///< the clip played when the playhead enters the span; empty for none
    std::vector<InternalInstance> objects;  ///< first = bottom of the span's stacking order
    std::shared_ptr<const Tween> tween;     ///< shared by private copies

    /// Adds the `Frame` of this span to `layer` and creates its objects.
    void Create(Layer& layer, FLALoader& loader, const std::string& path);
};

struct InternalLayer {
    std::string name;
    bool sound = false;  ///< drawn and sounds, but no length
    bool guide = false;  ///< never drawn, never sounds, no length
    bool visible = true;
    std::vector<InternalFrame> frames;
    float overrideTime = -1;  ///< -1: follows the symbol's time; otherwise pinned to this time
    float lengthCache = -1;

    float GetLength();
    /// Showing a guide layer makes it an ordinary layer.
    void SetVisible(bool show);
    /// The object of this layer in an expanded tree, with its spans.
    platform::SceneObject* Create(FLALoader& loader, const std::string& path);
};

struct InternalSymbol : std::enable_shared_from_this<InternalSymbol> {
    bool hasMotionTween = false;        ///< it or a nested symbol has a tween: redraw every frame
    std::string name;                   ///< the item name followed by ".xml"
    std::vector<InternalLayer> layers;  ///< first = topmost

    /// The greatest span end over the layers that are neither guide nor sound layers.
    float GetLength();
    /// The rule behind `hasMotionTween` (the stored flag is what the game reads).
    bool HasMotionTween(const FLALoader& loader) const;
    /// A private deep copy whose nested symbols start again from the library.
    std::shared_ptr<InternalSymbol> MakeLocalCopy(const FLALoader& loader) const;

    /// Builds the expanded object tree of the symbol's layers under `obj`.
    void Open(platform::SceneObject& obj, FLALoader& loader, const std::string& path);
    /// A new object for this symbol with a player, expanded or not.
    platform::SceneObject* Create(FLALoader& loader, bool open, const std::string& path);
};

}  // namespace animation
