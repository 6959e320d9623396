/*
 * Computes how far a page strip should move, while the caller keeps the strip's position and
 * passes both ends in. Drag handles the finger and records the speed, Release turns that speed
 * into a planned stop, and Step plays the plan back through Drag. Init must supply a positive
 * elemSize before any dragging.
 */
#include "menus/level_select/scroller_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace menus {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

}  // namespace

void ScollerArea::Init(float c, float e) {
    timeToStop = stopTimer = bottomStopEnd = bottomStopStart = 0;
    velocity = touchVelocity = acceleration = 0;
    center = c;
    elemSize = e;
}

void ScollerArea::Tap() {
    velocity = touchVelocity = stopTimer = timeToStop = 0;
}

float ScollerArea::Drag(float dt, float delta, float top, float bottom) {
    if (delta == 0) {
        return 0;
    }
    // Movement fades out towards the limit. With elemSize 100 the limit is 40; at 20 past the end
    // a drag of 10 moves 5. dt must not be 0, as it divides below.
    const float limit = kOvershoot * elemSize;
    float d;
    if (delta > 0) {
        const float o = bottom - center;
        d = (1 - Clamp01(o / limit)) * delta;
        if (o + d >= limit) {
            d = limit - o;
        }
    } else {
        const float o = center - top;
        d = (1 - Clamp01(o / limit)) * delta;
        if (o - d >= limit) {
            d = o - limit;
        }
    }
    const float v = d / dt;
    acceleration = (v - velocity) / dt;
    velocity = v;
    // Keeps the last non-zero speed for ReleaseWithPaging.
    if (v != 0) {
        touchVelocity = v;
    }
    return d;
}

float ScollerArea::Release(float top, float bottom) {
    return pagingEnabled ? ReleaseWithPaging(top, bottom) : ReleaseWithoutPaging(top, bottom);
}

void ScollerArea::PlanStop(float bottom, float travel) {
    // Velocity must not be 0 here; callers with paging ensure at least minV. A travel of 50 at 100
    // takes 1 second.
    timeToStop = stopTimer = std::abs(2 * travel / velocity);
    bottomStopEnd = bottom + travel;
    bottomStopStart = bottom;
}

float ScollerArea::PlanSnap(float bottom) {
    // With elemSize 100, center 0 and bottom -270, the remainder 70 is over half a page and
    // becomes -30, so the strip ends at -300.
    float r = std::fmod(center - bottom, elemSize);
    if (std::abs(r) > elemSize / 2) {
        r += r > 0 ? -elemSize : elemSize;
    }
    velocity = Sign(r) * minV;
    PlanStop(bottom, r);
    return r;
}

float ScollerArea::ReleaseWithPaging(float top, float bottom) {
    if (std::abs(velocity) < kSlowRelease) {
        return PlanSnap(bottom);
    }
    float v = touchVelocity;
    if (std::abs(v) < minV) {
        v = Sign(v) * minV;
    }
    velocity = v;
    // Coasting distance first, then a correction onto a page boundary. With magnetForce 12000,
    // elemSize 100, center 0, top 430 and v 1200: 60 - 90 + 100 = 70, putting top at 500.
    float r = std::abs(v / magnetForce) * v * 0.5f;
    r += std::fmod(center - (r + top), elemSize);
    if (v > 0) {
        r += elemSize;
    }
    PlanStop(bottom, r);
    return r;
}

float ScollerArea::ReleaseWithoutPaging(float top, float bottom) {
    const float t = std::abs(velocity / magnetForce);
    const float r = t * velocity + t * t * magnetForce * 0.5f;
    if (StopOnRightSide(top, bottom) || StopOnLeftSide(top, bottom)) {
        return r;
    }
    timeToStop = stopTimer = t;
    const float target = std::min(bottom + r, center);
    const float shift = std::max(target - bottom + top, center) - top;
    bottomStopEnd = bottom + shift;
    bottomStopStart = bottom;
    return shift;
}

bool ScollerArea::StopOnRightSide(float /*top*/, float bottom) {
    if (bottom - center < 0) {
        return false;
    }
    PlanSnap(bottom);
    return true;
}

bool ScollerArea::StopOnLeftSide(float top, float bottom) {
    if (center - top < 0) {
        return false;
    }
    PlanSnap(bottom);
    return true;
}

float ScollerArea::Step(float dt, float top, float bottom) {
    if (stopTimer == 0) {
        return 0;
    }
    stopTimer = std::max(stopTimer - dt, 0.0f);
    const float k = std::pow(Clamp01(timeToStop > 0 ? stopTimer / timeToStop : 0), powFactor);
    // The cubic ease covers 87.5% of the way by half time. The target is absolute, so movement
    // held back by Drag is made up later.
    const float target = bottomStopEnd + (bottomStopStart - bottomStopEnd) * k;
    const float d = Drag(dt, target - bottom, top, bottom);
    if (std::abs(d) <= kStepAtRest || stopTimer == 0) {
        stopTimer = velocity = touchVelocity = 0;
        // With the speeds zeroed, a paging release takes the slow path and snaps off any
        // remainder.
        Release(top, bottom);
    }
    return d;
}

int ScollerArea::SelectedSegmentIndex(float bottom) const {
    // Before its size is known the scroller has no segments to be between: it stands at the first.
    if (!(elemSize > 0)) {
        return -1;
    }
    const float segments = std::nearbyint(std::abs(bottom - center) / elemSize);
    // Capped because converting an oversized float to int is undefined.
    constexpr int kMostSegments = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::min(segments, static_cast<float>(kMostSegments))) - 1;
}

// Segment 0 has bottom at center, which SelectedSegmentIndex calls -1; scrolling to segment 3
// therefore reads back as 2.
float ScollerArea::ScrollToSegment(float bottom, int segment) const {
    return center - segment * elemSize - bottom;
}

}  // namespace menus
