/*
 * Sets up a controller whose screens are fakes, so that a test can step frames and compare plain
 * strings in the order the calls came. Build() creates the objects and connects them by hand;
 * Start() then wires the scene, runs the first frame and empties the log. Calls into a fake become
 * lines of text, while its public fields let a test choose its answers or read what it was given.
 * The fakes and buttons write through a pointer to the log inside AppGame, so an AppGame must stay
 * at its address once built.
 */
#pragma once

// The main scene as the main controller sees it, on the headless host: the controller's object
// with the store, the profile, the music and the own levels; the game camera; a stage with
// buttons; and seven screen roots whose screens write down what they are asked, into one log.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../shell/shell_game.h"
#include "../shell/symbols.h"
#include "animation/stage/stage.h"
#include "app/kelvarin.h"
#include "host/headless/headless_host.h"
#include "puzzle/level/level_document.h"
#include "shell/game/editor_tutorial.h"
#include "shell/game/screens.h"
#include "shell/game/start_order.h"

namespace app::test {

using Log = std::vector<std::string>;

/// What every fake screen shares: the log it writes to.
template <class Door>
class Logged : public Door {
public:
    // Null until AppGame::Screen() sets it, and Write() uses it unchecked, so a fake has to be
    // added through Screen() or be given a log by hand before its first call.
    Log* log = nullptr;

protected:
    void Write(const std::string& line) const { log->push_back(line); }
};

class FakeMenu final : public Logged<shell::MainMenuScreen> {
    KEL_COMPONENT(FakeMenu)
public:
    // The flag is spelled out in the line: true gives "menu fade", false gives "menu plain".
    void Activate(bool showFade) override { Write(std::string("menu ") + (showFade ? "fade" : "plain")); }
    void ShowLanguageSelection() override { Write("menu languages"); }
    animation::FadeScript* GetFade() override { return nullptr; }
};

class FakeCampaign final : public Logged<shell::CampaignScreen> {
    KEL_COMPONENT(FakeCampaign)
public:
    // Indexed from 0 by chapter, without a range check, so 0 to 4 are valid. ChapterLevels()
    // returns a reference into it, and a test's change to a chapter shows at the next call.
    std::array<std::vector<std::string>, 5> levels;
    // Chapters whose lock counts as visible; empty at first, so no lock shows until a test inserts
    // one.
    std::set<int> locksShowing;

    FakeCampaign() {
        for (auto& chapter : levels) {
            chapter.assign(20, "<tiles />");
        }
    }
    void Activate() override { Write("select activate"); }
    void Show() override { Write("select show"); }
    bool IsChapterLockVisible(int chapter) const override { return locksShowing.contains(chapter); }
    const std::vector<std::string>& ChapterLevels(int chapter) const override { return levels[chapter]; }
    void ShowChapterUnlockAnim(int page) override { Write("select unlock anim " + std::to_string(page)); }
};

class FakePopups final : public Logged<shell::LevelSelectPopups> {
    KEL_COMPONENT(FakePopups)
public:
    void ShowUnlock(int chapter) override { Write("popup chapter " + std::to_string(chapter)); }
    void ShowAdUnlock(int chapter, int level) override {
        // Chapter and level are joined by an underscore, so chapter 2, level 5 reads "popup advert
        // 2_5".
        Write("popup advert " + std::to_string(chapter) + "_" + std::to_string(level));
    }
};

class FakePrompts final : public Logged<shell::FinishPrompts> {
    KEL_COMPONENT(FakePrompts)
public:
    void ShowNotification() override { Write("prompt notification"); }
    void ShowRate() override { Write("prompt rate"); }
};

// Plays two parts in AppGame, the playfield and the editor's field, as two separate components
// told apart by their name.
class FakePlay final : public Logged<shell::PlayScreen> {
    KEL_COMPONENT(FakePlay)
public:
    // Starts each logged line and is set by Build() to play or edit, so the same call reads "play
    // uncovered" on one field and "edit uncovered" on the other.
    std::string name;
    // Build() sets this for the playfield alone; the editor's field has no finish screen to
    // return.
    platform::Handle<FakePrompts> prompts;
    // While empty, BetterValidation() returns null. A test fills it to act as if a better solution
    // had been found; the pointer handed out points into this object.
    std::optional<puzzle::ValidationData> better;
    // A copy of the document from the latest load of whichever kind, so a test can look at it
    // after the caller's own is gone. The three load methods dereference their pointer unchecked
    // and need a real document.
    std::optional<puzzle::LevelDocument> loaded;
    std::string withoutValidation;

