/*
 * Gives animation tests a scene they can fill without content files. Short builder functions nest
 * into each other, instances into frames, frames into layers and layers into a symbol, which
 * AnimationScene registers with its loader and plays through a SymbolInstance. The fake fonts and
 * the recorders stand where the real services would be and keep what they were asked, so a test
 * runs some frames and then reads the records. Time moves only when Frames is called, which keeps
 * the results repeatable.
 */
#pragma once

// Small symbols built in code, a font with fixed glyphs, and recorders for the doors.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/doors/fade_host.h"
#include "animation/doors/frame_sounds.h"
#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "animation/tree/frame.h"
#include "platform/device/services.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"

namespace animation::test {

// ---- Symbols

inline InternalInstance Bmp(const std::string& sprite, glm::vec3 pos = glm::vec3(0),
                            glm::vec3 scale = glm::vec3(1)) {
    // The sprite name goes into both instancename and cacheBitmap; the latter is what sets a
    // bitmap apart from the nested symbols and texts built below.
    InternalInstance o;
    o.instancename = sprite;
    o.cacheBitmap = sprite;
    o.localPosition = pos;
    o.localScale = scale;
    return o;
}

inline InternalInstance Nested(const std::string& symbol, Fla::Loop loop = Fla::Loop::Loop, float first = 0,
                               const std::string& name = "") {
    InternalInstance o;
    o.instancename = symbol;
    o.loop = loop;
    o.firstFrame = first;
    o.name = name;
    return o;
}

inline InternalInstance Txt(const std::string& id, const std::string& text, int size = 60, float width = 1000,
                            const std::string& align = "left") {
    InternalInstance o;
    o.instancename = id;
    // Matches the default name of FakeFont, so a text built here and a default fake font agree;
    // changing one means changing the other.
    o.font = "Comfortaa";
    o.text = text;
    o.size = size;
    o.width = width;
    o.height = 100;
    o.alignment = align;
    return o;
}

// The lists and the tween are taken by value and moved in, so a caller can pass temporaries and
// braces directly.
inline InternalFrame F(int index, int duration, std::vector<InternalInstance> objects = {},
                       const std::string& label = "", const std::string& sound = "",
                       std::shared_ptr<const Tween> tween = nullptr) {
    InternalFrame f;
    f.index = index;
    f.duration = duration;
    f.objects = std::move(objects);
    f.name = label;
    f.soundName = sound;
    f.tween = std::move(tween);
    return f;
}

// One value per layer means the flags set in L exclude each other: a layer built here cannot be
// both a guide and hidden.
enum LayerKind { Plain, Sound, Guide, Hidden };

inline InternalLayer L(const std::string& name, std::vector<InternalFrame> frames, LayerKind kind = Plain) {
    InternalLayer l;
    l.name = name;
    l.frames = std::move(frames);
    l.sound = kind == Sound;
    l.guide = kind == Guide;
    l.visible = kind != Hidden;
    return l;
}

inline std::shared_ptr<InternalSymbol> Sym(const std::string& name, std::vector<InternalLayer> layers,
                                           bool tween = false) {
    auto s = std::make_shared<InternalSymbol>();
    // The suffix is added here, so Sym("cover") is named "cover.xml"; callers pass the bare name.
    s->name = name + ".xml";
    s->layers = std::move(layers);
    s->hasMotionTween = tween;
    return s;
}

// The side is twice half, so the default is a 2 by 2 square centred on the origin. Its two
// triangles share the diagonal from corner 0 to corner 2 and wind the same way.
inline std::shared_ptr<platform::Sprite> Square(const std::string& name, float half = 1) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    s->vertices = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    s->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    s->triangles = {0, 1, 2, 0, 2, 3};
    return s;
}

// Sprites keep the order of the names given, and a repeated name gives a second sprite. The
// material has a null texture, so this suits tests of geometry and lookup.
inline TexturePacker::Atlas MakeAtlas(const std::string& name, const std::vector<std::string>& sprites) {
    TexturePacker::Atlas a;
    a.material = std::make_shared<platform::Material>(name, platform::Shader::Sprite, nullptr);
    for (const auto& s : sprites) {
        a.allSprites.push_back(Square(s));
    }
    return a;
}

// ---- A font whose every glyph is 10 wide and 20 high (at size 60), with an advance of 12.

class FakeFont final : public platform::Font {
public:
    explicit FakeFont(std::string name = "Comfortaa", std::u32string missing = U"")
        : name_(std::move(name)),
          missing_(std::move(missing)),
          material_(std::make_shared<platform::Material>("font", platform::Shader::Text, nullptr)) {}

