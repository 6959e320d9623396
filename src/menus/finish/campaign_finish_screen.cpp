/*
 * Turns a solved level's outcome into a graded card and a timed tally. SetStars resets the screen,
 * picks the figure layout for the dust count and sets the end text; Update then moves animIdx from
 * NotStarted through Opening to Done, opening one figure per interval. SkipFinishAnim jumps to
 * Done from either earlier phase. Both routes share currentDust, so a skip goes on where the tally
 * stopped, and both end by focusing the next button.
 */
#include "menus/finish/campaign_finish_screen.h"

#include <memory>
#include <string>

#include "animation/tree/layer.h"
#include "platform/scene/scene.h"
#include "puzzle/pieces/dust.h"
#include "shell/audio/sound_player.h"
#include "shell/game/game.h"

namespace menus {
namespace {

constexpr const char* kDustLoop = "dust";
constexpr const char* kDustCleared = "dustCleared";
constexpr const char* kDustLeft = "dustLeft";
constexpr const char* kLoopWhenDone = "loopWhenDone";
constexpr const char* kOpenDusts = "openDusts";
constexpr const char* kStartWhenDone = "startWhenDone";
constexpr float kSkipLead = 0.01f;  // how far before its end a skipped span is put

const animation::InternalFrame* Span(const animation::Fla::SymbolInstance& s, const std::string& label) {
    if (!s.symbol) {
        return nullptr;
    }
    for (const auto& layer : s.symbol->layers) {
        for (const auto& frame : layer.frames) {
            if (frame.name == label) {
                return &frame;
            }
        }
    }
    return nullptr;
}

// Tells which labelled span a figure is on by comparing its startTime with the span's first frame;
// exact float equality works because both stand for the same whole frame number.
bool BeganAt(const animation::Fla::SymbolInstance& s, const char* label) {
    const auto* span = Span(s, label);
    return span != nullptr && s.startTime == static_cast<float>(span->index);
}

}  // namespace

animation::Fla::SymbolInstance* CampaignFinishScreen::Figure(int layout, int index) const {
    // A level without dusts asks for layout -1 and gets no figure here.
    if (layout < 0 || layout >= kLayouts || index < 0 || index >= static_cast<int>(dusts[layout].size())) {
        return nullptr;
    }
    auto* o = dusts[layout][index].Get();
    return o != nullptr ? o->Get<animation::Fla::SymbolInstance>() : nullptr;
}

void CampaignFinishScreen::SetStars(int /*s0*/, bool secretFound, std::span<puzzle::Dust* const> dustPieces) {
    std::vector<bool> cleaned;
    for (auto* d : dustPieces) {
        // A null piece keeps its place in the list and counts as not cleaned.
        cleaned.push_back(d != nullptr && d->IsPickedUp());
    }
    SetStars(secretFound, std::move(cleaned));
}

bool CampaignFinishScreen::Clean() const {
    for (bool c : dustsOnMap) {
        if (!c) {
            return false;
        }
    }
    // A level with no dusts counts as clean, so finding its secret is enough for the perfect
    // grade.
    return true;
}

void CampaignFinishScreen::SetStars(bool secretFound, std::vector<bool> cleaned) {
    // These two symbols are started on the first call alone, while the glitter below restarts on
    // each call.
    if (!layoutsCollected_) {
        layoutsCollected_ = true;
        for (auto* s : {thumbsUp.Get(), secret.Get()}) {
            if (s != nullptr) {
                s->Play(true);
            }
        }
    }
    for (auto& layer : glitterLayers) {
        if (!layer) {
            continue;
        }
        for (auto* child : layer->Children()) {
            if (auto* s = child->Get<animation::Fla::SymbolInstance>()) {
                s->SetFirstFrame(0);
                s->Play(true);
            }
        }
    }
    if (auto* c = crown.Get()) {
        c->SetActive(secretFound);
    }
    dustsOnMap = std::move(cleaned);
    animIdx = NotStarted;
    currentDust = 0;
    currentDustTime = 0;
    const int n = static_cast<int>(dustsOnMap.size());
    if (auto* counter = dustsSymbol.Get()) {
        counter->Object().SetActive(n > 0);
        if (n > 0) {
            // The counter's frames start at zero: three dusts show frame 2.
            counter->SetFirstFrame(static_cast<float>(n - 1));
        }
    }
    for (int k = 0; k < kLayouts; ++k) {
        for (auto& o : dusts[k]) {
            auto* figure = o ? o->Get<animation::Fla::SymbolInstance>() : nullptr;
            if (figure == nullptr) {
                continue;
            }
            figure->StopAnimation();
            figure->startTime = figure->endTime = 0;
            figure->SetFirstFrame(0);
            figure->loop = animation::Fla::Loop::SingleFrame;
            figure->PlayAnimation(kDustLoop, true);
            if (const auto* span = Span(*figure, kDustLoop)) {
                // Set after PlayAnimation, so each figure loops from a random point and the row
                // does not move in step. A span at frame 10 lasting 20, with a draw of 0.25,
                // starts at 15.
                figure->playbackTime =
                    span->index + platform::Scene::Current().RandomValue() * span->duration;
            }
            if (auto* parent = o->Parent()) {
                if (auto* layer = parent->Get<animation::Layer>()) {
                    // With n = 3 the layout k = 2 stays a normal layer, and the layers of the
                    // other layouts become guides.
                    layer->guide = n != k + 1;
                }
            }
            o->SetActive(n == k + 1);
        }
    }
    const bool clean = Clean();
    auto* sounds = shell::SoundPlayer::Shared();
    float frame = kEndOk;
    if (secretFound && clean) {
        frame = kEndPerfect;
        if (sounds != nullptr) {
            sounds->PlayPerfect();
        }
    } else if (clean || secretFound) {
        frame = clean ? kEndClean : kEndSecret;
        if (sounds != nullptr) {
            sounds->PlayAlmostPerfect();
        }
    } else if (sounds != nullptr) {
        sounds->PlayOk();
    }
    if (auto* text = endText.Get()) {
        text->SetFirstFrame(frame);
    }
    if (skipButton) {
        if (auto* game = shell::Game::Shared()) {
            game->FocusOnButton(skipButton.Get());
        }
    }
    if (auto* result = Result()) {
        // The secret's sound layer is asked for only when the secret was found.
        if (secretFound) {
            result->EnableSoundEffectsOnLayers(std::vector<std::string>{"sfx secret", "sfx buttons"});
        } else {
            result->EnableSoundEffectsOnLayers(std::vector<std::string>{"sfx buttons"});
        }
    }
    if (auto* game = shell::Game::Shared()) {
        game->SetBackButton(backButton.Get());
    }
}

void CampaignFinishScreen::OpenDust(int index, bool withSound) {
    const int n = static_cast<int>(dustsOnMap.size());
    auto* figure = Figure(n - 1, index);
    if (figure == nullptr) {
        return;
    }
    figure->PlayAnimation(dustsOnMap[index] ? kDustCleared : kDustLeft, false);
    if (withSound) {
        figure->EnableSoundEffectsOnLayers(std::vector<std::string>{"sfx survive 1", "sfx survive 2"});
    }
}

void CampaignFinishScreen::Update() {
    // Runs in every phase, ahead of the returns below, since figures may still be opening after
    // the tally is Done.
    for (int k = 0; k < kLayouts; ++k) {
        for (size_t i = 0; i < dusts[k].size(); ++i) {
            auto* figure = Figure(k, static_cast<int>(i));
            if (figure == nullptr || !figure->animFinished || figure->looping) {
                continue;
            }
            // A cleared figure is held just before its span ends: 15 frames from frame 40 stop at
            // 54.99. A figure whose dust was left goes on to a loop instead.
            if (BeganAt(*figure, kDustCleared)) {
                const auto* span = Span(*figure, kDustCleared);
                figure->StopAnimation();
                figure->SetFirstFrame(static_cast<float>(span->index + span->duration) - kSkipLead);
            } else if (BeganAt(*figure, kDustLeft)) {
                figure->PlayAnimation(kLoopWhenDone, true);
            }
        }
    }
    auto* result = Result();
    // The tally waits while the card itself plays, both for its opening and for the openDusts
    // span.
    if (result != nullptr && result->playing) {
        return;
    }
    if (animIdx == NotStarted) {
        if (result != nullptr) {
            result->PlayAnimation(kOpenDusts, false);
        }
        animIdx = Opening;
        return;
    }
    if (animIdx != Opening) {
        return;
    }
    currentDustTime += platform::Time().deltaTime;
    if (currentDustTime <= kDustInterval) {
        return;
    }
    // This test comes after the wait, so the last figure also gets its interval before the card
    // goes on. Three dusts open after about 0.2, 0.4 and 0.6 seconds, and startWhenDone plays at
    // about 0.8.
    if (currentDust >= static_cast<int>(dustsOnMap.size())) {
        if (result != nullptr) {
            result->PlayAnimation(kStartWhenDone, false);
        }
        animIdx = Done;
        FocusOnNextButton();
        return;
    }
    OpenDust(currentDust, true);
    ++currentDust;
    currentDustTime = 0;
}

void CampaignFinishScreen::SkipFinishAnim() {
    if (animIdx == Done) {
        return;
    }
    // Done keeps Update from taking up the tally again once the card stops playing.
    animIdx = Done;
    for (; currentDust < static_cast<int>(dustsOnMap.size()); ++currentDust) {
        OpenDust(currentDust, false);
    }
    if (auto* result = Result()) {
        result->PlayAnimation(kStartWhenDone, false);
        if (const auto* span = Span(*result, kStartWhenDone)) {
            const float end = static_cast<float>(span->index + span->duration);
            // For a span ending at 100, playback stands at 99.99 and lastFrame just behind it at
            // 99.98, so only the tail is left to play.
            result->playbackTime = end - kSkipLead;
            result->lastFrame = end - 2 * kSkipLead;
        }
    }
    FocusOnNextButton();
}

void CampaignFinishScreen::SetLevelName(const std::string& name) {
    for (auto& s : levelNames) {
        if (s) {
            s->SetText("LevelName", name);
        }
    }
}

void CampaignFinishScreen::ShowLevelName() {
    for (auto& s : levelNames) {
        if (!s) {
            continue;
        }
        s->Object().SetActive(true);
        s->SetEnabled(true);
        s->Play(false);
        // Set after Play so that this end is the one that holds and the name stops at frame 38.
        s->endTime = kLevelNameEnd;
    }
}

void CampaignFinishScreen::FocusOnNextButton() {
    if (!nextButton) {
        return;
    }
    if (auto* game = shell::Game::Shared()) {
        game->FocusOnButton(nextButton.Get());
    }
}

}  // namespace menus
