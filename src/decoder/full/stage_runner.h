// A stage of the default mode asked to read a group for the full mode or a forecast.
#pragma once

#include <algorithm>

#include "decoder/failure.h"
#include "decoder/full/line.h"
#include "decoder/full/room.h"
#include "decoder/group_list.h"

namespace vorlaks {

// The sentence that a stage of the default mode writes for the groups at the front of
// `groups`, so that a group of its exact form reads in the full mode and in forecasts as the
// default mode words it where it stands: a wind after CCA, a forecast's visibility. The first
// `count` groups are put on a list of their own, `stage` runs on it at index 0, and its first
// entry goes into `line`. Gives how many groups the sentence stands for (a stage may make one
// entry of two groups: "1 1/2SM"): 0 when the stage leaves the first group as it is, or stops
// on it, as stages do on malformed groups; a reader never stops.
// read_by_stage(groups, 1, [&](GroupList& g) { decode_wind(g, 0, U'.', wind); }, line).
template <typename Stage>
int read_by_stage(Groups groups, std::size_t count, const Stage& stage, Line& line) {
  // Its blocks are kept from reading to reading, as the pass keeps its own list's.
  thread_local GroupList scratch;
  scratch.clear();
  const std::size_t put = std::min(count, groups.size());
  if (put == 0) return 0;
  for (std::size_t i = 0; i < put; ++i) scratch.append(groups[i]);
  try {
    stage(scratch);
  } catch (const DecodeFailure&) {
    return 0;
  }
  if (scratch.read(0) == groups[0]) return 0;
  line.assign(scratch.read(0));
  return static_cast<int>(put) - scratch.size() + 1;
}

}  // namespace vorlaks
