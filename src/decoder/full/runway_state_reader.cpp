#include "decoder/full/runway_state_reader.h"

#include <optional>

#include "decoder/full/names.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

constexpr TextView kOpening = U"Состояние ";
constexpr TextView kClosedBySnow = U"Аэродром закрыт из-за снега.";
constexpr TextView kNotReported = U" не сообщается.";
constexpr TextView kCleared = U"ВПП очищена";
// Depth 99: the runway is out of service while it is being cleared; said first.
constexpr TextView kClosed = U" не работает (очистка)";
constexpr TextView kAllClosed = U"Все ВПП не работают (очистка)";

// WMO table 0919, the deposit, by its code figure.
constexpr TextView kDeposits[] = {
    U"чисто и сухо",
    U"влажно",
    U"мокро или вода местами",
    U"иней или изморозь",
    U"сухой снег",
    U"мокрый снег",
    U"слякоть",
    U"лёд",
    U"уплотнённый или укатанный снег",
    U"замёрзшие колеи или гребни",
};

// The side letters of parallel runways; the old designators add 50 for the right one.
constexpr int kRightHandOffset = 50;
constexpr int kAllRunways = 88;
constexpr int kRepeated = 99;

int digit(char32_t c) { return static_cast<int>(c - U'0'); }

// A two-digit code, or nothing when either character is not a digit.
std::optional<int> two_digits(TextView t) {
  if (t.size() != 2) return std::nullopt;
  return digits_value(t);
}

// Up to three pieces of words, none of them allocated: a lead, a number from the group or a
// table, an end. A group is checked whole before any line is written.
struct Words {
  TextView lead;
  TextView number = {};
  TextView end = {};
};

// The right-hand runway of an old designator (51 to 86: 01R to 36R), or nothing.
std::optional<int> right_hand_runway(int designator) {
  const int runway = designator - kRightHandOffset;
  if (runway < 1 || runway > 36) return std::nullopt;
  return runway;
}

bool is_designator(TextView designator) {
  if (is_runway(designator)) return true;
  const auto number = two_digits(designator);
  return number && (*number == kAllRunways || *number == kRepeated || right_hand_runway(*number));
}

// "ВПП24" and its kin, for a designator other than all runways that is_designator accepts,
// appended to `line`.
void append_runway(TextView designator, Line& line) {
  if (is_runway(designator)) return append_all(line, U"ВПП", designator);
  const int number = *two_digits(designator);
  if (number == kRepeated) return line.append(U"ВПП (повтор предыдущего сообщения)");
  const int runway = *right_hand_runway(number);
  append_all(line, U"ВПП", runway < 10 ? U"0" : U"", Figures::whole(runway), U"R");
}

// Whether `designator`, which is_designator accepts, names all runways (88).
bool is_all_runways(TextView designator) { return two_digits(designator) == kAllRunways; }

// "Состояние ВПП24" and its kin, for a designator that is_designator accepts, into `line`.
void write_opening(TextView designator, Line& line) {
  line.assign(kOpening);
  if (is_all_runways(designator)) return line.append(U"всех ВПП");
  append_runway(designator, line);
}

// "ВПП24 не работает (очистка)", "Все ВПП не работают (очистка)", into `line`.
void write_closed(TextView designator, Line& line) {
  if (is_all_runways(designator)) return line.assign(kAllClosed);
  line.clear();
  append_runway(designator, line);
  line.append(kClosed);
}

void append_words(const Words& words, Line& line) {
  append_all(line, words.lead, words.number, words.end);
}

// WMO table 0519, the extent of the contamination.
std::optional<TextView> extent_text(char32_t c) {
  switch (c) {
    case U'1':
      return U"степень загрязнения 10 % и менее";
    case U'2':
      return U"степень загрязнения от 11 до 25 %";
    case U'5':
      return U"степень загрязнения от 26 до 50 %";
    case U'9':
      return U"степень загрязнения от 51 до 100 %";
    case U'/':
      return U"степень загрязнения не сообщается";
    default:
      return std::nullopt;  // 0, 3, 4, 6, 7 and 8 are not defined
  }
}

// 92 to 97: 10 to 35 cm in steps of 5.
constexpr TextView kCentimetres[] = {U"10", U"15", U"20", U"25", U"30", U"35"};

