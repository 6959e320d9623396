/*
 * Creates an OpenGL ES context through SDL and takes down what it set up when destroyed. ForWindow
 * borrows the caller's window, which must outlive the context. Offscreen starts SDL's video, makes
 * its own window and goes through ForWindow; the two owns flags then tell the destructor what else
 * to release.
 */
#include "host/gl/gl_context.h"

#include <SDL.h>

namespace host {

void GlContext::RequestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::unique_ptr<GlContext> GlContext::ForWindow(SDL_Window* window, std::string& error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlContext> made(new GlContext());
    made->window_ = window;
    made->context_ = context;
    SDL_GL_MakeCurrent(window, context);
    return made;
}

std::unique_ptr<GlContext> GlContext::Offscreen(std::string& error) {
    // The driver is chosen when the video subsystem starts, so the hint must come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    RequestAttributes();
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto made = ForWindow(window, error);
    // No GlContext exists to clean up here, so the window and the video are released by hand.
    if (!made) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    made->ownsWindow_ = true;
    made->ownsVideo_ = true;
    return made;
}

void GlContext::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

GlContext::~GlContext() {
    // The context is released from the thread, then deleted, while its window still exists.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (ownsWindow_) {
        SDL_DestroyWindow(window_);
    }
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}  // namespace host
