// Present and recent weather in the words of the full-decoding mode.
#include "decoder/full/weather_reader.h"

#include <gtest/gtest.h>

#include "reader_cases.h"

namespace vorlaks::testing {
namespace {

// The reader takes a group whole or not at all: RAS opens with the valid RA, but the single S left
// over makes it nullopt. Up to three phenomena may follow one another, as RA, GR and PL do after
// TS in TSRAGRPL, while the four of RARASNSN are refused.
TEST(PresentWeather, GroupsBecomeOneSentence) {
  // The adjective for SH takes its ending from the noun that follows, so a new phenomenon needs
  // its gender and number as well as its name. The strength stays an abbreviation and needs no
  // agreement. RE excludes a sign of intensity, and so does VC.
  const LineCase cases[] = {
      {"widespread dust", "DU", "Пыль."},
      {"blowing dust", "BLDU", "Пыльная низовая метель."},
      {"drifting dust", "DRDU", "Пыльный позёмок."},
      {"in the vicinity", "VCBLDU", "Пыльная низовая метель в окрестности аэродрома."},
      {"partial fog", "PRFG", "Туман, покрывающий часть аэродрома."},
      {"shallow fog", "MIFG", "Поземный туман."},
      {"light ice pellets", "-PL", "Слаб. ледяная крупа."},
      {"a shower agrees with a feminine noun", "+SHPL", "Сильн. ливневая ледяная крупа."},
      {"a shower agrees with a masculine noun", "SHRA", "Ливневый дождь."},
      {"a shower agrees with a plural noun", "SHSG", "Ливневые снежные зёрна."},
      {"freezing agrees with its noun", "FZDZ", "Переохлаждённая морось."},
      {"a shower in the vicinity", "VCSH", "Ливень в окрестности аэродрома."},
      {"a thunderstorm alone", "TS", "Гроза."},
      {"a thunderstorm with three phenomena", "TSRAGRPL", "Гроза, дождь, град, ледяная крупа."},
      {"recent", "REPL", "Явления предшествующей погоды: ледяная крупа."},
      {"recent thunderstorm", "RETSRA", "Явления предшествующей погоды: гроза, дождь."},
      // Not weather groups.
      {"four phenomena", "RARASNSN", std::nullopt},
      {"an intensity alone", "-", std::nullopt},
      {"freezing without what freezes", "FZ", std::nullopt},
      {"RE alone", "RE", std::nullopt},
      {"recent weather has no intensity", "RE-RA", std::nullopt},
      {"intensity and vicinity together", "+VCSH", std::nullopt},
      {"shallow rain", "MIRA", std::nullopt},
      {"half a code", "RAS", std::nullopt},
      {"a code that is none", "XX", std::nullopt},
      {"empty", "", std::nullopt},
  };
  expect_lines(read_weather, cases);
}

}  // namespace
}  // namespace vorlaks::testing
