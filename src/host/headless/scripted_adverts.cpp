/*
 * Plays four advert networks without real adverts: `fill` decides the outcome, and a FrameQueue
 * delivers it some frames later. A load makes an advert available, a show uses it up and sets
 * `showing`, and a queued event ends the show and reports it. Each network owns its queue and its
 * events capture `this`, so nothing advances unless that network is polled. Callbacks are looked
 * up when the event runs, so one registered after the request is still called, except in the
 * engine service, which takes its callback with Show.
 */
#include "host/headless/scripted_adverts.h"

#include <algorithm>

namespace host {

namespace {
// Tells whether a load succeeds. Empty and Failing give nothing; callers that report failures
// handle Failing themselves.
bool Gives(AdFill fill) {
    return fill == AdFill::Ready || fill == AdFill::Skipped || fill == AdFill::Late;
}
int LoadFrames(AdFill fill) {
    return fill == AdFill::Late ? FrameQueue::kLateFrames : FrameQueue::kLoadFrames;
}
int ShowFrames(AdFill fill) {
    return fill == AdFill::Late ? FrameQueue::kLateFrames : FrameQueue::kShowFrames;
}
}  // namespace

const char* AdFillName(AdFill fill) {
    switch (fill) {
        case AdFill::Empty:
            return "empty";
        case AdFill::Ready:
            return "ready";
        case AdFill::Failing:
            return "failing";
        case AdFill::Skipped:
            return "skipped";
        case AdFill::Late:
            return "late";
    }
    return "?";
}

void FrameQueue::Poll() {
    // Events may queue further events; those wait for a later frame.
    std::vector<Due> now;
    for (auto it = due_.begin(); it != due_.end();) {
        // Counting down before the test makes After(3) run on the third Poll, and After(1) on the
        // next one.
        if (--it->frames <= 0) {
            now.push_back(std::move(*it));
            it = due_.erase(it);
        } else {
            ++it;
        }
    }
    // Events run only after the walk over `due_` has ended, because one that calls After grows
    // that vector and would invalidate the iterator.
    for (auto& d : now) {
        d.event();
    }
}

// ---- Banner network

void ScriptedBannerNetwork::LoadInterstitial(const std::string&) {
    // Failing reports after the normal load time, whereas Empty queues nothing, so neither
    // callback ever comes.
    if (fill == AdFill::Failing) {
        queue_.After(FrameQueue::kLoadFrames, [this] {
            if (failed_) {
                failed_();
            }
        });
    } else if (Gives(fill)) {
        queue_.After(LoadFrames(fill), [this] {
            // Set before the callback, so the callback can show the advert straight away.
            loaded_ = true;
            if (loadedCb_) {
                loadedCb_();
            }
        });
    }
}

void ScriptedBannerNetwork::ShowInterstitial() {
    if (!loaded_ || showing) {
        return;
    }
    // One load pays for one show; the next needs another LoadInterstitial.
    loaded_ = false;
    showing = true;
    ++interstitialsShown;
    queue_.After(ShowFrames(fill), [this] {
        // Cleared before the callback, which may therefore start the next show itself.
        showing = false;
        if (closed_) {
            closed_();
        }
    });
}

// ---- Second interstitial network

void ScriptedInterstitialNetwork::Cache(const std::string& location) {
    ++cacheRequests;
    if (fill == AdFill::Failing) {
        queue_.After(FrameQueue::kLoadFrames, [this, location] {
            if (failed_) {
                failed_(location);
            }
        });
    } else if (Gives(fill)) {
        queue_.After(LoadFrames(fill), [this, location] {
            // Duplicates are kept: caching one location twice allows two shows, since Show erases
            // a single entry.
            cachedAt_.push_back(location);
            if (cached_) {
                cached_(location);
            }
        });
    }
}

bool ScriptedInterstitialNetwork::IsCached(const std::string& location) const {
    return std::find(cachedAt_.begin(), cachedAt_.end(), location) != cachedAt_.end();
}

void ScriptedInterstitialNetwork::Show(const std::string& location) {
    auto it = std::find(cachedAt_.begin(), cachedAt_.end(), location);
    if (it == cachedAt_.end() || showing) {
        return;
    }
    cachedAt_.erase(it);
    showing = true;
    ++shown;
    queue_.After(ShowFrames(fill), [this, location] {
        showing = false;
        if (closed_) {
            closed_(location);
        }
    });
}

// ---- Video network

void ScriptedVideoNetwork::Initialise(const std::string&, const std::vector<std::string>&) {
    // Does not depend on `fill`: even an Empty or Failing network reports that it is initialised.
    queue_.After(FrameQueue::kLoadFrames, [this] {
        if (initialised_) {
            initialised_();
        }
    });
}

void ScriptedVideoNetwork::Load(const std::string& placement) {
    // This network has no load failure event, so Failing looks like Empty here: the placement just
    // stays unavailable.
    if (!Gives(fill)) {
        return;
    }
    queue_.After(LoadFrames(fill), [this, placement] {
        // Checked when the load ends, so overlapping loads of one placement still leave a single
        // entry.
        if (!IsAvailable(placement)) {
            available_.push_back(placement);
        }
    });
}

bool ScriptedVideoNetwork::IsAvailable(const std::string& placement) const {
    return std::find(available_.begin(), available_.end(), placement) != available_.end();
}

void ScriptedVideoNetwork::Play(const std::string& placement) {
    auto it = std::find(available_.begin(), available_.end(), placement);
    if (it == available_.end() || showing) {
        return;
    }
    available_.erase(it);
    showing = true;
    played.push_back(placement);
    // Fixed when play starts, so changing `fill` during the video does not alter the reported
    // result.
    const bool watched = fill != AdFill::Skipped;
    queue_.After(ShowFrames(fill), [this, placement, watched] {
        showing = false;
        if (finished_) {
            finished_(placement, watched);
        }
    });
}

// ---- Engine advert service

void ScriptedEngineAdverts::Initialise(const std::string&, bool) {
    queue_.After(LoadFrames(fill), [this] { ready_ = true; });
}

bool ScriptedEngineAdverts::IsReady(const std::string&) const {
    // Failing counts as ready because this service fails in Show, not in loading. `fill` is read
    // at each call, so switching to Empty withdraws readiness at once.
    return ready_ && !showing && (Gives(fill) || fill == AdFill::Failing);
}

void ScriptedEngineAdverts::Show(const std::string& placement, std::function<void(Result)> callback) {
    if (!IsReady(placement)) {
        if (callback) {
            // The refusal comes on the next Poll, never from inside Show, and is not recorded in
            // `shown`.
            queue_.After(1, [callback] { callback(Result::Failed); });
        }
        return;
    }
    showing = true;
    shown.push_back(placement);
    // A Failing advert still occupies the service for the show time and is recorded before it
    // reports Failed.
    const Result result = fill == AdFill::Failing   ? Result::Failed
                          : fill == AdFill::Skipped ? Result::Skipped
                                                    : Result::Finished;
    queue_.After(ShowFrames(fill), [this, callback, result] {
        showing = false;
        if (callback) {
            callback(result);
        }
    });
}

}  // namespace host
