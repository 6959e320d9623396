#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/texture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace host {

/// The house adverts' words, set in the game's round bold face (or the system's sans-serif when
/// it is missing), with the CJK face for the letters it lacks, as white pictures the overlay
/// tints. Each text is drawn once at a size and kept.
class HouseLettering {
public:
    HouseLettering();
    ~HouseLettering();
    HouseLettering(const HouseLettering&) = delete;
    HouseLettering& operator=(const HouseLettering&) = delete;

    /// The text at `pixels` pixels an em: white, premultiplied, a few pixels of margin; none when
    /// no face could be opened.
    platform::Texture* Text(const std::string& text, int pixels);

private:
    static constexpr size_t kKept = 64;

    FT_LibraryRec_* library_ = nullptr;
    /// The face that draws a letter: the round face, or the fallback when only that one has it.
    FT_FaceRec_* FaceFor(char32_t letter) const;

    FT_FaceRec_* face_ = nullptr;
    FT_FaceRec_* fallback_ = nullptr;
    /// Orders by text, then size; a lookup takes a view of the text, so it copies nothing.
    struct KeyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const std::string_view x(a.first), y(b.first);
            return x != y ? x < y : a.second < b.second;
        }
    };
    std::map<std::pair<std::string, int>, std::unique_ptr<platform::Texture>, KeyOrder> kept_;
};

}  // namespace host
