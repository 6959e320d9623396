#pragma once

struct SDL_Window;

namespace platform {
class Scene;
}

namespace host {

/// One frame of the desktop loop as the bench sees it, in seconds: from the start of the frame's
/// input to the end of the buffer swap, and the part of it inside the graphics driver; and the
/// draw calls it made.
struct FrameTimes {
    double whole = 0;
    double driver = 0;
    int drawCalls = 0;
};

/// Watches the desktop loop from inside, for the bench: it may add input events of its own before
/// a frame reads them, and it hears each frame's times once the picture is shown.
class DesktopProbe {
public:
    virtual ~DesktopProbe() = default;
    /// Before the frame reads its events; events pushed now reach this frame.
    virtual void BeforeFrame(platform::Scene& scene, SDL_Window& window) = 0;
    /// After the swap; false closes the game as the window's close button would.
    virtual bool AfterFrame(platform::Scene& scene, const FrameTimes& times) = 0;
};

}  // namespace host
