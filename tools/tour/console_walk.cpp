#include "console_walk.h"

#include <array>

#include "console/controller/switch_kelvarin.h"
#include "host/headless/headless_host.h"
#include "online/requests/request_manager.h"
#include "platform/device/files.h"
#include "puzzle/board/position.h"
#include "scenes/console/console_scene.h"
#include "steps.h"

namespace tour {

namespace {

using Key = platform::Key;

/// The console scene on the headless host, walked by keys; each step is a key a player presses,
/// then a picture of what it led to.
class KeyWalker final : public Steps {
public:
    KeyWalker(const Options& options, std::vector<std::string>& saved)
        : Steps(options, saved, "console-"), host_(HostOptions(options)) {
        host_.device.systemLanguage = options.language;
        failed_ = scenes::BuildConsole(host_.GetScene(), host_.Launch());
        host_.GetScene().Wire();
        if (auto* controller = host_.GetScene().FindObject("Kelvarin")) {
            game_ = controller->Get<console::SwitchKelvarin>();
        }
        if (failed_.empty() && game_ == nullptr) {
            failed_ = "the console scene has no main controller";
        }
    }
    ~KeyWalker() override { puzzle::Position::SetTurned(false); }

    static host::HeadlessOptions HostOptions(const Options& options) {
        host::HeadlessOptions host;
        host.launch.console = true;
        host.launch.screenWidth = options.width;
        host.launch.screenHeight = options.height;
        return host;
    }
    void Run(float seconds) {
        if (failed_.empty()) {
            host_.StepFor(seconds);
        }
    }
    /// Presses the keys one after another, then lets `after` seconds pass.
    void Press(std::initializer_list<Key> keys, float after = 1) {
        for (Key key : keys) {
            if (!failed_.empty()) {
                return;
            }
            host_.input.Key(host_.NextFrame(), key);
            Run(0.3f);
        }
        Run(after);
    }
    /// A key pressed while a modifier is held: the sticks of the emulation.
    void PressWith(Key modifier, Key key, float after = 0.3f) {
        if (!failed_.empty()) {
            return;
        }
        const int64_t at = host_.NextFrame();
        host_.input.KeyDownAt(at, modifier);
        host_.input.Key(at + 1, key);
        host_.input.KeyUpAt(at + 3, modifier);
        Run(after);
    }
    bool Shows(const platform::Handle<platform::SceneObject>& root) const {
        return root && root->ActiveSelf();
    }
    console::SwitchKelvarin& Game() { return *game_; }
    host::HeadlessHost& Host() { return host_; }

private:
    bool SavePng(const std::string& path) override { return host_.SavePng(path); }

