/*
 * Works out tween values, layer and symbol lengths, and private copies for the animation records.
 * Symbols nest by name: an object's instancename plus ".xml" is looked up in the FLALoader, and
 * both the tween search and the copying recurse through that lookup. Layer lengths are cached on
 * first use, so the spans should be complete before a length is asked for.
 */
#include "animation/library/records.h"

#include <algorithm>

#include "animation/library/fla_loader.h"
#include "animation/text/text_format.h"

namespace animation {

float Tween::Eval(const std::vector<Value>& keys, float t, float fallback) {
    if (keys.empty()) {
        return fallback;
    }
    // Stays the answer for a lone key and for a time past the last key.
    float result = keys.back().value;
    for (size_t k = 0; k + 1 < keys.size(); ++k) {
        const Value& a = keys[k];
        const Value& b = keys[k + 1];
        if (a.time <= t && t <= b.time) {
            // With keys (time 0, value 10) and (time 4, value 30), t = 1 gives f = 0.25 and a
            // result of 15. Two keys at one time would divide by zero, so the later value is
            // taken.
            const float span = b.time - a.time;
            const float f = span > 0 ? std::clamp((t - a.time) / span, 0.0f, 1.0f) : 1.0f;
            result = a.value + (b.value - a.value) * f;
            break;
        }
    }
    return result;
}

bool Tween::IsValid() const {
    return !motionX.empty() || !motionY.empty() || !rotation.empty() || !scaleX.empty() || !scaleY.empty() ||
           !alpha.empty();
}

InternalSprite::InternalSprite(std::shared_ptr<platform::Sprite> from) : sprite(std::move(from)) {
    if (sprite) {
        vertices = sprite->vertices;
        uv = sprite->uv;
        triangles = sprite->triangles;
    }
}

const std::string& InternalInstance::LocKitKey() const {
    if (!locKitKeyMade) {
        locKitKeyCache = MakeLocKitKey(instancename);
        locKitKeyMade = true;
    }
    return locKitKeyCache;
}

float InternalLayer::GetLength() {
    // -1 marks a length not yet worked out. Spans changed after the first call do not count until
    // lengthCache is set back to -1.
    if (lengthCache != -1) {
        return lengthCache;
    }
    int length = 0;
    for (const InternalFrame& f : frames) {
        length = std::max(length, f.index + f.duration);
    }
    lengthCache = static_cast<float>(length);
    return lengthCache;
}

void InternalLayer::SetVisible(bool show) {
    if (show) {
        visible = true;
        // Guide layers are left out of InternalSymbol::GetLength, so showing one can lengthen its
        // symbol. Hiding it again does not bring the flag back.
        guide = false;
    } else {
        visible = false;
    }
}

float InternalSymbol::GetLength() {
    float length = 0;
    for (InternalLayer& l : layers) {
        if (!l.guide && !l.sound) {
            length = std::max(length, l.GetLength());
        }
    }
    return length;
}

namespace {

bool HasTween(const InternalSymbol& s, const FLALoader& loader, int depth) {
    if (depth > 64) {
        return false;  // a symbol that contains itself; the content build refuses these
    }
    for (const InternalLayer& l : s.layers) {
        for (const InternalFrame& f : l.frames) {
            if (f.tween && f.tween->IsValid()) {
                return true;
            }
            for (const InternalInstance& o : f.objects) {
                auto child = loader.FindSymbol(o.instancename + ".xml");
                if (child && HasTween(*child, loader, depth + 1)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool InternalSymbol::HasMotionTween(const FLALoader& loader) const {
    return HasTween(*this, loader, 0);
}

std::shared_ptr<InternalSymbol> InternalSymbol::MakeLocalCopy(const FLALoader& loader) const {
    auto copy = std::make_shared<InternalSymbol>();
    copy->name = name;
    copy->hasMotionTween = hasMotionTween;
    copy->layers.reserve(layers.size());
    for (const InternalLayer& l : layers) {
        InternalLayer& cl = copy->layers.emplace_back();
        cl.name = l.name;
        cl.sound = l.sound;
        cl.guide = l.guide;
        cl.visible = l.visible;
        cl.frames.reserve(l.frames.size());
        for (const InternalFrame& f : l.frames) {
            InternalFrame& cf = cl.frames.emplace_back();
            cf.index = f.index;
            cf.duration = f.duration;
            cf.name = f.name;
            cf.tween = f.tween;
            cf.soundName = f.soundName;
            cf.objects.reserve(f.objects.size());
            for (const InternalInstance& o : f.objects) {
                InternalInstance& co = cf.objects.emplace_back(o);
                // emplace_back has copied the source's flag and symbol pointer. The flag is set
                // again only when a fresh copy of the library's symbol replaces that pointer, so
                // changes made in the source's own nested copy are not carried over.
                co.local = false;
                if (o.IsSymbol()) {
                    if (auto library = loader.FindSymbol(o.instancename + ".xml")) {
                        co.local = true;
                        co.symbol = library->MakeLocalCopy(loader);
                    }
                }
            }
        }
    }
    return copy;
}

}  // namespace animation
