#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace host {

/// An OpenGL ES 3 context made current on this thread, with the window it draws to. An offscreen
/// context has a hidden window of SDL's offscreen video driver and needs no display or GPU.
class GlContext {
public:
    /// A context for a window made by the caller; none (with the reason) when it cannot be made.
    static std::unique_ptr<GlContext> ForWindow(SDL_Window* window, std::string& error);
    /// A context with no display, for drawing pictures into framebuffers.
    static std::unique_ptr<GlContext> Offscreen(std::string& error);
    /// Asks for the ES 3 profile; call before the window is created.
    static void RequestAttributes();

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Window() const { return window_; }
    void MakeCurrent();

private:
    GlContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsWindow_ = false;
    bool ownsVideo_ = false;
};

}  // namespace host
