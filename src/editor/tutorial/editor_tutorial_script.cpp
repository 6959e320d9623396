/*
 * Runs the editor's guided tour as coroutines that show a bubble, wait for an event and move on to
 * the next step. The controller's events either start a routine through Begin or set a flag that
 * the running routine's wait polls; a tapped bubble sets its flag once its closing animation is
 * over. Each start and each end raises generation_, and a routine whose own number no longer
 * matches returns without touching shared state. End clears the allowed buttons, disables the
 * component and, for a completed routine, stores its profile flag.
 */
#include "editor/tutorial/editor_tutorial_script.h"

#include <algorithm>
#include <string_view>

#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace editor {

namespace {
constexpr std::string_view kArrowPrefixes[] = {"tut_arrow_anim", "intro ufobubble blowup_anim"};

shell::PlayerProfile* Profile() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

// Null both when nothing is published and when the published tutorial is of another type, so
// callers test the result.
EditorTutorialScript* Tutorial() {
    return dynamic_cast<EditorTutorialScript*>(shell::EditorTutorial::Shared());
}
}  // namespace

// --- The bubble ---

void EditorTutorialPopup::Show(float frame, int position) {
    menus::PopupInSound();
    // A position of -1, one past the end of the list or an empty handle skips the move; the page
    // is still shown where the bubble stands.
    if (position >= 0 && position < static_cast<int>(positions.size()) && positions[position]) {
        Object().SetPosition(positions[position]->Position());
    }
    Object().SetActive(true);
    if (platform::SceneObject* arrows = arrow.Get()) {
        for (platform::SceneObject* child : arrows->Children()) {
            const bool pointing =
                std::any_of(std::begin(kArrowPrefixes), std::end(kArrowPrefixes),
                            [&](std::string_view p) { return child->Name().starts_with(p); });
            if (auto* player = child->Get<animation::Fla::SymbolInstance>(); pointing && player != nullptr) {
                player->SetFirstFrame(0.0f);
                player->Play(true);
            }
        }
    }
    // Cleared before "in" is played: AnimationFinished closes the bubble only while hide is set,
    // so the end of the opening animation leaves it open.
    hide = false;
    if (auto* player = Symbol()) {
        player->PlayAnimation("in");
        player->update = true;
        player->SetSymbolFrame(kPicture, frame);
    }
    for (const auto& picture : tuts) {
        if (auto* player = picture.Get()) {
            player->SetFirstFrame(frame);
        }
    }
}

void EditorTutorialPopup::Hide() {
    hide = true;
    if (auto* player = Symbol(); player != nullptr && player->symbol) {
        player->PlayAnimation("out");
    } else {
        // Without a symbol there is no "out" animation to wait for, so the closing steps run at
        // once; otherwise popupClosed would not be set and the routine would keep waiting.
        AnimationFinished();
    }
}

void EditorTutorialPopup::AnimationFinished() {
    if (!hide) {
        return;
    }
    hide = false;
    if (EditorTutorialScript* tutorial = Tutorial(); tutorial != nullptr && tutorial->Enabled()) {
        tutorial->popupClosed = true;
    }
    Object().SetActive(false);
}

void EditorTutorialPopup::Release(const glm::vec3& /*position*/) {
    // While hide is set the "out" animation is already running, and a second tap must not start it
    // again.
    if (validTap && !hide) {
        validTap = false;
        Hide();
    }
}

// --- The routines ---

void EditorTutorialScript::Awake() {
    Publish(this);
    for (const auto* bubble : {&levelListPopup, &editorPopup}) {
        if (*bubble) {
            (*bubble)->Object().SetActive(false);
        }
    }
    SetEnabled(false);
}

void EditorTutorialScript::OnDestroy() {
    // Another instance may have published itself since; its registration must survive this one's
    // destruction.
    if (Shared() == this) {
        Publish(nullptr);
    }
}

// Compares by identity against the current step's list. With no routine running nothing is
// blocked; during one, an empty list blocks every button.
bool EditorTutorialScript::IsButtonDisabled(const shell::ButtonScript* button) const {
    if (!Enabled()) {
        return false;
    }
    return std::none_of(enabledButtons.begin(), enabledButtons.end(),
                        [button](const auto& allowed) { return allowed.Get() == button; });
}

// Looks at the bubble's parent, because a closed bubble deactivates itself and its own state can't
// tell closing from leaving. A null bubble or one without a parent counts as not left.
bool EditorTutorialScript::ScreenLeft(const EditorTutorialPopup* bubble) {
    const platform::SceneObject* screen = bubble != nullptr ? bubble->Object().Parent() : nullptr;
    return screen != nullptr && !screen->ActiveInHierarchy();
}

void EditorTutorialScript::Begin(Routine routine) {
    // Makes any routine still waiting stale before the new one starts, so only one acts on the
    // flags and bubbles.
    ++generation_;
    routine_ = routine;
    SetEnabled(true);
    popupClosed = false;
    switch (routine) {
        case Routine::Main:
            StartTask(MainTutorial(generation_));
            break;
        case Routine::Upload:
            StartTask(SinglePage(generation_, levelListPopup.Get(), EditorTutorialPopup::kUpload, 0));
            break;
        case Routine::Valid:
            StartTask(SinglePage(generation_, editorPopup.Get(), EditorTutorialPopup::kValid, 6));
            break;
        case Routine::None:
            break;
    }
}

