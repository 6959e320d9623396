#pragma once

#include <string>
#include <vector>

#include "fault.h"
#include "model.h"

namespace content {

/// How a segment between two keys runs. Every ease starts at 0 and ends at 1; back and elastic
/// overshoot on the way, bounce lands three times.
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Elastic };

/// The eased fraction at t in 0..1.
float ApplyEase(Ease ease, float t);

/// Reads a channel line such as "0:1 3:0.9 out 7:0.85 13:1 back": `time:value` keys in ascending
/// time, each optionally followed by the ease of the segment that ends at it. Eased segments come
/// back sampled into linear keys, one a frame. A line it cannot read is a fault at `where`.
std::vector<Key> ReadTweenLine(const std::string& line, const Where& where);

}  // namespace content
