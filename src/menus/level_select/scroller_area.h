#pragma once

namespace menus {

/// The one-dimensional motion of a page strip: dragging with a rubber band at both ends, a coast
/// after a fling and a planned, eased stop, on whole pages when paging is on. "bottom" is the x of
/// the strip's left end and "top" the x of its right end; positions and speeds are world units
/// (a second).
class ScollerArea {
public:
    static constexpr float kOvershoot = 0.4f;    ///< the furthest the strip passes an end, in pages
    static constexpr float kSlowRelease = 15;    ///< below this speed a release snaps to a page
    static constexpr float kStepAtRest = 0.01f;  ///< a planned step this short ends the stop

    float magnetForce = 12000;
    float powFactor = 3;
    float timeToStop = 0;
    float stopTimer = 0;
    float bottomStopEnd = 0;
    float bottomStopStart = 0;
    float elemSize = 0;
    float velocity = 0;
    float touchVelocity = 0;
    float acceleration = 0;
    float center = 0;
    float minV = 100;
    bool pagingEnabled = false;

    void Init(float center, float elemSize);
    /// Stops all motion.
    void Tap();
    /// The movement actually applied for a finger movement of `delta` over `dt` seconds.
    float Drag(float dt, float delta, float top, float bottom);
    /// Plans the motion after the finger lifts; returns the planned travel.
    float Release(float top, float bottom);
    /// The movement of one fixed step of a planned stop.
    float Step(float dt, float top, float bottom);
    int SelectedSegmentIndex(float bottom) const;
    float ScrollToSegment(float bottom, int segment) const;
    bool StopOnRightSide(float top, float bottom);
    bool StopOnLeftSide(float top, float bottom);

private:
    float ReleaseWithPaging(float top, float bottom);
    float ReleaseWithoutPaging(float top, float bottom);
    /// Plans a snap to the page nearest to `bottom` at the snap speed.
    float PlanSnap(float bottom);
    void PlanStop(float bottom, float travel);
};

}  // namespace menus
