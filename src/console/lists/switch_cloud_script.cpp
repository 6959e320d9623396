/*
 * Shows one segment of the downloaded list on an online tab's tiles, or a loading layer until
 * there is a list. Activation picks one of the two, and `Update` then watches the download script
 * and fills the tiles when a list arrives or a newer one replaces it. The generation number noted
 * at each fill tells whether the tiles are out of date.
 */
#include "console/lists/switch_cloud_script.h"

#include "console/controller/switch_kelvarin.h"
#include "console/lists/own_levels.h"
#include "console/lists/switch_cloud_level_button.h"

namespace console {

using animation::Fla::SymbolInstance;

void SwitchCloudScript::Activate() {
    SwitchEditorLevelList::ShowDots(dots, Dot());
    const SwitchCloudDownloadScript* list = download.Get();
    // A failed request also counts as downloaded, so it ends in the empty text and not in endless
    // loading.
    if (list != nullptr && list->downloaded) {
        ShowLevels();
    } else {
        ShowLoading();
    }
    if (platform::SceneObject* button = deleteButton.Get()) {
        button->SetActive(false);
    }
}

void SwitchCloudScript::HideTiles() {
    if (SwitchLevelListControlScript* control = GetControl()) {
        for (const auto& tile : control->fields) {
            if (tile) {
                tile->SetActive(false);
            }
        }
    }
}

void SwitchCloudScript::ShowLoading() {
    HideTiles();
    // Generations count up from 0, so -1 matches none and the next finished list is taken as new.
    shown_ = -1;
    if (platform::SceneObject* line = emptyText.Get()) {
        line->SetActive(false);
    }
    if (platform::SceneObject* layer = contentLayer.Get()) {
        layer->SetActive(false);
    }
    if (platform::SceneObject* layer = loadingLayer.Get()) {
        layer->SetActive(true);
    }
    if (SymbolInstance* circle = loadingCircle.Get()) {
        circle->Play(true);
    }
}

void SwitchCloudScript::Update() {
    // The list came while the tab waited for it, or a newer one replaced the list it shows.
    const platform::SceneObject* layer = loadingLayer.Get();
    const SwitchCloudDownloadScript* list = download.Get();
    // `SwitchLevelTabs::Show` activates the tab before it asks for a download, so an old list may
    // be on the tiles while a new one is fetched. They stay as they are until it is there.
    if (list == nullptr || !list->downloaded) {
        return;
    }
    if ((layer != nullptr && layer->ActiveInHierarchy()) || list->generation != shown_) {
        ShowLevels();
    }
}

// Tries the tab's own segment, then `kNullSegment`, then the last segment of the list. A segment
// that exists but is empty is returned as it is, without falling back further.
const std::vector<SwitchCloudDownloadScript::CloudLevel>* SwitchCloudScript::ShownSegment() const {
    const SwitchCloudDownloadScript* list = download.Get();
    if (list == nullptr || !list->cloudLevels || list->cloudLevels->empty()) {
        return nullptr;
    }
    for (const std::string& name : {segmentName, std::string(kNullSegment)}) {
        if (const auto* levels = name.empty() ? nullptr : list->Segment(name)) {
            return levels;
        }
    }
    return &list->cloudLevels->back().second;
}

void SwitchCloudScript::ShowLevels() {
    if (platform::SceneObject* layer = loadingLayer.Get()) {
        layer->SetActive(false);
    }
    if (platform::SceneObject* layer = contentLayer.Get()) {
        layer->SetActive(true);
    }
    SwitchLevelListControlScript* control = GetControl();
    const SwitchCloudDownloadScript* list = download.Get();
    shown_ = list != nullptr ? list->generation : -1;
    int filled = 0;
    HideTiles();
    if (control != nullptr) {
        const auto* levels = ShownSegment();
        // One level a tile, in order; a level whose payload is no level is left out.
        const int tiles = static_cast<int>(control->fields.size());
        // `next` walks the levels and `filled` the tiles. If the second of three levels is
        // unreadable, the first takes tile 0, the second fails on tile 1, and the third is put on
        // tile 1 instead.
        for (size_t next = 0; levels != nullptr && next < levels->size() && filled < tiles; ++next) {
            platform::SceneObject* tile = control->fields[filled].Get();
            auto* button = tile != nullptr ? tile->Get<SwitchCloudLevelButton>() : nullptr;
            if (button == nullptr) {
                break;
            }
            tile->SetActive(true);
            if (button->Activate((*levels)[next])) {
                ++filled;
            } else {
                tile->SetActive(false);
            }
        }
    }
    if (platform::SceneObject* line = emptyText.Get()) {
        line->SetActive(filled == 0);
    }
    // `Update` gets here as well, so a list that arrives late also moves the focus to this tab's
    // control script.
    if (SwitchKelvarin* game = SwitchKelvarin::SharedInstance(); game != nullptr && control != nullptr) {
        game->FocusOnButton(control);
    }
}

}  // namespace console
