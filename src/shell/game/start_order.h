#pragma once

namespace shell {

/// The start hooks' order in the main scene (`Component::StartPriority`, lower first): the save
/// store, then the components that publish a shared instance, the main controller, deep links.
namespace start_order {
constexpr int kSaveStore = -1000;
constexpr int kSharedInstances = -500;
constexpr int kMainController = -100;
constexpr int kDeepLinks = -50;
}  // namespace start_order

}  // namespace shell
