/*
 * Keeps one progress sink per thread and passes reports on clamped, so 1.2 arrives as 1.
 */
#include "platform/scene/scene_load.h"

#include <algorithm>

namespace platform {

LoadProgressSink*& LoadProgressSink::OfThisThread() {
    thread_local LoadProgressSink* sink = nullptr;
    return sink;
}

void ReportLoadProgress(float progress) {
    if (LoadProgressSink* sink = LoadProgressSink::OfThisThread()) {
        sink->Report(std::clamp(progress, 0.0f, 1.0f));
    }
}

}  // namespace platform
