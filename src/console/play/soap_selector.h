#pragma once

#include <span>
#include <vector>

#include "animation/player/symbol_instance.h"
#include "platform/scene/handle.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/doors.h"

namespace console {

/// Which soap the controller moves, shown as a frame over one of a row of markers, one marker
/// per soap in its colour. With a single soap nothing shows. A level with more soaps than
/// markers still lets every soap be chosen (the frame hides while the chosen one has no
/// marker), and a board without soaps has nothing to choose.
class SwitchSoapSelector : public puzzle::SwitchSoapSelector {
    KEL_COMPONENT(SwitchSoapSelector)
public:
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> markers;
    platform::Handle<animation::Fla::SymbolInstance> selector;
    platform::Handle<animation::Fla::SymbolInstance> selectMessage;
    std::vector<platform::Handle<puzzle::Soap>> soaps;

    void Init(std::span<puzzle::Soap* const> list) override;
    int SelectedSoapIndex() const { return selectedSoapIndex_; }
    void SetSelectedSoapIndex(int index);
    puzzle::Soap* SelectedSoap() const override;
    void NextSoap() override;
    void PrevSoap() override;

private:
    bool Shown() const { return soaps.size() >= 2; }

    int selectedSoapIndex_ = 0;
};

}  // namespace console
