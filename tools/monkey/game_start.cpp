#include "game_start.h"

#include "puzzle/board/position.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/game.h"
#include "shell/save/save_data.h"
#include "shell/services/loading_script.h"

namespace monkey {

namespace {

constexpr int kPhoneWidth = 750, kPhoneHeight = 1334;
constexpr int kConsoleWidth = 1280, kConsoleHeight = 720;
/// The desktop writer wakes this often, in seconds, and writes what was handed over meanwhile.
constexpr float kWriterPeriod = 1;
/// The writer's sleep when the monkey keeps its time.
constexpr auto kWriterAsleep = std::chrono::hours(24);

shell::SaveData* Store(platform::Scene& scene) {
    platform::SceneObject* controller = scene.FindObject("Kelvarin");
    return controller != nullptr ? controller->Get<shell::SaveData>() : nullptr;
}

host::HeadlessOptions Options(bool console, uint32_t seed) {
    host::HeadlessOptions options;
    options.seed = seed;
    options.launch.console = console;
    options.launch.screenWidth = console ? kConsoleWidth : kPhoneWidth;
    options.launch.screenHeight = console ? kConsoleHeight : kPhoneHeight;
    return options;
}

}  // namespace

GameStart::GameStart(bool console, uint32_t seed, const DataFolder& data)
    : random_(seed), host_(std::make_unique<host::HeadlessHost>(Options(console, seed))) {
    host_->files.Contents() = data;
    host_->Scenes().Add(shell::LoadingScript::kMainScene,
                        [](platform::Scene& scene, const platform::LaunchOptions& launch) {
                            std::string error = scenes::BuildGame(scene, launch);
                            if (shell::SaveData* store = Store(scene)) {
                                store->writerPeriod = kWriterAsleep;
                            }
                            return error;
                        });
    error_ = scenes::BuildBoot(host_->GetScene(), host_->Launch());
    host_->GetScene().Wire();
}

GameStart::~GameStart() {
    host_.reset();
    puzzle::Position::SetTurned(false);
}

app::Kelvarin* GameStart::Game() {
    // The boot scene gives way to the main scene; the controller is looked up once per scene.
    if (&host_->GetScene() != scene_) {
        scene_ = &host_->GetScene();
        platform::SceneObject* controller = scene_->FindObject("Kelvarin");
        game_ = controller != nullptr ? controller->Get<app::Kelvarin>() : nullptr;
        if (game_ == nullptr) {
            scene_ = nullptr;  // look again next time
        }
    }
    return game_;
}

void GameStart::Step(float dt) {
    host_->Step(1, dt);
    if (error_.empty()) {
        error_ = host_->SceneError();
    }
    KeepWriterTime(dt);
}

void GameStart::KeepWriterTime(float dt) {
    shell::SaveData* store = Game() != nullptr ? Game()->GetSaveData() : nullptr;
    if (store == nullptr || !store->IsSaving()) {
        writeIn_ = -1;
        return;
    }
    if (writeIn_ < 0) {
        // Handed over somewhere in the writer's sleep.
        writeIn_ = std::uniform_real_distribution<float>(0, kWriterPeriod)(random_);
    }
    writeIn_ -= dt;
    if (writeIn_ <= 0) {
        store->WritePending();
        writeIn_ = -1;
    }
}

DataFolder GameStart::End() {
    // The store's writer thread ends with the scene, so the folder is read only after that.
    host_->EndScene();
    scene_ = nullptr;
    game_ = nullptr;
    return host_->files.Contents();
}

}  // namespace monkey
