#pragma once

#include <SDL.h>

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "host/desktop/desktop_probe.h"

namespace app {
class Kelvarin;
}

namespace bench {

class ListServer;

/// Plays the real game in its real window through a fixed plan and measures it: the start to a
/// main menu that takes input, steady frames of the menu and of a board, the level select in a
/// fling, the fullest campaign board played through its stored solution, every screen once (then
/// the memory), and the online browser scrolling a short and a long list. Gestures go in as the
/// window's own mouse events. The figures are printed as `name value` lines when it ends.
class GameProbe final : public host::DesktopProbe {
public:
    explicit GameProbe(ListServer& server);

    void BeforeFrame(platform::Scene& scene, SDL_Window& window) override;
    bool AfterFrame(platform::Scene& scene, const host::FrameTimes& times) override;

    /// What went wrong, when the plan could not be followed; empty when it was.
    const std::string& Failed() const { return failed_; }
    void Print() const;

private:
    /// One step of the plan: called each frame until it returns true.
    using Step = std::function<bool(app::Kelvarin& game)>;
    struct Series {
        std::vector<double> whole, logic, allocations, drawCalls;
    };

    void Plan();
    void Then(Step step) { plan_.push_back(std::move(step)); }
    void Wait(int frames);
    void Record(const std::string& series, int frames);
    void Visit(std::function<void(app::Kelvarin&)> show, int frames);
    void Fling(float way);
    void ScrollList(int levels, const std::string& series);
    void PlayFullestBoard();

    /// A drag of the finger between world points, a step a frame.
    void Drag(glm::vec3 from, glm::vec3 to);
    bool TapName(app::Kelvarin& game, const std::string& name);
    void Push(Uint32 type, glm::vec3 world, int frame);
    glm::vec3 Middle(app::Kelvarin& game) const;

    ListServer& server_;
    std::vector<Step> plan_;
    size_t at_ = 0;
    int stepFrames_ = 0;  // frames that the current step has run
    int64_t frame_ = 0;
    app::Kelvarin* game_ = nullptr;
    SDL_Window* window_ = nullptr;
    platform::Scene* scene_ = nullptr;
    std::vector<std::pair<int64_t, SDL_Event>> pending_;
    std::string recording_;
    int64_t allocationsBefore_ = 0;
    std::map<std::string, Series> series_;
    std::map<std::string, double> values_;
    std::string failed_;
};

}  // namespace bench
