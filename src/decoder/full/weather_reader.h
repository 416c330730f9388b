// Present and recent weather groups in the words of the full-decoding mode.
#pragma once

#include "decoder/full/line.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads a weather group of the WMO code (intensity or "in the vicinity", one descriptor, up to
// three phenomena; "RE" before it for recent weather) into `line` (see line.h). Intensities
// keep the default mode's short words, "слаб." and "сильн.", which need not agree with the
// noun: -PL is "Слаб. ледяная крупа.", VCBLDU "Пыльная низовая метель в окрестности
// аэродрома.", RETSRA "Явления предшествующей погоды: гроза, дождь.".
[[nodiscard]] int read_weather(Groups groups, Line& line);

}  // namespace vorlaks
