/*
 * Builds a one-layer symbol by walking the labelled spans in order and filling the gaps with
 * unlabelled frames. Spans must come in ascending order without overlap.
 */
#include "menus_fixture.h"

namespace menus::test {

std::shared_ptr<animation::InternalSymbol> Labelled(
    const std::string& name, const std::vector<std::tuple<std::string, int, int>>& spans, int frames) {
    using namespace animation::test;
    std::vector<animation::InternalFrame> list;
    int at = 0;
    for (const auto& [label, start, length] : spans) {
        if (start > at) {
            list.push_back(F(at, start - at));
        }
        list.push_back(F(start, length, {}, label));
        at = start + length;
    }
    // With no spans and `frames` = 5 this adds one unlabelled run from 0 to 5.
    if (frames > at) {
        list.push_back(F(at, frames - at));
    }
    return Sym(name, {L("Layer 1", std::move(list))});
}

}  // namespace menus::test
