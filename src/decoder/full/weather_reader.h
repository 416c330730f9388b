// Present and recent weather groups in the words of the full-decoding mode.
#pragma once

#include <optional>

#include "decoder/full/room.h"
#include "decoder/full/words.h"

namespace vorlaks {

// The line of a weather group of the WMO code (intensity or "in the vicinity", one
// descriptor, up to three phenomena; "RE" before it for recent weather), or nothing when
// the group is not one. Intensities keep the default mode's short words, "слаб." and
// "сильн.", which need not agree with the noun:
// weather_line(U"-PL") == U"Слаб. ледяная крупа.",
// weather_line(U"VCBLDU") == U"Пыльная низовая метель в окрестности аэродрома.",
// weather_line(U"RETSRA") == U"Явления предшествующей погоды: гроза, дождь.".
[[nodiscard]] std::optional<Text> weather_line(TextView group);

}  // namespace vorlaks
