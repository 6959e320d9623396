/*
 * Lays out the campaign pages, fills the level buttons from the player profile and plays the
 * opening of a newly unlocked chapter. Activate sets up the locks if that hasn't happened yet,
 * lets the scroll measure its pages, then runs Show, CheckUnlockedChapter and
 * PlayUnlockedChaperAnim in that order; CheckLocks repeats those three. A chapter counts as new
 * while the profile has it open but its lock object is still active, so the lock objects are
 * themselves state. unlockedChapter carries that chapter to Animate, which fades its page in,
 * hides finished locks and looks for the next one.
 */
#include "menus/level_select/new_level_select.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "menus/common/find.h"
#include "menus/effects/secret_counter.h"
#include "menus/level_select/level_buttons.h"
#include "menus/level_select/level_select_popup.h"
#include "menus/level_select/new_level_pack_scroll.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"

namespace menus {
namespace {

constexpr const char* kButtonBase = "level locked_anim.xml";
constexpr const char* kAltBase = "level alt.xml";
// The library numbers same-named children: the first level's object carries the last suffix.
constexpr int kFirstLevelSuffix = 18;
constexpr int kPriceText = 0;

// Level 0 gets suffix 18, level 1 none, and from level 2 on the suffix is the index less two:
// level 2 ends in "_0", level 19 in "_17". LevelIndexOf undoes this and has to change along with
// it.
std::string Numbered(const std::string& base, int level) {
    if (level == 0) {
        return base + "_" + std::to_string(kFirstLevelSuffix);
    }
    if (level == 1) {
        return base;
    }
    return base + "_" + std::to_string(level - 2);
}

}  // namespace

// Show passes these labels to PlayAnimation on the level's picture, so they must match its frame
// labels letter for letter.
const char* NewLevelSelect::StatusLabel(LevelStatus status) {
    switch (status) {
        case LevelStatus::NextPlayable:
            return "next_playable";
        case LevelStatus::NextUnlockable:
            return "skipwithAd";
        case LevelStatus::Done:
            return "done";
        case LevelStatus::DoneDustLeft:
            return "done_dustleft";
        case LevelStatus::DoneFoundBubble:
            return "done_foundbubble";
        case LevelStatus::DoneFoundBubbleDustLeft:
            return "done_foundbubble_dustleft";
        default:
            return "locked";
    }
}

std::string NewLevelSelect::ButtonName(int level) {
    return Numbered(kButtonBase, level);
}

// Inverse of ButtonName. A name without ".xml_" is taken as level 1; otherwise the digits start
// five characters on, past the marker itself. "_18" gives 0 and "_5" gives 7.
int NewLevelSelect::LevelIndexOf(const std::string& objectName) {
    const size_t at = objectName.find(".xml_");
    if (at == std::string::npos) {
        return 1;
    }
    const int n = std::atoi(objectName.c_str() + at + 5);
    return n == kFirstLevelSuffix ? 0 : n + 2;
}

// Can be null. Callers then treat the chapters as locked or do nothing.
shell::PlayerProfile* NewLevelSelect::Profile() const {
    auto* game = shell::Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

void NewLevelSelect::Awake() {
    // Pages one screen width apart, page 0 eight widths to the left of the screen.
    auto* camera = gameCamera.Get();
    // Page 0 is placed in local space and the others in world space from where it landed. With w =
    // 10 and page 0 at world x -80, page 3 goes to -50. An empty handle leaves a gap instead of
    // shifting the later pages.
    if (camera != nullptr && !chapters.empty() && chapters[0]) {
        const float w = camera->ViewBounds().Size().x;
        platform::SceneObject* first = chapters[0].Get();
        glm::vec3 p = first->LocalPosition();
        p.x = -8 * w;
        first->SetLocalPosition(p);
        const glm::vec3 origin = first->Position();
        for (size_t k = 1; k < chapters.size(); ++k) {
            if (auto* page = chapters[k].Get()) {
                glm::vec3 q = page->Position();
                q.x = origin.x + static_cast<float>(k) * w;
                page->SetPosition(q);
            }
        }
    }
}

void NewLevelSelect::Start() {
    Prepare();
}

// Puts every lock back first, then hides those of chapters the profile already has open, so that
// CheckUnlockedChapter doesn't take them for new. It can run again, as it does after a progress
// reset. In lockVisible chapter n is entry n - 1, and chapter 1 has no lock.
void NewLevelSelect::InitLocks() {
    locksInited = true;
    lockVisible = {false, true, true, true, true};
    for (auto& lock : chapterLocks) {
        if (!lock) {
            continue;
        }
        lock->SetActive(true);
        if (auto* button = lock->Get<shell::ButtonScript>()) {
            button->parentInput = scroll.Get();
        }
    }
    for (auto& anim : chapterAnims) {
        if (anim) {
            anim->Play(true);
        }
    }
    auto* profile = Profile();
    for (int n = 2; n <= kChapters; ++n) {
        if (profile != nullptr && profile->IsChapterUnlocked(n)) {
            if (auto* lock = GetChapterLock(n)) {
                lock->SetActive(false);
            }
            lockVisible[n - 1] = false;
        }
    }
}

void NewLevelSelect::Activate() {
    // Covers an activation that comes before Start. The locks must be settled before
    // CheckUnlockedChapter compares them with the profile.
    if (!locksInited) {
        InitLocks();
    }
    if (auto* s = scroll.Get()) {
        // The callback keeps a handle and resolves it only when the glide arrives, since this
        // screen may be gone by then and a bare pointer would dangle.
        platform::Handle<NewLevelSelect> self = this;
        s->onGlideArrived = [self]() {
            if (auto* me = self.Get()) {
                me->PlayUnlockedChaperAnim();
            }
        };
        // Has to come before CheckUnlockedChapter, which may centre a page and needs the pages
        // measured.
        s->Activate();
    }
    for (auto& lock : chapterLocks) {
        if (auto* symbol = lock ? lock->Get<animation::Fla::SymbolInstance>() : nullptr) {
            symbol->MakeLocal();
            symbol->SetText("10", std::to_string(shell::Game::GetChapterUnlockPrice() + kPriceText));
        }
    }
    Show();
    // Only the first activation may jump to the player's current chapter. Later ones pass false,
    // and then only a new chapter makes the two calls here move the strip.
    CheckUnlockedChapter(fistStart);
    fistStart = false;
    PlayUnlockedChaperAnim();
    if (auto* f = fade.Get()) {
        f->Object().SetActive(true);
        platform::Handle<NewLevelSelect> self = this;
        // The notification question waits until the fade has ended and its cover is switched off.
        f->FadeOut([self]() {
            auto* me = self.Get();
            if (me == nullptr) {
                return;
            }
            if (auto* cover = me->fade.Get()) {
                cover->Object().SetActive(false);
            }
            auto* profile = me->Profile();
            if (profile != nullptr && profile->ShouldAskNotifications()) {
                if (auto* popup = me->levelSelectPopup.Get()) {
                    popup->ShowNotifications();
                }
                profile->AskedForNotifications();
            }
        });
    }
    if (auto* counter = secretsCount.Get()) {
        auto* profile = Profile();
        counter->SetNumberWithoutAnim(profile != nullptr ? profile->GetNumberOfStars() : 0);
    }
    Activated();
}

void NewLevelSelect::CheckLocks() {
    Show();
    CheckUnlockedChapter(false);
    PlayUnlockedChaperAnim();
}

void NewLevelSelect::SelectChapter(int chapter) {
    if (auto* s = scroll.Get()) {
        s->ScrollToChapter(chapter);
    }
}

// Adds the script on the first pass and finds it again on later ones, so repeated Show calls don't
// stack components on a button.
CampaignLevelButton* NewLevelSelect::GetButtonScriptForButton(platform::SceneObject& button) {
    if (auto* script = button.Get<CampaignLevelButton>()) {
        return script;
    }
    return &button.Add<CampaignLevelButton>();
}

// The 0-based chapter goes through GetChapterIndex, which by default adds one for the page in
// front: chapter 2 is page 3. Returns null for an index out of range, an empty page handle or a
// missing child, and Show skips such buttons.
platform::SceneObject* NewLevelSelect::FindButton(int chapter, int level) {
    const int index = GetChapterIndex(chapter);
    if (index < 0 || index >= static_cast<int>(chapters.size()) || !chapters[index]) {
        return nullptr;
    }
    platform::SceneObject* buttons = FindNamed(chapters[index].Get(), Get20LevelSymbolName());
    return buttons != nullptr ? buttons->Find("Layer 1/" + ButtonName(level)) : nullptr;
}

// Rebuilds every button from the profile. The glow list is emptied first, or Animate would go on
// moving the glow of a level that is no longer the last played. IsChapterUnlocked counts chapters
// from 1, GetLevelStatus from 0.
void NewLevelSelect::Show() {
    lastNextPlayables.clear();
    auto* profile = Profile();
    for (int c = 0; c < kChapters; ++c) {
        const bool open = profile != nullptr && profile->IsChapterUnlocked(c + 1);
        for (int b = 0; b < kLevels; ++b) {
            platform::SceneObject* button = FindButton(c, b);
            if (button == nullptr) {
                continue;
            }
            // Slots beyond the chapter's level list are hidden: with 15 names, buttons 0 to 14
            // stay.
            if (b >= static_cast<int>(levels[c].size())) {
                button->SetActive(false);
                continue;
            }
            CampaignLevelButton* script = GetButtonScriptForButton(*button);
            script->chapter = c;
            script->parentInput = scroll.Get();
            button->SetActive(true);
            if (auto* own = button->Get<animation::Fla::SymbolInstance>()) {
                own->MakeLocal();
            }
            animation::Fla::SymbolInstance* alt = script->LevelAlt();
            if (alt == nullptr) {
                continue;
            }
            alt->MakeLocal();
            alt->SetText("1", std::to_string(b + 1));
            const LevelStatus status =
                profile != nullptr ? profile->GetLevelStatus(c, b) : LevelStatus::Locked;
            alt->PlayAnimation(StatusLabel(status), false);
            alt->SetInstanceColor({1, 1, 1, open ? 1 : lockedAlpha});
            // The last played level is a running number over all chapters: index 4 in chapter
            // index 1 is 1 * 20 + 4 = 24.
            const bool last = profile != nullptr && c * kLevels + b == profile->LastPlayedCampaignLevel();
            alt->SetLayerTime(kGlowLayer, last ? 1 : 0);
            // Each glow starts at its rest frame; Animate then moves only those collected in
            // lastNextPlayables.
            alt->SetSymbolFrame(kGlow, kGlowRestFrame);
            if (last) {
                lastNextPlayables.emplace_back(alt);
            }
        }
    }
    InitButtons();
    if (auto* game = shell::Game::Shared()) {
        game->SetBackButton(backButton.Get());
    }
}

void NewLevelSelect::CheckUnlockedChapter(bool scrollToLast) {
    unlockedChapter = -1;
    auto* profile = Profile();
    if (profile == nullptr) {
        return;
    }
    for (int n = 2; n <= kChapters; ++n) {
        // The lowest new chapter wins. If 2 and 3 are both new, 2 plays first and Animate calls
        // this again for 3 once it is done. Returning here also skips the scrolling below, because
        // PlayUnlockedChaperAnim centres the page itself.
        if (profile->IsChapterUnlocked(n) && ChapterLocked(n)) {
            unlockedChapter = n;
            chapterAnimDelay = kChapterAnimDelay;
            return;
        }
    }
    if (!scrollToLast) {
        return;
    }
    // Chapter 1 is the fallback. Going down from the top, the highest open chapter whose last
    // level is still Locked replaces it: with 1 to 3 open and chapter 3's last level locked, page
    // 3 is centred.
    SelectChapter(1);
    for (int n = kChapters + 1; n >= 2; --n) {
        if (profile->IsChapterUnlocked(n) &&
            profile->GetLevelStatus(n - 1, kLevels - 1) == LevelStatus::Locked) {
            SelectChapter(n);
            break;
        }
    }
}

// Does nothing unless CheckUnlockedChapter has recorded a chapter. The range check matters because
// GetChapterLock answers any other number, -1 included, with chapter 5's lock. The end of the
// animation is picked up in Animate through animFinished.
void NewLevelSelect::PlayUnlockedChaperAnim() {
    if (unlockedChapter < 2 || unlockedChapter > kChapters) {
        return;
    }
    if (auto* lock = GetChapterLock(unlockedChapter)) {
        if (auto* symbol = lock->Get<animation::Fla::SymbolInstance>()) {
            symbol->Play(false);
        }
    }
    SelectChapter(unlockedChapter);
}

platform::SceneObject* NewLevelSelect::GetChapterLock(int n) const {
    const int index = (n >= 2 && n <= 4) ? n - 2 : 3;
    return chapterLocks[index].Get();
}

// Goes by the whole hierarchy: a lock under an inactive parent counts as not locked, so no chapter
// is found new while that parent is off.
bool NewLevelSelect::ChapterLocked(int n) const {
    auto* lock = GetChapterLock(n);
    return lock != nullptr && lock->ActiveInHierarchy();
}

// Without a profile the number stays as it is, whereas Activate shows 0.
void NewLevelSelect::UpdateStarsCount() {
    auto* profile = Profile();
    if (auto* counter = secretsCount.Get(); counter != nullptr && profile != nullptr) {
        counter->SetNumber(profile->GetNumberOfStars());
    }
}

const std::vector<std::string>& NewLevelSelect::ChapterLevels(int chapter) const {
    // Static, so the reference returned for a chapter out of range stays valid.
    static const std::vector<std::string> none;
    return chapter >= 0 && chapter < kChapters ? levels[chapter] : none;
}

void NewLevelSelect::ShowChapterUnlockAnim(int chapterFrom1) {
    if (auto* s = scroll.Get()) {
        s->ShowChapterUnlockAnim(chapterFrom1);
    }
}

// The chapter is 1-based here, unlike in ChapterLevels; numbers outside the list are ignored.
void NewLevelSelect::SetChapterNameVisible(int chapter, bool visible) {
    if (chapter < 1 || chapter > static_cast<int>(chapterNames.size())) {
        return;
    }
    if (auto* text = chapterNames[chapter - 1].Get()) {
        text->Object().SetActive(visible);
    }
}

void NewLevelSelect::Animate() {
    // Runs the glow at 24 frames a second, wrapping at 50: at 3 seconds, 72 becomes frame 22.
    const auto glowFrame = static_cast<float>(std::fmod(platform::Time().time * 24, kGlowFrames));
    for (auto& glow : lastNextPlayables) {
        if (glow) {
            glow->SetSymbolFrame(kGlow, glowFrame);
        }
    }
    // Finished locks are hidden before the brightening below looks at them. Such a lock then reads
    // as inactive, so running is false, the page gets full alpha and the chapter can be closed
    // off.
    for (int n = 2; n <= kChapters; ++n) {
        auto* lock = GetChapterLock(n);
        auto* symbol = lock != nullptr ? lock->Get<animation::Fla::SymbolInstance>() : nullptr;
        if (symbol != nullptr && lock->ActiveSelf() && symbol->animFinished) {
            lock->SetActive(false);
            lockVisible[n - 1] = false;
        }
    }
    if (unlockedChapter == -1) {
        return;
    }
    // Pinned to exactly 0 when it runs out, so later frames skip this block. The lock's own
    // animation is already playing meanwhile.
    if (chapterAnimDelay != 0) {
        chapterAnimDelay -= platform::Time().deltaTime;
        if (chapterAnimDelay > 0) {
            return;
        }
        chapterAnimDelay = 0;
    }
    auto* lock = GetChapterLock(unlockedChapter);
    auto* symbol = lock != nullptr ? lock->Get<animation::Fla::SymbolInstance>() : nullptr;
    const bool lockActive = lock != nullptr && lock->ActiveInHierarchy();
    const bool running = symbol != nullptr && lockActive && !symbol->animFinished;
    float alpha = 1;
    if (running) {
        const float length = symbol->symbol ? symbol->symbol->GetLength() : 0;
        // Opacity follows the lock's animation: halfway through, with lockedAlpha at 0.6, it is
        // 0.6 + 0.5 * 0.4 = 0.8. A length of 0 counts as finished, which avoids dividing by it.
        const float t = length > 0 ? std::clamp(symbol->playbackTime / length, 0.0f, 1.0f) : 1;
        alpha = lockedAlpha + t * (1 - lockedAlpha);
    }
    // The page of the 1-based chapter, through the chapter index: the console has no front page.
    const int index = GetChapterIndex(unlockedChapter - 1);
    if (index >= 0 && index < static_cast<int>(chapters.size()) && chapters[index]) {
        if (auto* buttons = FindNamed(chapters[index].Get(), Get20LevelSymbolName())) {
            for (int b = 0; b < kLevels; ++b) {
                if (auto* alt = buttons->Find("Layer 1/" + Numbered(kAltBase, b))) {
                    if (auto* s = alt->Get<animation::Fla::SymbolInstance>()) {
                        s->SetInstanceColor({1, 1, 1, alpha});
                    }
                }
            }
        }
    }
    if (running) {
        return;
    }
    // This chapter is done; another new one is taken up with its own delay, and if there is none
    // the strip stays put.
    unlockedChapter = -1;
    CheckUnlockedChapter(false);
    PlayUnlockedChaperAnim();
}

}  // namespace menus