void EditorTutorialScript::End(bool played) {
    const Routine ended = routine_;
    ++generation_;
    routine_ = Routine::None;
    enabledButtons.clear();
    SetEnabled(false);
    // An abandoned routine takes its bubbles off directly, without the "out" animation, and leaves
    // the profile untouched.
    if (!played) {
        for (const auto* bubble : {&levelListPopup, &editorPopup}) {
            if (*bubble) {
                (*bubble)->Object().SetActive(false);
            }
        }
        return;
    }
    shell::PlayerProfile* profile = Profile();
    if (profile == nullptr) {
        return;
    }
    switch (ended) {
        case Routine::Main:
            profile->SetEditorTutorialPlayed();
            break;
        case Routine::Upload:
            profile->SetEditorListTutorialPlayed();
            break;
        case Routine::Valid:
            profile->SetEditorValidListTutorialPlayed();
            break;
        case Routine::None:
            break;
    }
}

platform::Task EditorTutorialScript::MainTutorial(int generation) {
    platform::Handle<EditorTutorialScript> self(this);
    // Each wait also ends when a newer routine has started or this one was ended.
    auto stale = [self, generation] { return !self || self->generation_ != generation; };
    EditorTutorialPopup* list = levelListPopup.Get();
    EditorTutorialPopup* bubble = editorPopup.Get();
    if (list == nullptr || bubble == nullptr) {
        End(false);
        co_return;
    }
    enabledButtons = {list};
    popupClosed = false;
    list->ShowWelcome();
    {
        // stale() comes first: it also covers a destroyed component, so self is dereferenced only
        // while it is alive.
        platform::WaitUntil wait{
            [self, stale, list] { return stale() || self->popupClosed || ScreenLeft(list); }};
        co_await wait;
    }
    // A stale routine returns without End, which would stop the newer routine that replaced it.
    if (stale()) {
        co_return;
    }
    if (ScreenLeft(list)) {
        End(false);
        co_return;
    }
    list->ShowCreateNew();
    newLevelCreated = false;
    enabledButtons = {createNewLevelButton};
    {
        platform::WaitUntil wait{
            [self, stale, list] { return stale() || self->newLevelCreated || ScreenLeft(list); }};
        co_await wait;
    }
    if (stale()) {
        co_return;
    }
    // The flag decides here, not ScreenLeft: once a level has been created the tour goes on even
    // if the list has already gone.
    if (!newLevelCreated) {
        End(false);
        co_return;
    }
    list->Hide();
    editorOpened = false;
    {
        platform::WaitUntil wait{[self, stale] { return stale() || self->editorOpened; }};
        co_await wait;
    }
    if (stale()) {
        co_return;
    }
    enabledButtons = {bubble};
    // Pages 2 to 7 use positions 0 to 5: kRename is 3, so it is shown at 3 - 2 = 1.
    for (int page = static_cast<int>(EditorTutorialPopup::kDrag); page <= EditorTutorialPopup::kEnd; ++page) {
        popupClosed = false;
        bubble->Show(static_cast<float>(page), page - static_cast<int>(EditorTutorialPopup::kDrag));
        platform::WaitUntil wait{
            [self, stale, bubble] { return stale() || self->popupClosed || ScreenLeft(bubble); }};
        co_await wait;
        if (stale()) {
            co_return;
        }
        if (!popupClosed) {
            End(false);
            co_return;
        }
    }
    End(true);
}

platform::Task EditorTutorialScript::SinglePage(int generation, EditorTutorialPopup* bubble, float page,
                                                int position) {
    platform::Handle<EditorTutorialScript> self(this);
    auto stale = [self, generation] { return !self || self->generation_ != generation; };
    if (bubble == nullptr) {
        End(false);
        co_return;
    }
    enabledButtons = {bubble};
    popupClosed = false;
    bubble->Show(page, position);
    platform::WaitUntil wait{
        [self, stale, bubble] { return stale() || self->popupClosed || ScreenLeft(bubble); }};
    co_await wait;
    if (stale()) {
        co_return;
    }
    // False if the wait ended because the screen was left, so the flag stays unset and the hint
    // can come again.
    End(popupClosed);
}

// --- Events from the main controller ---

void EditorTutorialScript::LevelListLoaded() {
    shell::PlayerProfile* profile = Profile();
    if (profile != nullptr && !profile->GetEditorTutorialPlayed()) {
        Begin(Routine::Main);
    }
}

void EditorTutorialScript::LevelListLoadedWithSavedMap() {
    shell::PlayerProfile* profile = Profile();
    if (profile != nullptr && !profile->GetEditorListTutorialPlayed()) {
        Begin(Routine::Upload);
    }
}

void EditorTutorialScript::ValidLevelOpened() {
    shell::PlayerProfile* profile = Profile();
    if (profile != nullptr && !profile->GetEditorValidListTutorialPlayed()) {
        Begin(Routine::Valid);
    }
}

void EditorTutorialScript::EditorOpened() {
    if (Enabled()) {
        editorOpened = true;
    }
}

void EditorTutorialScript::NewLevelCreated() {
    if (Enabled()) {
        newLevelCreated = true;
    }
}

void EditorTutorialScript::EditorTutorialPopupClosed() {
    if (Enabled()) {
        popupClosed = true;
    }
}

}  // namespace editor
