#pragma once

#include <functional>

namespace adverts {

class AdObject;

/// The advertising manager of the running game, or none.
AdObject* SharedAd();

/// The steps every watch-an-advert offer shares: a rewarded video when one is ready, else an
/// interstitial that counts as watched, else nothing. `prepare` shows the offer's loading view
/// when an advert has started; `rewarded` comes once when it ends, true when it was earned. With
/// no advert at all neither is called and the result is false.
bool WatchAdvert(const std::function<void()>& prepare, const std::function<void(bool rewarded)>& rewarded);

}  // namespace adverts
