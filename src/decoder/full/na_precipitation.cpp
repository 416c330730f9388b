/*
 * Turns North-American groups for precipitation, ice and snow into Russian sentences in metric
 * units. Each reader checks the shape of the first group, parses its digits, converts them and
 * hands the pieces to write_line, giving the number of groups used or 0 as a refusal. The first
 * group is taken by front() without a check, so `groups` must not be empty. Only the
 * three-or-six-hour reader uses the observation time; the others take it to share one signature.
 */
#include "decoder/full/na_precipitation.h"

#include "decoder/full/names.h"
#include "decoder/full/numbers.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

constexpr double kHundredthsPerInch = 100;
constexpr double kCentimetresPerInch = 2.54;

// The line of an amount of precipitation or ice, `digits` (at most four) hundredths of an
// inch, as millimetres to one decimal; none at all is a trace: "осадки за час 3,0 мм.",
// "осадки за час: следы.".
int write_amount(Line& line, TextView what, TextView period, TextView digits) {
  const auto hundredths = digits_value(digits);
  if (!hundredths) return 0;
  // Tested on the written digits, before converting: "0001" is 0,254 mm and gives "0,3 мм", so
  // only written zeros read as a trace.
  if (*hundredths == 0) return write_line(line, 1, what, period, U": следы");
  return write_line(line, 1, what, period, U" ",
                    Figures::rounded(*hundredths / kHundredthsPerInch * kMillimetresPerInch, 1),
                    U" мм");
}

// "P0012", "60012", "6////", "70012": precipitation over `period`.
int read_precipitation(TextView group, TextView period, Line& line) {
  // The first character is not tested here: the rows of na_remarks.cpp pass on only groups that
  // start with P, 6 or 7.
  if (group.size() != 5) return 0;
  const TextView digits = group.substr(1);
  // Slashes are no number, so they are caught before write_amount, which would refuse the group
  // instead of saying that the amount is missing.
  if (same(digits, U"////"sv)) return write_line(line, 1, U"осадки ", period, U" не определяются");
  return write_amount(line, U"осадки ", period, digits);
}

}  // namespace

int read_hourly_precipitation(Groups groups, Line& line, const ObservationTime&) {
  return read_precipitation(groups.front(), U"за час", line);
}

int read_three_or_six_hour_precipitation(Groups groups, Line& line, const ObservationTime& time) {
  // Reported near the main synoptic hours for six hours, near the others between them for
  // three; the observation's hour, to the nearest, tells which.
  TextView period = U"за 3 или 6 часов";
  // Without both hour and minute, or at an hour such as 19 that is no multiple of three, the
  // wording stays open between the two periods.
  if (time.hour && time.minute) {
    // 17:53 counts as 18 and gives six hours, 20:51 as 21 and gives three. Six is tried first,
    // since its multiples are also multiples of three.
    const int hour = (*time.hour + (*time.minute >= 30 ? 1 : 0)) % 24;
    if (hour % 6 == 0) {
      period = U"за 6 часов";
    } else if (hour % 3 == 0) {
      period = U"за 3 часа";
    }
  }
  return read_precipitation(groups.front(), period, line);
}

int read_day_precipitation(Groups groups, Line& line, const ObservationTime&) {
  return read_precipitation(groups.front(), U"за сутки", line);
}

int read_ice_accretion(Groups groups, Line& line, const ObservationTime&) {
  const TextView group = groups.front();
  if (group.size() != 5) return 0;
  TextView period;
  switch (group[1]) {
    case U'1':
      period = U"за час";
      break;
    case U'3':
      period = U"за 3 часа";
      break;
    case U'6':
      period = U"за 6 часов";
      break;
    default:
      return 0;
  }
  // The period digit is gone, so three digits of hundredths remain: "I1001" is 0,01 inch, written
  // "0,3 мм".
  return write_amount(line, U"отложение льда ", period, group.substr(2));
}

int read_snow_depth(Groups groups, Line& line, const ObservationTime&) {
  const TextView group = groups.front();
  if (group.size() != 5 || group[1] != U'/') return 0;
  const auto inches = digits_value(group.substr(2));
  if (!inches) return 0;
  // "4/012" is 12 inches, 30,48 cm, written as 30.
  return write_line(line, 1, U"высота снежного покрова ",
                    Figures::rounded(*inches * kCentimetresPerInch, 0), U" см");
}

int read_snow_on_ground(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"SOG"sv)) return 0;
  const TextView value = group_at(groups, 1);
  if (value.size() > 3) return 0;
  const auto centimetres = digits_value(value);
  if (!centimetres) return 0;
  return write_line(line, 2, U"высота снежного покрова ", Figures::whole(*centimetres), U" см");
}

int read_snow_increase(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"SNINCR"sv)) return 0;
  const TextView value = group_at(groups, 1);
  const std::size_t slash = value.find(U'/');
  // At most two characters before the slash and three after it. "2/10" has its slash at 1 and
  // passes, giving 5 and 25 cm.
  if (slash == TextView::npos || slash > 2 || value.size() - slash > 4) return 0;
  const auto hour = digits_value(value.substr(0, slash));
  const auto depth = digits_value(value.substr(slash + 1));
  if (!hour || !depth) return 0;
  // At most two and three digits: figures that fit.
  return write_line(line, 2, U"снег усиливается: за час выпало ",
                    Figures::rounded(*hour * kCentimetresPerInch, 0),
                    U" см, высота снежного покрова ",
                    Figures::rounded(*depth * kCentimetresPerInch, 0), U" см");
}

int read_precipitation_past_hour(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"PCPN"sv)) return 0;
  TextView amount = group_at(groups, 1);
  if (!has_suffix(amount, U"MM"sv) || !same(group_at(groups, 2), U"PAST"sv) ||
      !same(group_at(groups, 3), U"HR"sv)) {
    return 0;
  }
  // The suffix test above guarantees the two characters cut here.
  amount.remove_suffix(2);
  const auto millimetres = point_value(amount);
  // Six characters at most, counted without the unit, keep the tenths within the int32 that
  // Figures::rounded needs.
  if (!millimetres || amount.size() > 6) return 0;
  return write_line(line, 4, U"осадки за последний час ", Figures::rounded(*millimetres, 1),
                    U" мм");
}

}  // namespace vorlaks