    animation::FadeScript* GetFade() override { return nullptr; }
    shell::FinishPrompts* GetFinishScreen() override { return prompts.Get(); }
    void LoadCampaign(const std::string& file, const puzzle::LevelDocument* doc, int chapter,
                      int level) override {
        loaded = *doc;
        // The file name is quoted so that an empty one stays visible, as in "play campaign '' 0_4"
        // for chapter 0, level 4.
        Write(name + " campaign '" + file + "' " + std::to_string(chapter) + "_" + std::to_string(level));
    }
    void LoadEditor(const std::string& file, const puzzle::LevelDocument* doc, const std::string& id,
                    int bg) override {
        loaded = *doc;
        Write(name + " editor " + file + " '" + id + "' " + std::to_string(bg));
    }
    void LoadFromCloud(const std::string& file, const puzzle::LevelDocument* doc, const std::string& id,
                       int bg) override {
        loaded = *doc;
        Write(name + " cloud " + file + " " + id + " " + std::to_string(bg));
    }
    // On the playfield, true logs "play play" and false "play stop".
    void Play(bool play) override { Write(name + (play ? " play" : " stop")); }
    void Retry(bool byPlayer) override { Write(name + (byPlayer ? " retry" : " restart")); }
    void FadeoutFinished() override { Write(name + " uncovered"); }
    void ShowIngameUI(bool helpBought) override {
        Write(name + " ingame " + (helpBought ? "bought" : "not bought"));
    }
    void ShowEditorUI() override { Write(name + " editor ui"); }
    void ActivateEditor() override { Write(name + " activate editor"); }
    const puzzle::ValidationData* BetterValidation() const override { return better ? &*better : nullptr; }
    void SetLoadedValidation(const puzzle::ValidationData* v) override {
        // Records just whether a solution came, not its contents.
        Write(name + (v != nullptr ? " takes a solution" : " takes no solution"));
    }
    // Kept in a field and not logged, so a test has to compare withoutValidation itself.
    void SetLastLoadedWithoutValidation(const std::string& text) override { withoutValidation = text; }
};

class FakeEditorTool final : public Logged<shell::EditorTool> {
    KEL_COMPONENT(FakeEditorTool)
public:
    void ResetEditor(bool goBack) override { Write(std::string("editor reset") + (goBack ? " back" : "")); }
};

class FakeList final : public Logged<shell::OwnLevelsScreen> {
    KEL_COMPONENT(FakeList)
public:
    void Activate() override { Write("list activate"); }
    void CreateNewLevel() override { Write("list new level"); }
    // The list always counts as empty, even after CreateNewLevel(), which just logs.
    int LevelCount() const override { return 0; }
    animation::FadeScript* GetFade() override { return nullptr; }
};

class FakeCloud final : public Logged<shell::CloudScreen> {
    KEL_COMPONENT(FakeCloud)
public:
    void HideEverything() override { Write("cloud hide"); }
    void RefreshList() override { Write("cloud refresh"); }
    animation::FadeScript* GetFade() override { return nullptr; }
};

class FakeIntro final : public Logged<shell::IntroScreen> {
    KEL_COMPONENT(FakeIntro)
public:
    void SetVisible() override { Write("intro visible"); }
    void StartMovie(bool levelOne) override {
        Write(std::string("intro movie") + (levelOne ? " level one" : ""));
    }
};

/// The editor tutorial's gate: the buttons named here are shut.
class FakeTutorial final : public Logged<shell::EditorTutorial> {
    KEL_COMPONENT(FakeTutorial)
public:
    // Matched by address, so a test inserts the very button object it wants shut.
    std::set<const shell::ButtonScript*> disabled;

