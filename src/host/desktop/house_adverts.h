#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/desktop/house_lettering.h"
#include "host/gl/draw_list.h"
#include "host/gl/gl_renderer.h"
#include "platform/device/adverts.h"

namespace host {

/// The desktop's advert networks: house adverts of our own, drawn by the host over the game and
/// plainly marked as adverts. Banners are slim strips along the top or bottom edge, narrow
/// enough to cover no button or cell; an interstitial is a card that a tap closes; a rewarded
/// clip runs about five seconds with a countdown and can be skipped for no reward. Adverts are
/// ready a moment after they are asked for and every end is reported on a later frame, as a
/// real network's would be. Nothing goes over the network. Their words are keys of the game's
/// language table, which the game looks up.
class HouseAdverts final : public platform::HouseAdvertWords {
public:
    static constexpr double kLoadSeconds = 1.5;
    static constexpr double kClipSeconds = 5;
    /// The banner's height, as a share of the picture's height.
    static constexpr float kBannerShare = 0.021f;

    HouseAdverts();
    ~HouseAdverts() override;

    void SetLookup(Lookup lookup) override { words_ = std::move(lookup); }
    /// The words of a key in the player's language; the key itself until the game has said how.
    const std::string& Words(const std::string& key) const { return words_ ? words_(key) : key; }

    platform::BannerNetwork& Banners();
    platform::InterstitialNetwork& Interstitials();
    platform::VideoNetwork& Videos();
    platform::EngineAdverts& Engine();

    /// Advances the clock: loads finish, clips count down, ends are reported.
    void Update(double seconds);
    /// Whether an interstitial or a clip covers the game; its taps go to the advert then.
    bool Showing() const { return overlay_.kind != Overlay::None; }
    /// A tap at a point of the picture (pixels from its bottom left corner).
    void Tap(glm::vec2 at, const PixelRect& picture);
    void Draw(GlRenderer& renderer, const PixelRect& picture);

private:
    class Banner;
    class Pop;
    class Clips;
    class EngineService;
    friend class Banner;
    friend class Pop;
    friend class Clips;
    friend class EngineService;

    struct Overlay {
        enum Kind { None, Card, Clip } kind = None;
        int artwork = 0;
        double elapsed = 0;
        /// Called with true when watched to the end (a card always is), false when skipped.
        std::function<void(bool)> ended;
    };

    void After(double seconds, std::function<void()> event);
    void ShowCard(std::function<void()> closed);
    void ShowClip(std::function<void(bool watched)> ended);
    void End(bool watched);

    struct Due {
        double at;
        int64_t queued;  ///< the update it was queued in: it runs in a later one
        std::function<void()> event;
    };
    double now_ = 0;
    int64_t updates_ = 0;
    std::vector<Due> due_;
    Overlay overlay_;
    int nextArtwork_ = 0;
    bool topBanner_ = false, bottomBanner_ = false;
    Lookup words_;

    std::unique_ptr<Banner> banner_;
    std::unique_ptr<Pop> pop_;
    std::unique_ptr<Clips> clips_;
    std::unique_ptr<EngineService> engine_;
    /// Made on first drawing, with the renderer's context current.
    std::unique_ptr<HouseLettering> lettering_;
    class Painter;
    std::unique_ptr<Painter> painter_;
};

}  // namespace host
