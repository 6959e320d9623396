/*
 * Runs the short sequence at a level's start from a list of held animations, released one at a
 * time. Playing it fills the list, holds the players at zero speed, sets the countdown and turns
 * input off. Step counts down, releases the front entry and sets the next delay; with the list
 * empty it ends the countdown and turns input on. A countdown of exactly zero means not running,
 * so a tutorial level can hold a full list until the countdown is set again from outside.
 */
#include "puzzle/play/opening.h"

#include <algorithm>
#include <limits>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "platform/text/format.h"
#include "puzzle/faces/shadowed.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/target.h"
#include "puzzle/play/playfield.h"
#include "puzzle/play/shell_links.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {

namespace {
using animation::Fla::SymbolInstance;
/// The highest colour that opens; the liquid soap (100) gets no opening.
constexpr int kHighestOpeningColor = 5;

// A 20-frame symbol is set to 19.999, just short of its end, so that the last frame shows. Objects
// without a player or a symbol are left as they are.
void ShowLastFrame(platform::SceneObject& object) {
    if (auto* player = object.Get<SymbolInstance>(); player != nullptr && player->symbol) {
        player->SetFirstFrame(player->symbol->GetLength() - 0.001f);
    }
}

bool IsCampaign() {
    return shell_links::LoadType() == shell_links::MapType::Campaign;
}
}  // namespace

void Opening::Play(bool play) {
    if (!play) {
        SetupStartAnim();
        return;
    }
    PlayStartAnim();
    // PlayStartAnim sets the countdown, so it has to be cleared after that call. The list stays
    // filled and input stays off.
    if (IsTutorialPlaying()) {
        startAnimTimer = 0.0f;  // the tutorial popup's closing starts it
    }
}

// Chapter and level count from zero here, while the banner shows them from one. The first level of
// each campaign chapter qualifies, and so do the ones shown as 1 - 2, 1 - 4, 1 - 5 and 2 - 2.
bool Opening::IsTutorialPlaying() const {
    if (!IsCampaign()) {
        return false;
    }
    const int c = shell_links::Loaded()->selectedChapter;
    const int l = shell_links::Loaded()->selectedLevel;
    return l == 0 || (c == 0 && (l == 1 || l == 3 || l == 4)) || (c == 1 && l == 1);
}

void Opening::PlayStartAnim() {
    Playfield& board = *board_;
    startAnims.clear();
    if (CollisionManager* manager = board.collisionManager.Get()) {
        const auto& actors = manager->Actors();
        // Colours run from 5 down to 0, and each soap is followed directly by the targets of its
        // colour. With one soap and one target for each of colours 5 and 4 the list reads soap 5,
        // target 5, soap 4, target 4.
        for (int color = kHighestOpeningColor; color >= 0; --color) {
            for (const auto& a : actors) {
                Soap* soap = a->Piece<Soap>();
                if (soap == nullptr || soap->GetColor() != color) {
                    continue;
                }
                startAnims.push_back({soap->Object().Get<SymbolInstance>(), soap});
                for (const auto& b : actors) {
                    if (const Target* target = b->Piece<Target>();
                        target != nullptr && target->GetColor() == color) {
                        startAnims.push_back({target->Object().Get<SymbolInstance>(), nullptr});
                    }
                }
            }
        }
    }
    // A target that no soap's opening brings in (the liquid soap's, or one without its soap)
    // stands posed from the start instead of waiting unseen at the animation's first frame.
    for (Target* target : board.targets) {
        const SymbolInstance* player = target->Object().Get<SymbolInstance>();
        if (std::none_of(startAnims.begin(), startAnims.end(),
                         [&](const Start& s) { return s.player.Get() == player; })) {
            ShowPosed(*target);
        }
    }
    for (const Start& s : startAnims) {
        if (SymbolInstance* player = s.player.Get()) {
            player->PlayAnimation("start");
            player->EnableSoundEffectsOnLayers(std::vector<std::string>{"sfx start", "sfx"});
            player->playbackFPS = 0.0f;  // held until its turn
        }
    }
    // Each dust piece is scared by the soap nearest to it; the first soap wins a tie.
    for (Dust* dust : board.dusts) {
        Soap* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (Soap* soap : board.soaps) {
            const float d = glm::distance(soap->Object().Position(), dust->Object().Position());
            if (d < best) {
                best = d;
                nearest = soap;
            }
        }
        if (nearest != nullptr) {
            nearest->AddDustToScare(*dust);
        }
    }
    built_ = true;
    startAnimTimer = board.startAnimTimerStart;
    firstFrame_ = true;
    shell_links::DisableInput();
}

