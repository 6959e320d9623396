/*
 * Turns fontconfig's patterns into SystemFace records and picks one by name. Listing and the
 * default lookup both go through FaceOf, which drops patterns without a file and fonts that do not
 * scale. The two searches work on a list the caller already has, so they ask fontconfig nothing.
 * When only a family is known, the lowest Irregularity wins.
 */
#include "platform/font/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace platform {
namespace {

// Folds only A to Z, so bytes of UTF-8 letters beyond ASCII must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool AnyNamed(const std::vector<std::string>& names, std::string_view name) {
    for (const auto& n : names) {
        if (SameName(n, name)) {
            return true;
        }
    }
    return false;
}

// A property may hold several values, such as a family name in several languages; the index runs
// until there are no more. The text is copied because the pointers belong to the pattern.
std::vector<std::string> Strings(FcPattern* p, const char* object) {
    std::vector<std::string> out;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(p, object, i, &value) == FcResultMatch; ++i) {
        out.emplace_back(reinterpret_cast<const char*>(value));
    }
    return out;
}

std::optional<SystemFace> FaceOf(FcPattern* p) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FcBool scalable = FcTrue;
    if (FcPatternGetBool(p, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) {
        return std::nullopt;
    }
    SystemFace face;
    face.file = reinterpret_cast<const char*>(file);
    // A failed read leaves the field alone, so the defaults of index 0, weight 80 and slant 0
    // stand.
    FcPatternGetInteger(p, FC_INDEX, 0, &face.index);
    FcPatternGetInteger(p, FC_WEIGHT, 0, &face.weight);
    FcPatternGetInteger(p, FC_SLANT, 0, &face.slant);
    face.families = Strings(p, FC_FAMILY);
    face.styles = Strings(p, FC_STYLE);
    face.fullNames = Strings(p, FC_FULLNAME);
    return face;
}

// Upright regular weight first, so that a family name means its everyday face.
int Irregularity(const SystemFace& f) {
    // Slant counts fourfold so that upright outweighs weight: an upright bold scores 200 - 80 =
    // 120, an italic of regular weight 100 * 4 = 400.
    return std::abs(f.weight - FC_WEIGHT_REGULAR) + f.slant * 4;
}

std::optional<SystemFace> MostRegular(const std::vector<SystemFace>& faces, std::string_view family) {
    const SystemFace* best = nullptr;
    for (const auto& f : faces) {
        if (AnyNamed(f.families, family) && (best == nullptr || Irregularity(f) < Irregularity(*best))) {
            best = &f;
        }
    }
    return best ? std::optional<SystemFace>(*best) : std::nullopt;
}

}  // namespace

std::vector<SystemFace> ListSystemFaces() {
    std::vector<SystemFace> out;
    if (!FcInit()) {
        return out;
    }
    FcPattern* pattern = FcPatternCreate();
    // FcFontList fills in just the properties named here, so whatever FaceOf reads must be in this
    // list.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_FULLNAME, FC_WEIGHT,
                                            FC_SLANT, FC_SCALABLE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set != nullptr) {
        for (int i = 0; i < set->nfont; ++i) {
            if (auto face = FaceOf(set->fonts[i])) {
                out.push_back(std::move(*face));
            }
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return out;
}

std::optional<SystemFace> FindSystemFace(const std::vector<SystemFace>& faces, std::string_view name) {
    // Full names are tried across the whole list before the name is taken for a family.
    for (const auto& f : faces) {
        if (AnyNamed(f.fullNames, name)) {
            return f;
        }
    }
    return MostRegular(faces, name);
}

std::optional<SystemFace> FindSystemFace(const std::vector<SystemFace>& faces, std::string_view family,
                                         std::string_view style) {
    if (style.empty()) {
        return MostRegular(faces, family);
    }
    for (const auto& f : faces) {
        if (AnyNamed(f.families, family) && AnyNamed(f.styles, style)) {
            return f;
        }
    }
    return std::nullopt;
}

std::optional<SystemFace> DefaultSystemFace() {
    if (!FcInit()) {
        return std::nullopt;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    // FcFontMatch expects both substitutions first: the configuration's rules, which may add real
    // families for sans-serif, then defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::optional<SystemFace> face;
    if (match != nullptr) {
        face = FaceOf(match);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
}

}  // namespace platform

// fontconfig loses a few bytes of its own while it reads its configuration, once a process. Leak
// checks in sanitizer builds look at our code, so that loss is set aside for every program that
// finds fonts.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    // Being weak, this gives way to a program's own definition of the same function.
    return "leak:libfontconfig.so\n";
}
