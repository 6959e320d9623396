/*
 * Plays the part of four advert networks with adverts drawn by the host itself, and nothing is
 * fetched: a load is a wait of kLoadSeconds. The network classes keep what is loaded and which
 * callbacks to tell, while HouseAdverts owns the one overlay, the clock and the queue of delayed
 * events they share. A show call fills the overlay, Draw paints it, and Tap or the clip's running
 * out ends it through End. Answers go through After and are delivered by Update, so without
 * regular Update calls no load completes and no callback is heard. Drawing gathers shapes and
 * words in Painter between Begin and Flush.
 */
#include "host/desktop/house_adverts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace host {

namespace {

constexpr float kPi = 3.14159265f;
/// Drawing happens in a design space 720 units wide, y growing downward, like the game's stage.
constexpr float kDesignWidth = 720;
constexpr float kCardWidth = 600, kCardHeight = 760;
constexpr float kSkipWidth = 300, kSkipHeight = 84;

struct Rgba {
    uint8_t r, g, b, a;
};
constexpr Rgba kInk{0x23, 0x1a, 0x4d, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBadge{0xff, 0xc2, 0x33, 255};

// Blends from a (t = 0) to b (t = 1), alpha included; t has to stay within 0 to 1 for the result
// to fit a byte. The added 0.5 rounds to nearest: 0 to 255 at t = 0.5 gives 128.
Rgba Mix(Rgba a, Rgba b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
// Scales the alpha the colour already has rather than replacing it, so calls can be stacked; the
// fraction is cut off.
Rgba Alpha(Rgba c, float a) {
    c.a = static_cast<uint8_t>(c.a * a);
    return c;
}

/// The words on every house advert, and on its banner.
const std::string kTagKey = "ad_house_tag";
const std::string kBannerKey = "ad_house_banner";

}  // namespace

/// Collects coloured triangles in design units and hands them to the renderer in pixels. It is
/// kept from frame to frame, so that its lists keep their room and a steady frame allocates nothing.
class HouseAdverts::Painter {
public:
    explicit Painter(HouseLettering& lettering) : lettering_(lettering) {}

    /// Starts a frame's drawing over `picture`.
    void Begin(const PixelRect& picture) {
        // Pixels per design unit: a picture 1080 wide gives 1.5, and if it is 1920 high the design
        // space is 1280 units high.
        scale_ = picture.width / kDesignWidth;
        height_ = float(picture.height);
        v_.clear();
        i_.clear();
        // Only the count goes back to zero; the slots in words_ stay, with the room their strings
        // have.
        wordCount_ = 0;
    }
    /// The design space's height for this picture.
    float Height() const { return height_ / scale_; }

    /// A rounded rectangle whose colour runs from `top` to `bottom`.
    void Box(float x, float y, float w, float h, float r, Rgba top, Rgba bottom) {
        // The radius is held to half the shorter side so that corners cannot overlap; passing h /
        // 2 for a wide box gives a pill.
        r = std::min({r, w / 2, h / 2});
        // The box is a fan of triangles around its centre. Each rim point takes its colour from
        // its height in the box, (py - y) / h, so h must not be zero.
        const uint32_t centre = Vertex(x + w / 2, y + h / 2, Mix(top, bottom, 0.5f));
        constexpr int kSteps = 8;
        const float cx[4] = {x + w - r, x + r, x + r, x + w - r};
        const float cy[4] = {y + r, y + r, y + h - r, y + h - r};
        uint32_t first = 0, previous = 0;
        // Corners run top right, top left, bottom left, bottom right, each sweeping 90 degrees in
        // nine points. Sine is subtracted because y grows downward. With r = 0 the nine points of
        // a corner fall together and the box is square.
        for (int corner = 0; corner < 4; ++corner) {
            for (int s = 0; s <= kSteps; ++s) {
                const float a = (corner * 90 + s * 90.0f / kSteps) * kPi / 180;
                const float px = cx[corner] + std::cos(a) * r, py = cy[corner] - std::sin(a) * r;
                const uint32_t at = Vertex(px, py, Mix(top, bottom, (py - y) / h));
                if (corner == 0 && s == 0) {
                    first = at;
                } else {
                    Triangle(centre, previous, at);
                }
                previous = at;
            }
        }
        // Joins the last rim point to the first; without it a wedge on the right side would stay
        // open.
        Triangle(centre, previous, first);
    }
    void Circle(float x, float y, float r, Rgba inner, Rgba outer) {
        // A fan again, with the colour running from the centre to the rim. The loop stops one step
        // short of the full turn, since that point would be `first` again.
        const uint32_t centre = Vertex(x, y, inner);
        constexpr int kSteps = 40;
        uint32_t previous = Vertex(x + r, y, outer);
        const uint32_t first = previous;
        for (int s = 1; s < kSteps; ++s) {
            const float a = s * 2 * kPi / kSteps;
            const uint32_t at = Vertex(x + std::cos(a) * r, y + std::sin(a) * r, outer);
            Triangle(centre, previous, at);
            previous = at;
        }
        Triangle(centre, previous, first);
    }
    /// A ring from `from` degrees (0 points right, 90 down) clockwise over `share` of the turn.
    void Arc(float x, float y, float r, float width, float share, Rgba c, float from = -90) {
        constexpr int kSteps = 48;
        // The number of pieces follows the share: 0.36 of a turn gets 17. At least one keeps the
        // division below valid, and with a share of 0 that piece has no area.
        const int steps = std::max(1, int(kSteps * share));
        for (int s = 0; s < steps; ++s) {
            const float a0 = (from + 360 * share * s / steps) * kPi / 180;
            const float a1 = (from + 360 * share * (s + 1) / steps) * kPi / 180;
            // Each piece is a four-sided patch, two points on the outer radius and two `width`
            // further in, cut into two triangles.
            const uint32_t o0 = Vertex(x + std::cos(a0) * r, y + std::sin(a0) * r, c);
            const uint32_t o1 = Vertex(x + std::cos(a1) * r, y + std::sin(a1) * r, c);
            const uint32_t n0 = Vertex(x + std::cos(a0) * (r - width), y + std::sin(a0) * (r - width), c);
            const uint32_t n1 = Vertex(x + std::cos(a1) * (r - width), y + std::sin(a1) * (r - width), c);
            Triangle(o0, o1, n1);
            Triangle(o0, n1, n0);
        }
    }
    /// Words centred on (x, y), `size` units an em, no wider than `width`, with a soft shadow.
    void Text(const std::string& text, float x, float y, float size, Rgba c, bool shadow = true,
              float width = kDesignWidth - 80) {
        // The shadow is placed first because words are drawn in the order they are placed. Its
        // alpha follows the word's own, so a fading word takes its shadow along.
        if (shadow) {
            Place(text, x, y + size * 0.08f, size, width, Alpha(kInk, 0.45f * c.a / 255.0f));
        }
        Place(text, x, y, size, width, c);
    }
    /// How wide words are drawn at `size` units an em, in design units.
    float Width(const std::string& text, float size) {
        // Uses the same rounding to whole pixels as Flush, so the size measured is the size drawn,
        // before any shrinking to fit. Gives 0 when there is no texture for the words.
        platform::Texture* t = lettering_.Text(text, std::max(1, int(size * scale_ + 0.5f)));
        return t != nullptr ? t->Width() / scale_ : 0;
    }
    /// The tag that marks every house advert as an advert, as wide as its word; returns its width.
    float AdTag(const std::string& word, float x, float y, float size) {
        // At size 26 the tag is 39 high and as wide as its word plus 31.2, but at least 59.8, so a
        // very short word still gets a proper pill.
        const float h = size * 1.5f, w = std::max(size * 2.3f, Width(word, size * 1.3f) + h * 0.8f);
        Box(x, y + size * 0.12f, w, h, h / 2, Alpha(kInk, 0.3f), Alpha(kInk, 0.3f));
        Box(x, y, w, h, h / 2, Mix(kBadge, kWhite, 0.3f), kBadge);
        Text(word, x + w / 2, y + h / 2, size * 1.3f, kInk, false);
        return w;
    }
    /// A soap as the game draws them: rounded, lit from the top left, two eyes and a smile.
    void Soap(float x, float y, float w, Rgba face, Rgba side) {
        // (x, y) is the centre of the face. The layers go from back to front: ground shadow, side,
        // face, eyes, smile, gloss. The side is the face's shape moved down by 12% of its height,
        // so a rim of it shows below.
        const float h = w * 0.72f;
        Box(x - w / 2 + 6, y + h * 0.55f, w - 12, h * 0.25f, h * 0.12f, Alpha(kInk, 0.18f),
            Alpha(kInk, 0.0f));
        Box(x - w / 2, y - h / 2 + h * 0.12f, w, h, h * 0.4f, side, side);
        Box(x - w / 2, y - h / 2, w, h, h * 0.4f, Mix(face, kWhite, 0.35f), face);
        const float e = w * 0.1f;
        for (float dx : {-w * 0.16f, w * 0.16f}) {
            Circle(x + dx, y - h * 0.06f, e, kWhite, kWhite);
            // The pupil sits a little right of and below the white's centre, and is drawn after it
            // to stay visible.
            Circle(x + dx + e * 0.2f, y - h * 0.02f, e * 0.55f, kInk, kInk);
        }
        // Starts at 25 degrees and sweeps 129.6, ending near 155: an arc centred on straight down,
        // which makes the smile.
        Arc(x, y + h * 0.08f, w * 0.1f, w * 0.035f, 0.36f, kInk, 25);
        Box(x - w * 0.36f, y - h * 0.34f, w * 0.22f, h * 0.08f, h * 0.04f, Alpha(kWhite, 0.8f),
            Alpha(kWhite, 0.8f));
    }
    void Bubble(float x, float y, float r) {
        Circle(x, y, r, Alpha(kWhite, 0.05f), Alpha(kWhite, 0.55f));
        Circle(x - r * 0.35f, y - r * 0.35f, r * 0.22f, Alpha(kWhite, 0.9f), Alpha(kWhite, 0.6f));
    }

    /// Draws the shapes, then the words over them.
    void Flush(GlRenderer& renderer, const PixelRect& picture) {
        // All shapes go out in one call, which is why every word ends up above every shape,
        // whatever the order they were added in.
        if (!v_.empty()) {
            renderer.DrawPixels(v_, i_, picture);
        }
        for (size_t n = 0; n < wordCount_; ++n) {
            const Words& w = words_[n];
            // Each word has a texture of its own and so needs its own draw call. The vertex and
            // index lists are reused for it, the shapes having been drawn already.
            platform::Texture* t = lettering_.Text(w.text, std::max(1, int(w.size * scale_ + 0.5f)));
            if (t == nullptr) {
                continue;
            }
            v_.clear();
            i_.clear();
            // Wider than allowed: the words shrink to fit, as the game's texts do.
            const float fit = std::min(1.0f, w.width * scale_ / float(t->Width()));
            // Both sides shrink by the same factor, keeping the letters' proportions: with 960
            // pixels allowed and a texture 1200 wide, fit is 0.8. Words that are narrower stay at
            // 1 and are never enlarged.
            const float pw = t->Width() * fit, ph = t->Height() * fit;
            const float cx = w.x * scale_, cy = height_ - w.y * scale_;
            // Capitals sit a little above the middle of the line's box.
            const float top = cy + ph / 2 - ph * 0.06f;
            // The corners go round from the top left. The texture's v is 0 at the top edge of the
            // words and 1 at the bottom, while pixel y grows upward.
            const uint32_t a = Raw(cx - pw / 2, top, 0, 0, w.colour);
            const uint32_t b = Raw(cx + pw / 2, top, 1, 0, w.colour);
            const uint32_t d = Raw(cx + pw / 2, top - ph, 1, 1, w.colour);
            const uint32_t e = Raw(cx - pw / 2, top - ph, 0, 1, w.colour);
            Triangle(a, b, d);
            Triangle(a, d, e);
            renderer.DrawPixels(v_, i_, picture, t);
        }
    }

private:
    /// Words to draw after the shapes, in a slot kept from earlier frames where there is one.
    void Place(const std::string& text, float x, float y, float size, float width, Rgba colour) {
        // A new slot is added only when this frame has more words than any before it; otherwise an
        // old one is overwritten, and assign can reuse its string's room.
        if (wordCount_ == words_.size()) {
            words_.emplace_back();
        }
        Words& w = words_[wordCount_++];
        w.text.assign(text);
        w.x = x;
        w.y = y;
        w.size = size;
        w.width = width;
        w.colour = colour;
    }
    // Turns design units into pixels and flips y, as the renderer's y grows upward: at scale 1.5
    // in a picture 1920 high, (360, 100) becomes (540, 1770). Returns the index for use in
    // Triangle.
    uint32_t Vertex(float x, float y, Rgba c) {
        v_.push_back({x * scale_, height_ - y * scale_, 0, 0, c.r, c.g, c.b, c.a});
        return static_cast<uint32_t>(v_.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        i_.push_back(a);
        i_.push_back(b);
        i_.push_back(c);
    }
    // For textured corners that are already in pixels, so neither scale nor flip is applied.
    uint32_t Raw(float px, float py, float u, float v, Rgba c) {
        v_.push_back({px, py, u, v, c.r, c.g, c.b, c.a});
        return static_cast<uint32_t>(v_.size() - 1);
    }

    // Position, size and width limit are in design units; Flush turns them into pixels.
    struct Words {
        std::string text;
        float x, y, size, width;
        Rgba colour;
    };

    std::vector<DrawVertex> v_;
    std::vector<uint32_t> i_;
    HouseLettering& lettering_;
    float scale_ = 1, height_ = 0;
    std::vector<Words> words_;
    // Slots of words_ in use this frame; those beyond it hold leftovers from earlier frames and
    // must not be drawn.
    size_t wordCount_ = 0;
};

namespace {

/// What the house adverts advertise: the game's own corners. Words are keys of the language table.
struct Artwork {
    const char* title;
    const char* line1;
    const char* line2;
    Rgba sky, sea;
};
// Shown in turn by ShowCard and ShowClip. The second entry also lends its sky colour to the
// banner, so changing the order changes the banner.
constexpr Artwork kArtworks[] = {
    {"ad_house_editor_title",
     "ad_house_editor_line1",
     "ad_house_editor_line2",
     {0x7f, 0xd6, 0xf5, 255},
     {0x3d, 0x8b, 0xff, 255}},
    {"ad_house_online_title",
     "ad_house_online_line1",
     "ad_house_online_line2",
     {0xf2, 0x9b, 0xe0, 255},
     {0x8d, 0x6b, 0xff, 255}},
    {"ad_house_secrets_title",
     "ad_house_secrets_line1",
     "ad_house_secrets_line2",
     {0xff, 0xb8, 0x4a, 255},
     {0xff, 0x8f, 0x4a, 255}},
};
constexpr int kArtworkCount = sizeof kArtworks / sizeof kArtworks[0];

// Faces and sides are paired by index, and Draw picks with % 5, so both lists and that number have
// to change together.
const Rgba kSoapFaces[] = {{0xff, 0x5a, 0x6a, 255},
                           {0x3d, 0x8b, 0xff, 255},
                           {0xff, 0xc2, 0x33, 255},
                           {0x3c, 0xcb, 0x7f, 255},
                           {0xff, 0x8f, 0xd8, 255}};
const Rgba kSoapSides[] = {{0xc9, 0x3a, 0x4f, 255},
                           {0x25, 0x63, 0xc9, 255},
                           {0xd9, 0x8d, 0x12, 255},
                           {0x23, 0x97, 0x5a, 255},
                           {0xd5, 0x64, 0xb2, 255}};

/// The skip button of a clip, in design units.
struct Rect {
    float x, y, w, h;
    // The right and bottom edges are outside.
    bool Holds(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};
// Shared by Draw and Tap, so the button is touched where it is seen. It is placed from the bottom
// of the full-sized card: at a height of 1280 the card ends at 1020 and the button covers 850 to
// 934. It therefore stays still while the card grows open.
Rect SkipButton(float height) {
    return {(kDesignWidth - kSkipWidth) / 2, (height + kCardHeight) / 2 - 170, kSkipWidth, kSkipHeight};
}

}  // namespace

// ---- The four networks over the shared overlay

class HouseAdverts::Banner final : public platform::BannerNetwork {
public:
    explicit Banner(HouseAdverts& house) : house_(house) {}
    void Initialise(const std::string&) override {}
    void CreateBanner(Position, const std::string&) override {}
    void ShowBanner(Position p) override {
        (p == Position::Top ? house_.topBanner_ : house_.bottomBanner_) = true;
    }
    void HideBanner(Position p) override {
        (p == Position::Top ? house_.topBanner_ : house_.bottomBanner_) = false;
    }
    void LoadInterstitial(const std::string&) override {
        // The callback is looked up when the wait is over, so one set after the load call is still
        // told. loaded_ is set first, which lets that callback show the interstitial at once.
        house_.After(kLoadSeconds, [this] {
            loaded_ = true;
            if (loadedCb_) {
                loadedCb_();
            }
        });
    }
    // A loaded interstitial counts as not ready while another advert covers the screen, and is
    // ready again afterwards.
    bool InterstitialReady() const override { return loaded_ && !house_.Showing(); }
    void ShowInterstitial() override {
        if (!InterstitialReady()) {
            return;
        }
        loaded_ = false;  // one interstitial a load
        house_.ShowCard([this] {
            if (closed_) {
                closed_();
            }
        });
    }
    void OnInterstitialClosed(std::function<void()> callback) override { closed_ = std::move(callback); }
    void OnInterstitialLoaded(std::function<void()> callback) override { loadedCb_ = std::move(callback); }
    void OnInterstitialFailedToLoad(std::function<void()>) override {}

private:
    HouseAdverts& house_;
    bool loaded_ = false;
    std::function<void()> closed_, loadedCb_;
};

class HouseAdverts::Pop final : public platform::InterstitialNetwork {
public:
    explicit Pop(HouseAdverts& house) : house_(house) {}
    void Initialise(const std::string&, const std::string&) override {}
    void Cache(const std::string& location) override {
        // The location is captured by value, since the caller's string may be gone when the event
        // runs.
        house_.After(kLoadSeconds, [this, location] {
            // Locations may repeat: caching one twice allows two shows, as Show removes a single
            // entry.
            cached_.push_back(location);
            if (cachedCb_) {
                cachedCb_(location);
            }
        });
    }
    bool IsCached(const std::string& location) const override {
        return std::find(cached_.begin(), cached_.end(), location) != cached_.end();
    }
    void Show(const std::string& location) override {
        auto it = std::find(cached_.begin(), cached_.end(), location);
        // IsCached does not look at the overlay, so Show checks it here; otherwise a second card
        // would replace the running advert and its callback would be lost.
        if (it == cached_.end() || house_.Showing()) {
            return;
        }
        cached_.erase(it);
        house_.ShowCard([this, location] {
            if (closed_) {
                closed_(location);
            }
        });
    }
    void OnCached(std::function<void(const std::string&)> callback) override {
        cachedCb_ = std::move(callback);
    }
    void OnFailedToLoad(std::function<void(const std::string&)>) override {}
    void OnClosed(std::function<void(const std::string&)> callback) override {
        closed_ = std::move(callback);
    }

private:
    HouseAdverts& house_;
    std::vector<std::string> cached_;
    std::function<void(const std::string&)> cachedCb_, closed_;
};

class HouseAdverts::Clips final : public platform::VideoNetwork {
public:
    explicit Clips(HouseAdverts& house) : house_(house) {}
    void Initialise(const std::string&, const std::vector<std::string>&) override {
        house_.After(kLoadSeconds, [this] {
            if (initialised_) {
                initialised_();
            }
        });
    }
    void Load(const std::string& placement) override {
        house_.After(kLoadSeconds, [this, placement] {
            if (!IsAvailable(placement)) {
                available_.push_back(placement);
            }
        });
    }
    bool IsAvailable(const std::string& placement) const override {
        return !house_.Showing() &&
               std::find(available_.begin(), available_.end(), placement) != available_.end();
    }
    void Play(const std::string& placement) override {
        if (!IsAvailable(placement)) {
            return;
        }
        // IsAvailable has just found the placement, so the search cannot come back empty-handed.
        // Taking it out means each play needs a load of its own.
        available_.erase(std::find(available_.begin(), available_.end(), placement));
        // `watched` is true when the clip ran to its end and false when it was skipped, and is
        // passed on with the placement.
        house_.ShowClip([this, placement](bool watched) {
            if (finished_) {
                finished_(placement, watched);
            }
        });
    }
    void OnFinished(std::function<void(const std::string&, bool)> callback) override {
        finished_ = std::move(callback);
    }
    void OnInitialised(std::function<void()> callback) override { initialised_ = std::move(callback); }

private:
    HouseAdverts& house_;
    std::vector<std::string> available_;
    std::function<void(const std::string&, bool)> finished_;
    std::function<void()> initialised_;
};

/// The engine's service: its "video" placement is the card, every other one a clip.
class HouseAdverts::EngineService final : public platform::EngineAdverts {
public:
    explicit EngineService(HouseAdverts& house) : house_(house) {}
    void Initialise(const std::string&, bool) override {
        // Set once and never cleared, so unlike the other networks this one needs no new load
        // after a show.
        house_.After(kLoadSeconds, [this] { ready_ = true; });
    }
    bool IsReady(const std::string&) const override { return ready_ && !house_.Showing(); }
    void Show(const std::string& placement, std::function<void(Result)> callback) override {
        if (!IsReady(placement)) {
            // The refusal too is reported from a later Update, so the callback never runs inside
            // the caller's own Show.
            house_.After(0, [callback] {
                if (callback) {
                    callback(Result::Failed);
                }
            });
            return;
        }
        // A card has no skip, so closing it counts as Finished; a clip tells Finished from
        // Skipped.
        if (placement == "video") {
            house_.ShowCard([callback] {
                if (callback) {
                    callback(Result::Finished);
                }
            });
        } else {
            house_.ShowClip([callback](bool watched) {
                if (callback) {
                    callback(watched ? Result::Finished : Result::Skipped);
                }
            });
        }
    }

private:
    HouseAdverts& house_;
    bool ready_ = false;
};

// ---- The shared overlay

HouseAdverts::HouseAdverts()
    : banner_(std::make_unique<Banner>(*this)),
      pop_(std::make_unique<Pop>(*this)),
      clips_(std::make_unique<Clips>(*this)),
      engine_(std::make_unique<EngineService>(*this)) {}

// Defined here, where the nested network classes are complete, as the unique_ptr members need that
// to delete them.
HouseAdverts::~HouseAdverts() = default;

platform::BannerNetwork& HouseAdverts::Banners() {
    return *banner_;
}
platform::InterstitialNetwork& HouseAdverts::Interstitials() {
    return *pop_;
}
platform::VideoNetwork& HouseAdverts::Videos() {
    return *clips_;
}
platform::EngineAdverts& HouseAdverts::Engine() {
    return *engine_;
}

// Notes the update count along with the time, because a wait of 0 is due at once by the clock
// alone. An event queued during update 7 runs in update 8 at the earliest.
void HouseAdverts::After(double seconds, std::function<void()> event) {
    due_.push_back({now_ + seconds, updates_, std::move(event)});
}

// Replaces whatever overlay is there without telling its callback, so the networks check Showing
// first. `closed` must not be empty: it is called unchecked inside the wrapper, which is all that
// End can test. The artworks go round 0, 1, 2, 0.
void HouseAdverts::ShowCard(std::function<void()> closed) {
    overlay_ = {Overlay::Card, nextArtwork_++ % kArtworkCount, 0, [closed](bool) { closed(); }};
}

void HouseAdverts::ShowClip(std::function<void(bool)> ended) {
    overlay_ = {Overlay::Clip, nextArtwork_++ % kArtworkCount, 0, std::move(ended)};
}

void HouseAdverts::End(bool watched) {
    // The callback is moved out before the overlay is reset, which would destroy it. By the time
    // it runs the screen is free, so it may start the next advert itself.
    auto ended = std::move(overlay_.ended);
    overlay_ = Overlay();
    // Reported on a later frame, as a network's answer comes.
    After(0, [ended, watched] {
        if (ended) {
            ended(watched);
        }
    });
}

void HouseAdverts::Update(double seconds) {
    // Time and count move on before anything else, so a clip ending in this call is reported in
    // the next one, not this one.
    now_ += seconds;
    ++updates_;
    if (overlay_.kind != Overlay::None) {
        overlay_.elapsed += seconds;
        // Clips alone run out; a card stays until it is tapped.
        if (overlay_.kind == Overlay::Clip && overlay_.elapsed >= kClipSeconds) {
            End(true);
        }
    }
    // Due events are taken out of the queue before any of them runs, because an event may call
    // After and so change due_ in the middle of the loop. Those due in the same update run in the
    // order they were queued, not by their times.
    std::vector<Due> now;
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->at <= now_ && it->queued < updates_) {
            now.push_back(std::move(*it));
            it = due_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : now) {
        d.event();
    }
}

void HouseAdverts::Tap(glm::vec2 at, const PixelRect& picture) {
    if (picture.width <= 0) {
        return;
    }
    const float scale = picture.width / kDesignWidth;
    // Turns pixels with y upward into design units with y downward. In a picture of 1080 by 1920,
    // a tap at (540, 600) becomes (360, 880), which is on the skip button.
    const glm::vec2 design{at.x / scale, (picture.height - at.y) / scale};
    // A tap anywhere closes a card, outside it as well; a clip answers to its skip button alone.
    if (overlay_.kind == Overlay::Card) {
        End(true);
    } else if (overlay_.kind == Overlay::Clip && SkipButton(picture.height / scale).Holds(design)) {
        End(false);
    }
}

void HouseAdverts::Draw(GlRenderer& renderer, const PixelRect& picture) {
    // With nothing to show, the lettering is not even created.
    if (!topBanner_ && !bottomBanner_ && overlay_.kind == Overlay::None) {
        return;
    }
    if (!lettering_) {
        // The painter keeps a reference to the lettering, so the lettering has to exist first.
        lettering_ = std::make_unique<HouseLettering>();
        painter_ = std::make_unique<Painter>(*lettering_);
    }
    Painter& p = *painter_;
    p.Begin(picture);
    const std::string& tag = Words(kTagKey);
    const float height = p.Height();
    const float t = static_cast<float>(now_);

    // A slim strip along one edge, clear of the screens' buttons and the board.
    auto banner = [&](float y, float h) {
        const Artwork& art = kArtworks[1];
        p.Box(0, y, kDesignWidth, h, 0, Mix(art.sky, kWhite, 0.4f), art.sky);
        p.Box(0, y + h - 2, kDesignWidth, 2, 0, Alpha(kInk, 0.2f), Alpha(kInk, 0.2f));
        // `after` is where the tag and its margins end, and the words are centred in what is left:
        // a tag 60 wide gives 80, so they centre on 400 and may be 628 wide.
        const float after = 8 + p.AdTag(tag, 8, y + h * 0.14f, h * 0.46f) + 12;
        p.Text(Words(kBannerKey), (after + kDesignWidth) / 2, y + h / 2, h * 0.42f, kInk, false,
               kDesignWidth - after - 12);
    };
    const float bannerHeight = height * kBannerShare;
    // Banners are left out while an overlay is up. Their flags stay set, so they return when it
    // ends.
    if (overlay_.kind == Overlay::None) {
        if (topBanner_) {
            banner(0, bannerHeight);
        }
        if (bottomBanner_) {
            banner(height - bannerHeight, bannerHeight);
        }
        p.Flush(renderer, picture);
        return;
    }

    const Artwork& art = kArtworks[overlay_.artwork];
    // Goes from 0 to 1 in the first quarter of a second, darkening the screen behind and letting
    // the card grow.
    const float open = std::min(1.0f, static_cast<float>(overlay_.elapsed) / 0.25f);
    p.Box(0, 0, kDesignWidth, height, 0, Alpha(kInk, 0.72f * open), Alpha(kInk, 0.8f * open));

    // The card: a sky over bath water, soaps sliding on tiles, bubbles rising.
    const float pop = 0.85f + 0.15f * std::sin(open * kPi / 2);
    const float w = kCardWidth * pop, h = kCardHeight * pop;
    const float x = (kDesignWidth - w) / 2, y = (height - h) / 2;
    // Four boxes from back to front: a fading shadow, a dark lower edge, a white frame and, 12
    // units inside it, the picture.
    p.Box(x + 8, y + 22, w - 16, h, 44, Alpha(kInk, 0.35f), Alpha(kInk, 0.0f));
    p.Box(x, y + 12, w, h, 44, Mix(art.sea, kInk, 0.35f), Mix(art.sea, kInk, 0.35f));
    p.Box(x, y, w, h, 44, kWhite, kWhite);
    p.Box(x + 12, y + 12, w - 24, h - 24, 34, art.sky, art.sea);
    const float floorY = y + h * 0.50f;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Six columns share the width inside margins of 40. Rows are 64 apart and tiles 58
            // high, which leaves gaps of 6.
            const float tw = (w - 80) / 6;
            p.Box(x + 40 + col * tw + 3, floorY + row * 64 + 3, tw - 6, 58, 12, Mix(kWhite, art.sky, 0.15f),
                  Mix(kWhite, art.sea, 0.25f));
        }
    }
    // A clip's soaps move by its own time, so each clip starts from the same pose; a card's follow
    // the running clock.
    const float slide = overlay_.kind == Overlay::Clip ? static_cast<float>(overlay_.elapsed) : t;
    for (int s = 0; s < 3; ++s) {
        const float phase = slide * 0.9f + s * 2.1f;
        // The middle soap slides the opposite way to its neighbours.
        const float sx = x + w / 2 + std::sin(phase) * (w * 0.3f) * (s == 1 ? -1 : 1);
        // Steps of 2 around 5 colours give three different soaps: artwork 1 gets 1, 3 and 0.
        const int colour = (overlay_.artwork + s * 2) % 5;
        // The middle soap sits one tile row lower. The absolute sine makes all of them hop upward
        // by up to 10 units, never below their row.
        p.Soap(sx, floorY + 30 + s % 2 * 64 - std::fabs(std::sin(phase * 2)) * 10, 96, kSoapFaces[colour],
               kSoapSides[colour]);
    }
    for (int b = 0; b < 7; ++b) {
        // Bubbles climb 40 units a second and start again from the bottom after 90% of the card's
        // height, 684 units at full size. The steps of 97 and 83 spread them out without random
        // numbers, so their places depend on the time alone.
        const float rise = std::fmod(t * 40 + b * 97, h * 0.9f);
        p.Bubble(x + 50 + std::fmod(b * 83.0f, w - 100), y + h - 40 - rise, 10 + b % 3 * 6);
    }
    // Foam in two layers: this tinted one behind, then smaller white ones 6 units higher. Both
    // loops use the same position and bob, so the tint stays under its white bubble as a rim.
    for (int f = 0; f < 9; ++f) {
        const float fx = x + 40 + f * (w - 80) / 8, bob = std::sin(t * 2 + f) * 4;
        p.Circle(fx, y + h - 40 + bob, 34 + (f % 3) * 8, Mix(kWhite, art.sea, 0.18f),
                 Mix(kWhite, art.sea, 0.3f));
    }
    for (int f = 0; f < 9; ++f) {
        const float fx = x + 40 + f * (w - 80) / 8, bob = std::sin(t * 2 + f) * 4;
        p.Circle(fx, y + h - 46 + bob, 30 + (f % 3) * 8, kWhite, Mix(kWhite, art.sky, 0.2f));
    }
    p.AdTag(tag, x + 34, y + 34, 26);
    // Widths follow w, so long translations shrink to stay on the card, even while it is growing.
    p.Text(Words(art.title), kDesignWidth / 2, y + h * 0.20f, 44, kWhite, true, w - 70);
    p.Text(Words(art.line1), kDesignWidth / 2, y + h * 0.30f, 30, kWhite, true, w - 70);
    p.Text(Words(art.line2), kDesignWidth / 2, y + h * 0.36f, 30, kWhite, true, w - 70);

    if (overlay_.kind == Overlay::Card) {
        // A close sign in the corner, and the whole card closes at a tap.
        const float cx = x + w - 48, cy = y + 48;
        p.Circle(cx, cy + 4, 30, Alpha(kInk, 0.3f), Alpha(kInk, 0.3f));
        p.Circle(cx, cy, 30, kWhite, kWhite);
        p.Circle(cx, cy, 24, {0xff, 0x7a, 0x88, 255}, {0xff, 0x5a, 0x6a, 255});
        p.Text("x", cx, cy - 3, 40, kWhite, false);
        // The hint's strength swings between 0.6 and 1, about once in 1.6 seconds.
        const float blink = 0.8f + 0.2f * std::sin(t * 4);
        p.Text(Words("ad_house_tap_to_close"), kDesignWidth / 2, y + h - 150, 30, Alpha(kWhite, blink));
    } else {
        // The countdown: seconds left in a ring that empties.
        const float left = static_cast<float>(kClipSeconds - overlay_.elapsed);
        const float cx = x + w - 60, cy = y + 60;
        p.Circle(cx, cy, 38, Alpha(kInk, 0.35f), Alpha(kInk, 0.35f));
        // Drawn clockwise from the top over the share of time left. The clamp keeps the share from
        // going below zero.
        p.Arc(cx, cy, 38, 8, std::max(0.0f, left / static_cast<float>(kClipSeconds)), kBadge);
        // Rounded up, so 4.2 seconds left reads 5 and 0 does not appear while time remains.
        p.Text(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left)))), cx, cy, 40, kWhite);
        p.Text(Words("ad_house_watch_to_end"), kDesignWidth / 2, y + h - 226, 28, kWhite, true, w - 70);
        const Rect skip = SkipButton(height);
        p.Box(skip.x, skip.y + 8, skip.w, skip.h, skip.h / 2, Alpha(kInk, 0.3f), Alpha(kInk, 0.3f));
        p.Box(skip.x, skip.y, skip.w, skip.h, skip.h / 2, kWhite, kWhite);
        p.Box(skip.x + 7, skip.y + 7, skip.w - 14, skip.h - 14, (skip.h - 14) / 2, {0xb6, 0xc4, 0xda, 255},
              {0x8a, 0x9a, 0xb8, 255});
        // The two lines share the button, centred at 38% and 72% of its height, and both shrink to
        // fit within its width less 40.
        p.Text(Words("ad_house_skip"), skip.x + skip.w / 2, skip.y + skip.h * 0.38f, 34, kWhite, true,
               skip.w - 40);
        p.Text(Words("ad_house_no_reward"), skip.x + skip.w / 2, skip.y + skip.h * 0.72f, 20,
               Alpha(kWhite, 0.9f), false, skip.w - 40);
    }
    // Until here everything has only been collected; this call puts it on the screen.
    p.Flush(renderer, picture);
}

}  // namespace host
