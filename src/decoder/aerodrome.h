// What a pass may know of the aerodrome a report comes from: where it is, what it is called,
// its time zone and its runways, as a directory outside the decoder gives them.
//
// The decoder declares the records and the questions; the directory answers them
// (`AerodromeFacts`), so that the pass reads nothing but its own surface. Every name is a
// `Text`, so that the full mode's lines and the JSON writer take it as it is.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "decoder/text.h"

namespace vorlaks {

// One end of a runway: the direction in which it is landed on.
struct RunwayEnd {
  // As the data writes it: its magnetic direction in tens of degrees and a side letter
  // ("06L", "24", "6"), or a direction's name or a helipad ("N", "H1"); empty when the data
  // names none.
  Text identifier;
  // Degrees clockwise from true north, 0 <= heading < 360: the bearing from this end's
  // threshold to the other end's where the data gives both, else what the data gives as the
  // true heading (UUEE 24C: 255.1, from the thresholds, where the data says 244); nothing
  // when the data gives neither.
  std::optional<double> true_heading;
};

struct Runway {
  std::array<RunwayEnd, 2> ends;  // as the data lists them: the lower number first ("06C", "24C")
  bool closed = false;
};

struct Aerodrome {
  Text icao;                 // "UUEE"
  std::optional<Text> iata;  // "SVO"; nothing when it has none
  Text name;                 // as published, in English: "Sheremetyevo International Airport"
  std::optional<Text> name_ru;  // "Москва, Шереметьево"; nothing where the Russian table has no row
  std::optional<Text> city;          // "Moscow"; nothing when the data names none
  Text country;                      // ISO 3166-1 code: "RU"
  std::optional<Text> country_name;  // in English: "Russia"
  std::optional<Text> country_ru;    // "Россия"
  double latitude = 0;               // degrees, north positive: 55.9726
  double longitude = 0;              // degrees, east positive: 37.4146
  std::optional<double> elevation;   // metres (622 ft: 189.5856); nothing when the data has none
  Text time_zone;                    // IANA name: "Europe/Moscow"; empty when the data has none
  std::vector<Runway> runways;       // in the data's order; none when the data lists none
};

// The side a crosswind comes from, as seen landing on the runway end.
enum class CrosswindSide {
  kNone,  // the wind blows exactly along the runway
  kFromRight,
  kFromLeft,
};

struct WindComponents {
  double headwind = 0;   // m/s along the runway against the landing; negative: a tailwind
  double crosswind = 0;  // m/s across the runway, never negative
  CrosswindSide side = CrosswindSide::kNone;
};

// A wind as a report gives it: the direction it blows from, in degrees true, and its speed
// and gust in m/s.
struct Wind {
  double direction = 0;
  double speed = 0;
  std::optional<double> gust;
};

struct RunwayWind {
  WindComponents speed;
  std::optional<WindComponents> gust;  // of the gust's speed, from the same direction
};

// The wind on one runway end, as a line of the full mode gives it.
struct RunwayEndWind {
  // The end as the data writes it ("6L", "24"), which lives as long as the aerodrome.
  TextView end;
  RunwayWind wind;
};

// The offset of an aerodrome's local time from UTC at an instant, and the span of UTC time
// over which its zone keeps that offset, the instant within it: Europe/Moscow has +3 h from
// 2014-10-25 22:00 UTC on, with no end the database knows (`until` is then the latest instant).
struct LocalOffset {
  std::chrono::seconds offset{0};
  std::chrono::sys_seconds from = std::chrono::sys_seconds::min();
  std::chrono::sys_seconds until = std::chrono::sys_seconds::max();
};

// The questions a pass asks about aerodromes. A directory answers them; one that knows no
// aerodrome answers nothing, and the pass then writes what it knows without them.
class AerodromeFacts {
 public:
  AerodromeFacts() noexcept : serial_(next_serial()) {}
  // A copy, or facts assigned others, are facts of their own, with a serial of their own.
  AerodromeFacts(const AerodromeFacts&) noexcept : AerodromeFacts() {}
  AerodromeFacts& operator=(const AerodromeFacts&) noexcept {
    serial_ = next_serial();
    return *this;
  }
  virtual ~AerodromeFacts() = default;

  // These facts among all that a program makes, never given twice: what a pass remembers of an
  // aerodrome (the line it wrote of it) holds for the aerodrome at the same address only while
  // the serials agree.
  [[nodiscard]] std::uint64_t serial() const noexcept { return serial_; }

  // The aerodrome whose ICAO code is `icao` ("UUEE"); nothing when it is not known. It stays
  // valid, and as it is, as long as the facts.
  [[nodiscard]] virtual const Aerodrome* find(TextView icao) const = 0;

  // The offset from UTC of the aerodrome's local time at the UTC instant `at`, daylight-saving
  // time as its zone's rules have it on that date, and the span it holds for; nothing when its
  // zone is not known.
  [[nodiscard]] virtual std::optional<LocalOffset> utc_offset(
      const Aerodrome& aerodrome, std::chrono::sys_seconds at) const = 0;

  // The components of `wind` on the runway ends a report names (`named`: the designators of
  // its runway groups, "24C", in report order), each end once and in that order, the ends
  // the aerodrome does not have or whose true heading is not known left out; when `named` is
  // empty, on the end of each open runway that faces the wind. Written into `ends`, cleared
  // first.
  virtual void runway_winds(const Aerodrome& aerodrome, const Wind& wind,
                            std::span<const TextView> named,
                            std::vector<RunwayEndWind>& ends) const = 0;

 private:
  static std::uint64_t next_serial() noexcept {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
  }

  std::uint64_t serial_;
};

}  // namespace vorlaks
