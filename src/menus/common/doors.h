#pragma once

#include "platform/scene/component.h"
#include "shell/game/view.h"

// What the menus ask of the screens that upper floors make (the adverts' shops and watch
// buttons). The scene plugs the real ones in; a menu without one goes on.

namespace menus {

/// The secrets shop, opened over the level select or the finish host.
class SecretsShop : public shell::View {
public:
    /// Closing the shop also closes the popup host that it was opened in.
    bool closePopupAfterHide = false;

    /// Opens the shop; `closeHostAfterHide` sets `closePopupAfterHide`.
    virtual void Open(bool closeHostAfterHide) = 0;
};

/// The skip-a-level popup's watch button: it is told which level the advert opens.
class LevelChoice : public platform::Component {
public:
    virtual void SetLevel(int chapter, int level) = 0;
};

/// The level server client (`RequestManager`): leaving for the main menu drops its requests.
class ServerRequests : public platform::Component {
public:
    /// Abandons every pending request; none of their callbacks comes.
    virtual void CancelAllRequests() = 0;
};

/// The level open in the editor: whether it has changes not yet saved.
class ChangedLevel : public platform::Component {
public:
    virtual bool IsChanged() const = 0;
};

}  // namespace menus