void Opening::ShowPosed(Target& target) {
    ShowLastFrame(target.Object());
    if (auto* face = target.Object().Get<Shadowed>(); face != nullptr && face->shadow) {
        ShowLastFrame(*face->shadow);
    }
}

void Opening::SetupStartAnim() {
    for (Target* target : board_->targets) {
        ShowPosed(*target);
    }
    if (board_->selection && board_->switchSoapSelector) {
        board_->switchSoapSelector->Init(board_->soaps);
    }
}

void Opening::Step(float dt) {
    Playfield& board = *board_;
    // An active cover stops the countdown, so the opening waits until the board can be seen.
    const bool covered = board.fade && board.fade->Object().ActiveSelf();
    if (startAnimTimer != 0.0f && !covered) {
        // The banner is handled on the first uncovered step rather than in PlayStartAnim, so it
        // does not run its animation behind the cover.
        if (firstFrame_) {
            firstFrame_ = false;
            SymbolInstance* banner = board.levelName.Get();
            if (!IsCampaign()) {
                if (banner != nullptr) {
                    banner->SetShown(false);
                }
                shell_links::ShowTopBanner();
            } else if (banner != nullptr && !banner->Object().ActiveSelf()) {
                banner->SetShown(true);
                banner->Play(0, -1, false);
                const shell::LoadedLevelData& loaded = *shell_links::Loaded();
                const std::string text =
                    platform::Format("{0} - {1}", loaded.selectedChapter + 1, loaded.selectedLevel + 1);
                banner->SetText("level_name", text);
                banner->SetText("LevelName", text);
            }
        }
        startAnimTimer -= dt;
        if (startAnimTimer <= 0.0f) {
            if (!startAnims.empty()) {
                const int left = static_cast<int>(startAnims.size());
                // The count is taken before the entry is removed, and the delay is the wait before
                // the next one. With soaps and targets alternating, four left means a soap starts
                // now and targetStartAnimTime passes before its target; three left means a target
                // starts and soapStartAnimTime follows.
                startAnimTimer = left % 2 == 1 ? board.soapStartAnimTime : board.targetStartAnimTime;
                // Copied, because the erase below destroys or overwrites the front element.
                const Start first = startAnims.front();
                startAnims.erase(startAnims.begin());
                if (Soap* soap = first.soap.Get()) {
                    soap->ScareDusts();
                }
                if (SymbolInstance* player = first.player.Get()) {
                    player->playbackFPS = SymbolInstance::kFramesPerSecond;
                }
            } else {
                // The subtraction usually ends below zero, for example 0.01 - 0.016 = -0.006, and
                // Running would take that as still going.
                startAnimTimer = 0.0f;
                shell_links::EnableInput();
                if (shell_links::IsCampaignLevel(0, 0)) {
                    board.ShowHelp();
                }
                if (Position::Turned() && board.switchSoapSelector) {
                    board.switchSoapSelector->Init(board.soaps);
                    if (Soap* selected = board.switchSoapSelector->SelectedSoap();
                        selected && board.selection) {
                        board.selection->SetLocalPosition(selected->Object().LocalPosition());
                        board.selection->SetActive(true);
                        if (auto* ring = board.selection->Get<SymbolInstance>()) {
                            ring->Play(true);
                        }
                    }
                }
            }
        }
    }
    // The banner goes only when the countdown is at zero and its own animation has finished,
    // whichever comes last; the top banner then takes its place.
    if (startAnimTimer == 0.0f) {
        if (SymbolInstance* banner = board.levelName.Get();
            banner != nullptr && banner->Object().ActiveSelf() && banner->animFinished) {
            banner->SetShown(false);
            shell_links::ShowTopBanner();
        }
    }
}

}  // namespace puzzle
