#!/usr/bin/env bash
# Builds the seed folders of the fuzz targets under build/fuzz/seeds from the real reports
# and bulletins next to the checkout (VORLAKS_CORPUS_DIR overrides where they are). The
# seeds are made afresh each time and never committed.
set -euo pipefail
cd "$(dirname "$0")/.."

corpus="${VORLAKS_CORPUS_DIR:-$PWD/data}"
seeds=build/fuzz/seeds
rm -rf "$seeds"
for t in pass_utf8 pass_code_points pass_unrecognised conversions report_text station_search \
  bulletin_split stations_tables fetch_inputs; do
  mkdir -p "$seeds/${t}_fuzz"
done

# A few fixed inputs, so that every target starts from something even without the reports.
printf 'METAR ABCD 301230Z 24005MPS 1 1/2SM R06/0800 FEW030 -RA 12/M05 Q1013 WSLDG RWY06 TEMPO 3000' \
  >"$seeds/pass_utf8_fuzz/fixed"
printf '\x00' >"$seeds/pass_unrecognised_fuzz/fixed"
i=0
for number in .2147483647 .2147483648 .-2147483648 '.$FFFFFFFF' .0x100000000 '. 12' .1.5e308 \
  .1e309 .1e-400 ..5 .5. ',0,5' .M05 .0e999999999; do
  printf '%s' "$number" >"$seeds/conversions_fuzz/fixed$((i++))"
done
printf '\xEF\xBB\xBFMETAR\r\nABCD\r\x00tail' >"$seeds/report_text_fuzz/fixed0"
printf '\xCF\xEE\xE3\xEE\xE4\xE0\r\n' >"$seeds/report_text_fuzz/fixed1"
printf 'ABCD\nMETAR ABCD 301230Z\n     24005MPS\nZZZZ\n' >"$seeds/station_search_fuzz/fixed"
printf 'ZCZC 1\nSAXX31 XXXX 301200 RRA\nMETAR\nABCD 301230Z 1\n2= EFGH NIL=\nFTXX31 XXXX 301200\nTAF\n' \
  >"$seeds/bulletin_split_fuzz/fixed"
printf '"icao","iata","name","city","country","elevation","lat","lon","tz"\n"ABCD","ABC","A","B","RU",1,1,2,"UTC"\n\0airport_ident,closed,le_ident,le_latitude_deg,le_longitude_deg,le_heading_degT,he_ident,he_latitude_deg,he_longitude_deg,he_heading_degT\nABCD,0,06,0,0,64,24,0,0.01,244\n' \
  >"$seeds/stations_tables_fuzz/fixed"
printf 'uuEe' >"$seeds/fetch_inputs_fuzz/code"
printf 'https://pilot:secret@example.org:8443/api/data' >"$seeds/fetch_inputs_fuzz/source"
printf 'Vorlaks saved answer 1\nfetched 1797338520\nstatus 200\nurl http://127.0.0.1/metar?ids=UUEE&format=raw\nlength 23\nMETAR UUEE 151842Z NIL\n' \
  >"$seeds/fetch_inputs_fuzz/copy"

if [[ ! -f "$corpus/reports.txt" ]]; then
  echo "fuzz-seeds: no reports at $corpus; fixed seeds only"
  exit 0
fi

texts=("$corpus/reports.txt" "$corpus/malformed.txt")
if [[ -f "$corpus/tafs/tafs.txt" ]]; then texts+=("$corpus/tafs/tafs.txt"); fi
# About a thousand reports, a hundred forecasts and the malformed reports, one per file, as
# UTF-8 and as raw characters (four bytes each, little-endian); and their groups for the
# conversions, each after a byte that picks "." as the decimal separator. One perl (from
# perl-base) does it all.
perl -e '
  my ($seeds, @files) = @ARGV;
  my (%groups, $n);
  sub put { my ($path, $bytes) = @_; open(my $o, ">:raw", $path) or die "$path: $!"; print $o $bytes; close $o }
  for my $file (@files) {
    open(my $in, "<:raw", $file) or die "$file: $!";
    my $all = $file =~ /malformed/;
    while (my $line = <$in>) {
      next unless $all || $. % 128 == 1;
      $line =~ s/\r?\n\z//;
      my $name = ($all ? "m" : $file =~ /tafs/ ? "t" : "r") . $.;
      put("$seeds/pass_utf8_fuzz/$name", $line);
      my @chars = eval { unpack("U0U*", $line) };
      put("$seeds/pass_code_points_fuzz/$name", pack("V*", @chars)) unless $@;
      if ($. % 512 == 1) { $groups{$_} = 1 for split / /, $line }
    }
  }
  put("$seeds/conversions_fuzz/g" . ++$n, ".$_") for sort keys %groups;
' "$seeds" "${texts[@]}"
# Whole bulletins, and each one behind a station code that it holds.
for f in "$corpus"/bulletins/*.txt; do
  name="${f##*/}"
  cp "$f" "$seeds/report_text_fuzz/$name"
  cp "$f" "$seeds/bulletin_split_fuzz/$name"
  code="$(grep -aoE '\b[A-Z]{4}\b' "$f" | sed -n 5p || true)"
  { printf '%s\n' "${code:-ABCD}"; cat "$f"; } >"$seeds/station_search_fuzz/$name"
done
# Stretches of the aerodrome tables, each with the runways of its aerodromes after a zero
# byte: the tables' first lines, and the lines around a few aerodromes.
stations="$corpus/stations"
if [[ -f $stations/airports.csv && -f $stations/runways.csv ]]; then
  for code in UUEE UHHH UASK KJFK YSSY CYBQ; do
    {
      head -n 1 "$stations/airports.csv"
      grep -A 20 "^\"$code\"" "$stations/airports.csv" || true
      printf '\0'
      head -n 1 "$stations/runways.csv"
      grep -A 30 "^$code," "$stations/runways.csv" || true
    } >"$seeds/stations_tables_fuzz/$code"
  done
fi
echo "fuzz-seeds: $(find "$seeds" -type f | wc -l) seeds in $seeds"
