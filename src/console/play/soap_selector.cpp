/*
 * Keeps a private copy of the soap list and one index into it, and mirrors the choice on screen.
 * Init stores the list first, because Shown() and the stepping methods read its size, and then
 * selects soap 0. Stepping goes through SetSelectedSoapIndex, so the frame moves along with the
 * index.
 */
#include "console/play/soap_selector.h"

namespace console {

void SwitchSoapSelector::Init(std::span<puzzle::Soap* const> list) {
    soaps.assign(list.begin(), list.end());
    for (size_t i = 0; i < markers.size(); ++i) {
        auto* marker = markers[i].Get();
        if (marker == nullptr) {
            continue;
        }
        const bool used = i < soaps.size() && Shown();
        marker->Object().SetActive(used);
        if (used && soaps[i]) {
            // The colour number is used directly as the frame: a soap of colour 3 puts its marker
            // on frame 3.
            marker->SetFirstFrame(static_cast<float>(soaps[i]->GetColor()));
        }
    }
    Object().SetActive(Shown());
    if (auto* s = selectMessage.Get()) {
        s->Object().SetActive(Shown());
    }
    SetSelectedSoapIndex(0);
}

void SwitchSoapSelector::SetSelectedSoapIndex(int index) {
    selectedSoapIndex_ = index;
    auto* frame = selector.Get();
    if (frame == nullptr) {
        return;
    }
    // A soap beyond the markers is chosen all the same; only the frame has nowhere to sit.
    auto* marker = index >= 0 && index < static_cast<int>(markers.size()) ? markers[index].Get() : nullptr;
    frame->Object().SetActive(Shown() && marker != nullptr);
    if (marker != nullptr) {
        frame->Object().SetLocalPosition(marker->Object().LocalPosition());
    }
}

puzzle::Soap* SwitchSoapSelector::SelectedSoap() const {
    // SetSelectedSoapIndex stores its index unchecked, so the range is tested here; with an empty
    // list index 0 gives null.
    if (selectedSoapIndex_ < 0 || selectedSoapIndex_ >= static_cast<int>(soaps.size())) {
        return nullptr;
    }
    return soaps[selectedSoapIndex_].Get();
}

void SwitchSoapSelector::NextSoap() {
    const int n = static_cast<int>(soaps.size());
    if (n > 0) {
        SetSelectedSoapIndex((selectedSoapIndex_ + 1) % n);
    }
}

void SwitchSoapSelector::PrevSoap() {
    const int n = static_cast<int>(soaps.size());
    if (n > 0) {
        // Adding n first keeps the left side of % from going negative: with 3 soaps and index 0,
        // (3 + 0 - 1) % 3 is 2, whereas -1 % 3 would be -1.
        SetSelectedSoapIndex((n + selectedSoapIndex_ - 1) % n);
    }
}

}  // namespace console
