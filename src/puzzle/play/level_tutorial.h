#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/task.h"
#include "puzzle/board/direction.h"

namespace puzzle {

class Playfield;

/// A scripted tutorial for one campaign level, attached to the play board's object: it shows
/// tutorial popups in a fixed order, waits for events of the play and may refuse moves. One runs at
/// a time; the pieces and the popup report to it through `Active()`.
class LevelTutorial : public platform::Component {
public:
    /// The answer to a move: true lets it through.
    struct Result {
        bool value = true;
    };
    /// The script's reactions to play events; any may be unset.
    struct Actions {
        std::function<void()> OnTutorialClosed;
        std::function<void()> OnDustPickedUp;
        std::function<void()> OnStarStored;
        std::function<void(Result&, Direction)> OnSoapMoved;
    };

    platform::Handle<Playfield> playfield;
    Actions actions;

    static LevelTutorial* Active() { return ActiveHandle().Get(); }

    void TutorialPopupClosed();
    void DustPickedUp();
    void StarStored();
    /// False refuses the move.
    bool SoapMoved(Direction direction);
    /// Ends the tutorial: the component goes and no tutorial is active.
    void Finish();
    void ClearActions() { actions = Actions(); }

    void Start() override;

protected:
    /// The script, resumed every frame; the base waits one frame and ends.
    virtual platform::Task Run();

private:
    static platform::Handle<LevelTutorial>& ActiveHandle() {
        static platform::Handle<LevelTutorial> active;
        return active;
    }
};

/// The second level of the first chapter: clean the dust, then find the secret by a move South.
class Chapter1Level2 final : public LevelTutorial {
    KEL_COMPONENT(Chapter1Level2)

protected:
    platform::Task Run() override;

private:
    bool popupClosed_ = false;
    bool dustPickedUp_ = false;
    bool starStored_ = false;
    bool restricted_ = false;
};

/// Derived for the third level, without a script of its own; nothing attaches it.
class Chapter1Level3 final : public LevelTutorial {
    KEL_COMPONENT(Chapter1Level3)
};

}  // namespace puzzle