    const std::string& Name() const override { return name_; }
    // Every character counts as present except those listed in missing, so a test forces a
    // fallback by naming the characters the font should lack.
    bool HasCharacter(char32_t c) const override { return missing_.find(c) == std::u32string::npos; }
    void RequestCharacters(std::string_view text, int, platform::FontStyle) override {
        if (record) {
            // Appended with no separator, so successive calls run together: "ab" then "c" reads as
            // "abc".
            requested += text;
        }
    }
    bool GetCharacterInfo(char32_t c, platform::CharacterInfo& info, int, platform::FontStyle) override {
        if (record) {
            // Recorded before the presence check, so drawn also contains characters the font lacks
            // and the call refused.
            drawn.push_back(c);
        }
        if (!HasCharacter(c)) {
            return false;
        }
        // The size argument is ignored: a glyph has the same measures at 30 as at 60, and any
        // scaling is left to the caller. For a missing character, info is left untouched.
        info = platform::CharacterInfo{0, 0, 10, 20, 12};
        return true;
    }
    float Ascent() const override { return 16; }
    float LineHeight() const override { return 24; }
    int FontSize() const override { return 60; }
    const std::shared_ptr<platform::Material>& GetMaterial() const override { return material_; }

    // Turn off to leave out the requests of a set-up phase; the measures returned do not change.
    bool record = true;
    std::string requested;
    std::u32string drawn;

private:
    std::string name_;
    std::u32string missing_;
    std::shared_ptr<platform::Material> material_;
};

class FakeOsFonts final : public OsFontSource {
public:
    std::vector<std::string> names = {"Arial", "Helvetica Bold", "PingFang HK", "Helvetica Bold Italic"};
    std::vector<std::string> asked;
    std::shared_ptr<platform::Font> font = std::make_shared<FakeFont>("System");

    std::vector<std::string> InstalledFontNames() override { return names; }
    std::shared_ptr<platform::Font> CreateFont(const std::vector<std::string>& list, int) override {
        // Holds only the latest list, since each call overwrites it. The same font comes back
        // whatever names are asked for, so tests check the choice through asked.
        asked = list;
        return font;
    }
};

// ---- Recorders for the doors

class RecordingSounds final : public FrameSounds {
    KEL_COMPONENT(RecordingSounds)
public:
    std::vector<std::string> played;  ///< one entry a call: the sound names offered, joined by '|'
    // Filled only by the overload that takes InternalFrame pointers. Its indices line up with
    // played only while the other two calls are not used.
    std::vector<bool> looped;

    void Awake() override { Publish(this); }
    void PlaySoundRandom(platform::SceneObject&, const std::vector<const InternalFrame*>& frames, FLALoader*,
                         bool loop) override {
        std::string names;
        for (const auto* f : frames) {
            // The separator depends on the text so far, not on the position: "a" and "b" give
            // "a|b", but an empty first name followed by "b" gives just "b".
            names += (names.empty() ? "" : "|") + f->soundName;
        }
        played.push_back(names);
        looped.push_back(loop);
    }
    void PlaySoundRandom(platform::SceneObject&, const std::vector<Frame*>& frames, FLALoader*,
                         bool) override {
        Record("random:", frames);
    }
    void PlaySounds(platform::SceneObject&, const std::vector<Frame*>& frames, FLALoader*, bool) override {
        Record("all:", frames);
    }

private:
    // Ends each name with a semicolon after the prefix, so frames "a" and "b" give "random:a;b;"
    // and an empty list leaves the bare prefix. The prefix shows which of the two calls was made.
    void Record(std::string names, const std::vector<Frame*>& frames) {
        for (const auto* f : frames) {
            names += f->soundName + ";";
        }
        played.push_back(names);
    }
};

class FinishCounter final : public Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(FinishCounter)
public:
    int finished = 0;
    std::function<void()> onFinish;
    void AnimationFinished() override {
        // Counted before the callback runs, so onFinish already sees the new total. An unset
        // callback is skipped.
        ++finished;
        if (onFinish) {
            onFinish();
        }
    }
};

/// A scene with a loader at its root, sound recorder on, running at 24 frames a second unless told.
class AnimationScene {
public:
    AnimationScene() : scene(services, 7) {
        root = platform::SceneObject::Create("root");
        loader = &root->Add<FLALoader>();
        // Sits beside root rather than under it, so deactivating root leaves the recorder on.
        sounds = &platform::SceneObject::Create("sounds")->Add<RecordingSounds>();
    }

    /// Adds a symbol to the library and returns it.
    std::shared_ptr<InternalSymbol> Add(std::shared_ptr<InternalSymbol> s) {
        loader->loadedSymbols.push_back(s);
        return s;
    }

    // Sets the symbol and the loader but does not open the player; run a frame before looking at
    // what it shows. A null parent means root.
    Fla::SymbolInstance& Player(const std::shared_ptr<InternalSymbol>& s, const std::string& name = "player",
                                platform::SceneObject* parent = nullptr) {
        platform::SceneObject* go = platform::SceneObject::Create(name, parent ? parent : root);
        auto& p = go->Add<Fla::SymbolInstance>();
        p.symbol = s;
        p.loader = loader;
        return p;
    }

    void Frames(int n, float dt = 1.0f / 24) {
        for (int i = 0; i < n; ++i) {
            scene.RunFrame(dt);
        }
    }

    // Must stay above scene: members are built in order of declaration and destroyed in reverse,
    // so the services exist for as long as the scene that was given them.
    platform::Services services;
    platform::Scene scene;
    platform::SceneObject* root;
    FLALoader* loader;
    RecordingSounds* sounds;
};

}  // namespace animation::test