    host::HeadlessHost host_;
    console::SwitchKelvarin* game_ = nullptr;
};

void MenusAndOptions(KeyWalker& walk) {
    walk.Run(2);
    walk.Shot("main-menu");
    walk.Press({Key::Up, Key::Up, Key::A});  // the options button
    walk.Shot("options");
    walk.Press({Key::Down, Key::Down, Key::Down, Key::Down, Key::A});
    walk.Shot("options-rumble");
    walk.Press({Key::Down, Key::A});
    walk.Press({Key::B});
    walk.Press({Key::Down, Key::A});
    walk.Shot("options-saved-games");
    walk.Press({Key::A});
    walk.Shot("options-saved-games-slots");
    walk.Press({Key::B, Key::B});
    walk.Press({Key::Down, Key::Down, Key::Down, Key::A});
    walk.Shot("options-language");
    walk.Press({Key::B, Key::B});
    walk.Check(walk.Shows(walk.Game().mainMenu), "the options did not close onto the main menu");
}

void IntroAndFirstLevel(KeyWalker& walk) {
    walk.Press({Key::Down, Key::Down, Key::A}, 2);  // from the options button round to play
    walk.Check(walk.Shows(walk.Game().intro), "play did not start the intro");
    for (int panel = 1; panel <= 5; ++panel) {
        walk.Shot("intro-" + std::to_string(panel));
        walk.Press({Key::A}, panel == 3 ? 3 : 1.5f);
        if (panel == 3) {
            ++panel;  // the fourth panel plays through by itself
        }
    }
    walk.Run(3);
    walk.Check(walk.Shows(walk.Game().playfield), "the intro did not lead to the first level");
    walk.Shot("level-1-1-tutorial");
    walk.Press({Key::A}, 2);
    walk.Shot("level-1-1");
    walk.Press({Key::Escape});
    walk.Shot("pause");
    walk.Press({Key::B});
    walk.Press({Key::Y});
    walk.Shot("restart");
    walk.Press({Key::B});
    walk.Press({Key::X});
    walk.Shot("help");
    walk.Press({Key::B}, 2);
    walk.Press({Key::Down}, 2);
    walk.Press({Key::Right}, 8);
    walk.Shot("result");
    walk.Press({Key::A}, 1);
    walk.Press({Key::A}, 3);
    walk.Shot("level-1-2");
}

void LevelSelect(KeyWalker& walk) {
    for (int press = 0; press < 4 && !walk.Shows(walk.Game().campaignLevels); ++press) {
        walk.Press({Key::A}, 1);  // the second level's tutorial cards
    }
    walk.Press({Key::Escape});
    walk.Press({Key::Down, Key::Down, Key::A}, 3);  // the pause card's exit
    walk.Check(walk.Shows(walk.Game().campaignLevels),
               "the pause card's exit did not lead to the level select");
    walk.Shot("level-select");
    walk.Press({Key::RightShift}, 1.5f);
    walk.Shot("level-select-chapter-2");
    walk.Press({Key::A});
    walk.Shot("level-select-open-chapter");
    walk.Press({Key::A});
    walk.Shot("level-select-not-enough-secrets");
    walk.Press({Key::A}, 1);     // the card's OK, back on the offer
    walk.Press({Key::B}, 1.5f);  // the offer closes
    walk.Press({Key::B}, 2);     // and the level select goes back
    walk.Check(walk.Shows(walk.Game().mainMenu), "B on the level select did not lead to the main menu");
}

void Editor(KeyWalker& walk) {
    walk.Press({Key::Down, Key::Down, Key::A}, 2);  // from play to the editor's button
    walk.Check(walk.Shows(walk.Game().editorLevels), "the editor's button did not lead to the own levels");
    walk.Shot("own-levels-empty");
    walk.Press({Key::A}, 2);  // the create-new tile
    walk.Check(walk.Shows(walk.Game().editor), "the create-new tile did not open the editor");
    // A soap in the middle of the board (its target comes two cells below it), picked up and
    // carried to the right.
    walk.Press({Key::Right, Key::Right, Key::Right, Key::Down, Key::Down, Key::A});
    walk.Shot("editor");
    walk.Press({Key::A, Key::Right});
    walk.Shot("editor-piece-held");
    walk.Press({Key::Left, Key::A, Key::Y}, 1);  // back in line with its target, put down
    walk.Check(walk.Shows(walk.Game().playfield), "Y did not start the test play");
    walk.Press({Key::Down}, 6);  // onto its target: solved, but with no dust it proves nothing
    walk.Shot("editor-not-proven");
    walk.Press({Key::Down, Key::A}, 2);  // the card's back to the editor
    walk.Check(walk.Shows(walk.Game().editor), "the result's pencil did not lead back to the editor");
    // The target a cell further down, and a dust bunny on the way: the test proves the level.
    walk.Press({Key::Down, Key::Down, Key::A, Key::Down, Key::A, Key::Up, Key::Up});
    walk.PressWith(Key::RightAlt, Key::Right);
    walk.Press({Key::A});
    walk.Shot("editor-with-dust");
    walk.Press({Key::Y}, 1);
    walk.Press({Key::Down}, 2);  // the soap stops where it cleans the dust
    walk.Press({Key::Down}, 7);
    walk.Shot("editor-proven");
    walk.Press({Key::A}, 2);
    walk.Check(walk.Shows(walk.Game().editor), "the proven card's pencil did not lead back to the editor");
    walk.PressWith(Key::RightAlt, Key::Down);
    walk.Press({Key::Left, Key::A, Key::Escape});
    walk.Shot("editor-keep-changes");
    walk.Press({Key::A}, 2);
    walk.Check(walk.Shows(walk.Game().editorLevels), "keeping the changes did not lead to the own levels");
    walk.Shot("own-levels");
    walk.Press({Key::X});
    walk.Shot("own-levels-delete");
    walk.Press({Key::B});
}

/// The online levels that the walk's level server lists: campaign boards under players' names.
struct SampleLevel {
    const char* name;
    const char* creator;
    const char* board;
    int plays, likes;
};
constexpr std::array<SampleLevel, 7> kTopLevels{{
    {"Foam Party", "Ann", "1/01.xml", 412, 96},
    {"Duck Pond", "Milo", "2/05.xml", 388, 81},
    {"Rinse and Repeat", "Yuki", "1/07.xml", 301, 77},
    {"Slippery Steps", "Lena", "3/02.xml", 297, 64},
    {"Suds Run", "Omar", "4/03.xml", 250, 58},
    {"Bubble Bath", "Sofia", "2/11.xml", 199, 41},
    {"Spa Day", "Jun", "5/07.xml", 154, 30},
}};
constexpr std::array<SampleLevel, 8> kNewLevels{{
    {"Tub Time", "Kai", "1/12.xml", 3, 1},
    {"Soap Opera", "Ines", "3/09.xml", 8, 2},
    {"Towel Maze", "Pavel", "4/14.xml", 1, 0},
    {"Drip Drop", "Mia", "2/17.xml", 12, 4},
    {"Shower Song", "Leo", "5/02.xml", 5, 1},
    {"Lather Up", "Aiko", "3/16.xml", 0, 0},
    {"Squeaky Clean", "Noah", "1/15.xml", 7, 3},
    {"Splash Zone", "Emma", "4/08.xml", 2, 0},
}};

/// The level server's list as a player sees it: the most liked levels and the newest ones.
std::string OnlineList(const platform::Content& content) {
    int id = 1000;
    auto segment = [&](const char* title, const auto& levels) {
        std::string text = std::string("<segment name=\"") + title + "\">";
        for (const SampleLevel& level : levels) {
            const auto board = content.Read(std::string("levels/") + level.board);
            const std::string payload =
                online::RequestManager::Base64Encode(board ? std::string(board->begin(), board->end()) : "");
            text += std::string("<level levelName=\"") + level.name + "\" creatorName=\"" + level.creator +
                    "\" id=\"" + std::to_string(++id) + "\" NumberOfPlays=\"" + std::to_string(level.plays) +
                    "\" NumberOfLikes=\"" + std::to_string(level.likes) + "\" base64=\"" + payload + "\"/>";
        }
        return text + "</segment>";
    };
    return "<list>" + segment("Top 10", kTopLevels) + segment("Recent", kNewLevels) + "</list>";
}

void Online(KeyWalker& walk) {
    const platform::Content* content = walk.Host().GetScene().GetServices().content;
    const std::string list = content != nullptr ? OnlineList(*content) : "<list/>";
    walk.Host().http.responder = [list](const std::string& url, const platform::Http::Fields&) {
        const std::string name = url.substr(url.rfind('/') + 1);
        if (name == "Register") {
            return host::RecordingHttp::Reply{200, R"(<r><user userID="tour"/></r>)"};
        }
        if (name == "GetList") {
            return host::RecordingHttp::Reply{200, list};
        }
        if (name == "StartLevel") {
            return host::RecordingHttp::Reply{200, R"(<r><level name="Foam Party" base64=""/></r>)"};
        }
        return host::RecordingHttp::Reply{200, "ok"};
    };
    walk.Press({Key::RightShift}, 2);
    walk.Check(walk.Game().buttonInFocus && walk.Shows(walk.Game().editorLevels),
               "the right trigger did not lead to the online levels");
    walk.Press({Key::Right});
    walk.Shot("online-top10");
    walk.Press({Key::RightShift}, 2);
    walk.Press({Key::Down});
    walk.Shot("online-newest");
    walk.Press({Key::LeftShift}, 2);
    walk.Press({Key::A}, 3);  // the first level: its red soap right, then down the turned board
    walk.Check(walk.Shows(walk.Game().playfield), "an online tile did not start its level");
    walk.Press({Key::Down}, 2);
    walk.Press({Key::Right}, 8);
    walk.Shot("online-result");
    walk.Press({Key::A}, 4);
    walk.Check(walk.Shows(walk.Game().editorLevels), "the like did not lead back to the online levels");
}

}  // namespace

std::string ConsoleWalk(const Options& options, std::vector<std::string>& saved) {
    KeyWalker walk(options, saved);
    if (!walk.Failed().empty()) {
        return walk.Failed();
    }
    MenusAndOptions(walk);
    IntroAndFirstLevel(walk);
    LevelSelect(walk);
    Editor(walk);
    Online(walk);
    return walk.Failed();
}

}  // namespace tour