    int StartPriority() const override { return shell::start_order::kSharedInstances; }
    // Build() does not hand the tutorial to the controller. It publishes itself here instead, with
    // the start priority of the shared instances.
    void Awake() override { Publish(this); }
    bool IsButtonDisabled(const shell::ButtonScript* button) const override {
        return disabled.contains(button);
    }
    void EditorOpened() override { Write("tutorial editor"); }
    void ValidLevelOpened() override { Write("tutorial valid level"); }
    void LevelListLoaded() override { Write("tutorial list"); }
    void LevelListLoadedWithSavedMap() override { Write("tutorial list with level"); }
    void NewLevelCreated() override { Write("tutorial new level"); }
};

/// A button that writes down the gestures it hears; with a drag threshold it gives the gesture
/// up once the finger has moved that far, as the list rows and level buttons do.
class RecordingButton final : public shell::ButtonScript {
    KEL_COMPONENT(RecordingButton)
public:
    std::string name;
    Log* log = nullptr;
    float dragThreshold = 0;  ///< world units; 0 never gives up
    // Where the current gesture began; Touch() measures the drag from here, not from the previous
    // touch.
    glm::vec3 tappedAt{0};

    void Tap(const glm::vec3& p) override {
        tappedAt = p;
        Write("tap", p);
    }
    void Touch(const glm::vec3& p) override {
        // Logged before the threshold is checked, so the touch that gives the gesture up is still
        // in the log, ahead of the cancel it leads to.
        Write("touch", p);
        // Depth is left out and the limit itself still counts as holding: with a threshold of 0.5
        // and a tap at x 29.5, a touch at 30.0 keeps the gesture and one beyond it gives it up.
        if (dragThreshold > 0 && glm::distance(glm::vec2(p), glm::vec2(tappedAt)) > dragThreshold) {
            userInteractionDisabled = true;
        }
    }
    void Cancel(const glm::vec3& p) override {
        // Lowers the flag that Touch() raised; left up, it would carry over into the next gesture.
        userInteractionDisabled = false;
        Write("cancel", p);
    }
    void Release(const glm::vec3& p) override { Write("release", p); }

private:
    void Write(const std::string& what, const glm::vec3&) { log->push_back(name + " " + what); }
};

/// A game with its seven screens, stepped at 60 frames a second.
struct AppGame {
    // A test can name its own controller type, which must derive from Kelvarin because game points
    // to it as one.
    template <class Controller = Kelvarin>
    void Build() {
        // Fixed here so that results do not depend on the language of the machine.
        host.device.systemLanguage = "English";
        host.device.debugBuild = false;  // as players have it: analytics on
        // Has to come before AddButton(), which uses this loader and draws its buttons with the
        // square picture.
        loader = &shell::test::AddLoader({"square"});

        controller = platform::SceneObject::Create("Kelvarin");
        store = &controller->Add<shell::SaveData>();
        // Far longer than a test runs, so no periodic write falls into the middle of one.
        store->writerPeriod = std::chrono::hours(1);
        profile = &controller->Add<shell::PlayerProfile>();
        music = &controller->Add<shell::MusicPlayer>();
        music->menuMusic = std::make_shared<platform::AudioClip>("menu", "");
        music->chapter2Music = std::make_shared<platform::AudioClip>("chapter2", "");
        ownLevels = &controller->Add<shell::test::FakeOwnLevels>();
        game = &controller->Add<Controller>();

        auto& camera = platform::SceneObject::Create("camera")->Add<platform::Camera>();
        camera.orthographicSize = 56.8f;
        game->gameCamera = &camera;
        stage = &platform::SceneObject::Create("stage")->Add<animation::Stage>();
        game->stage = stage;

        game->mainMenu = Root<FakeMenu>("mainMenu");
        game->campaignLevels = Root<FakeCampaign>("campaignLevels");
        // The controller gets this screen in two forms, the root object and the component on it;
        // campaign is the same component under its fake type, for tests to set up.
        campaign = game->campaignLevels->Get<FakeCampaign>();
        game->levelSelect = campaign;
        game->playfield = Root<FakePlay>("playfield");
        play = game->playfield->Get<FakePlay>();
        play->name = "play";
        // Sits on the playfield's root beside FakePlay, which hands it out through
        // GetFinishScreen().
        prompts = &Screen<FakePrompts>(*game->playfield);
        play->prompts = prompts;
        game->editor = Root<FakePlay>("editor");
        editorField = game->editor->Get<FakePlay>();
        editorField->name = "edit";
        Screen<FakeEditorTool>(*game->editor);
        game->editorLevels = Root<FakeList>("editorLevels");
        game->levelList = game->editorLevels->Get<FakeList>();
        game->cloud = Root<FakeCloud>("cloud");
        game->intro = Root<FakeIntro>("intro");
        popups = &Screen<FakePopups>(*platform::SceneObject::Create("popups"));
        game->levelSelectPopup = popups;
        tutorial = &Screen<FakeTutorial>(*platform::SceneObject::Create("editorTutorial"));
    }