// WMO table 1079, the depth of the deposit.
std::optional<Words> depth_words(TextView ee) {
  constexpr TextView kDepth = U"толщина отложений ";
  if (same(ee, U"//"sv)) return Words{U"толщина отложений несущественна или не измерялась"};
  const auto code = two_digits(ee);
  if (!code || *code == 91) return std::nullopt;  // 91 is not used
  if (*code == 0) return Words{U"толщина отложений менее 1 мм"};
  if (*code <= 90) return Words{kDepth, ee[0] == U'0' ? ee.substr(1) : ee, U" мм"};
  if (*code <= 97) return Words{kDepth, kCentimetres[*code - 92], U" см"};
  if (*code == 98) return Words{U"толщина отложений 40 см и более"};
  return Words{kClosed};  // 99: said before the rest, not among it
}

// WMO table 0366: 91 to 95, the braking action.
constexpr TextView kBrakingActions[] = {
    U"эффективность торможения плохая",  U"эффективность торможения плохая/средняя",
    U"эффективность торможения средняя", U"эффективность торможения средняя/хорошая",
    U"эффективность торможения хорошая",
};

// WMO table 0366, the friction coefficient or braking action.
std::optional<Words> friction_words(TextView bb) {
  if (same(bb, U"//"sv)) return Words{U"коэффициент сцепления не сообщается"};
  const auto code = two_digits(bb);
  if (!code || *code == 0) return std::nullopt;
  if (*code <= 90) return Words{U"коэффициент сцепления 0,", bb};
  if (*code <= 95) return Words{kBrakingActions[*code - 91]};
  if (*code == 99) return Words{U"измерение сцепления ненадёжно"};
  return std::nullopt;  // 96 to 98 are not defined
}

// The six characters after the designator: "290050", "CLRD70", "//////", into `line`; 1 for
// the group, 0 when it is malformed.
int read_state(TextView designator, TextView state, Line& line) {
  if (state.size() != 6 || !is_designator(designator)) return 0;
  if (has_prefix(state, U"CLRD"sv)) {
    const auto friction = friction_words(state.substr(4));
    if (!friction) return 0;
    write_opening(designator, line);
    append_all(line, U": ", kCleared, U", ");
    append_words(*friction, line);
    return end_line(line, 1);
  }
  if (same(state, U"//////"sv)) {
    write_opening(designator, line);
    line.append(kNotReported);
    return 1;
  }
  const char32_t e = state[0];
  if (e != U'/' && !is_digit(e)) return 0;
  const TextView deposit =
      e == U'/' ? TextView(U"вид отложений не сообщается") : kDeposits[digit(e)];
  const auto extent = extent_text(state[1]);
  const auto depth = depth_words(state.substr(2, 2));
  const auto friction = friction_words(state.substr(4, 2));
  if (!extent || !depth || !friction) return 0;
  if (same(state.substr(2, 2), U"99"sv)) {
    // Out of service: that first, then what else the group reports.
    write_closed(designator, line);
    if (e != U'/') append_all(line, U", ", deposit);
    if (state[1] != U'/') append_all(line, U", ", *extent);
    if (!same(state.substr(4, 2), U"//"sv)) {
      line.append(U", ");
      append_words(*friction, line);
    }
    return end_line(line, 1);
  }
  write_opening(designator, line);
  append_all(line, U": ", deposit, U", ");
  // A clean and dry runway has no deposit whose extent or depth could be told.
  if (e != U'0') {
    append_all(line, *extent, U", ");
    append_words(*depth, line);
    line.append(U", ");
  }
  append_words(*friction, line);
  return end_line(line, 1);
}

}  // namespace

int read_runway_state(Groups groups, Line& line) {
  if (groups.empty()) return 0;
  const TextView group = groups.front();
  if (same(group, U"SNOCLO"sv) || same(group, U"R/SNOCLO"sv)) {
    return write_line(line, 1, kClosedBySnow);
  }
  if (group.size() == 8 && is_digit(group[0])) {
    // The old form: designator and state without "R" and "/".
    return read_state(group.substr(0, 2), group.substr(2), line);
  }
  if (group.size() >= 10 && group[0] == U'R') {
    const std::size_t slash = group.find(U'/');
    if (slash == 3 || slash == 4) {
      return read_state(group.substr(1, slash - 1), group.substr(slash + 1), line);
    }
  }
  return 0;
}

}  // namespace vorlaks
