// Runway-state groups of the full-decoding mode: what lies on a runway, how much of it, how
// deep, and how well it brakes, in the words of the aerodrome's own reports.
#pragma once

#include "decoder/full/line.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads a runway-state group at the front of `groups` into `line` (see line.h), one line for
// the one group:
//   R24/290050, R24L/…, R88/… (all runways), R99/… (the previous report repeated),
//   R24/CLRD70 (contamination cleared), R/SNOCLO and SNOCLO (aerodrome closed by snow),
//   the old form without "R" and "/" (24290050, 88CLRD70), and the old designators with
//   50 added for the right-hand runway (R74/…, 74290050: runway 24R).
// Deposit, extent, depth and friction follow the WMO tables, "/" for a part not reported;
// a value that the tables do not define (extent 3, depth 91, friction 96) makes the group
// malformed, and then, as for any other group, nothing is read.
// read_runway_state({U"R24/290050"}, line) == 1, line ==
//   U"Состояние ВПП24: мокро или вода местами, степень загрязнения от 51 до 100 %,
//     толщина отложений менее 1 мм, коэффициент сцепления 0,50."  (one line)
[[nodiscard]] int read_runway_state(Groups groups, Line& line);

}  // namespace vorlaks