    /// Wires the scene and runs its first frame, in which the starts run.
    void Start() {
        host.GetScene().Wire();
        host.Step();
        // Drops whatever the screens wrote while starting, so a test's expected log begins with
        // its own first action.
        log.clear();
    }
    void Step(int frames = 1) { host.Step(frames); }

    /// A button under the stage, two world units square, centred at the world point.
    RecordingButton& AddButton(const std::string& name, glm::vec2 at) {
        auto symbol = shell::test::Symbol(
            name, {shell::test::Layer("art", {shell::test::Span(0, 13, {shell::test::Picture("square")})})});
        auto& player = shell::test::AddPlayer(*loader, symbol, name, &stage->Object());
        // The stage is never moved here, so a local position under it is also the world point. A
        // button at {30, 50} covers 29 to 31 across and 49 to 51 upwards.
        player.Object().SetLocalPosition({at, 0});
        auto& button = player.Object().Add<RecordingButton>();
        button.name = name;
        button.log = &log;
        return button;
    }
    /// A button hidden from the hit test: a scroller that takes gestures over.
    RecordingButton& AddScroller(const std::string& name) {
        // Without a player or picture there is nothing to hit, so it hears a gesture just when
        // another button names it as parentInput or it is the back button.
        auto& button = platform::SceneObject::Create(name)->Add<RecordingButton>();
        button.name = name;
        button.log = &log;
        return button;
    }
    /// The picture pixel that shows the world point.
    glm::vec2 Pixel(glm::vec2 world) const {
        // Needs the camera from Build(). Scripted input takes pixels, so tests convert their world
        // points here.
        return glm::vec2(game->gameCamera->WorldToScreenPoint({world, 0}));
    }
    // Scripted input is filed under a frame number; an event queued for this frame is read by the
    // next Step().
    int64_t Next() const { return host.NextFrame(); }

    bool Active(const platform::Handle<platform::SceneObject>& root) const { return root->ActiveSelf(); }

    host::HeadlessHost host;
    Log log;
    // These pointers are null until Build() sets them and own nothing. Each is good as long as its
    // object lives: after a test destroys the tutorial's object, tutorial must not be used again.
    animation::FLALoader* loader = nullptr;
    platform::SceneObject* controller = nullptr;
    shell::SaveData* store = nullptr;
    shell::PlayerProfile* profile = nullptr;
    shell::MusicPlayer* music = nullptr;
    shell::test::FakeOwnLevels* ownLevels = nullptr;
    Kelvarin* game = nullptr;
    animation::Stage* stage = nullptr;
    FakeCampaign* campaign = nullptr;
    FakePlay* play = nullptr;
    FakePlay* editorField = nullptr;
    FakePrompts* prompts = nullptr;
    FakePopups* popups = nullptr;
    FakeTutorial* tutorial = nullptr;

private:
    template <class T>
    T& Screen(platform::SceneObject& on) {
        T& screen = on.Add<T>();
        // Gives the fake its log before a frame can run and call it.
        screen.log = &log;
        return screen;
    }
    template <class T>
    platform::SceneObject* Root(const std::string& name) {
        platform::SceneObject* root = platform::SceneObject::Create(name);
        Screen<T>(*root);
        return root;
    }
};

}  // namespace app::test
