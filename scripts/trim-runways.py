#!/usr/bin/env python3
"""Makes data/stations/runways.csv from OurAirports' runways.csv.

    scripts/trim-runways.py ORIGINAL_RUNWAYS_CSV [AIRPORTS_CSV] > data/stations/runways.csv

Keeps what the aerodrome directory reads of a runway: the aerodrome's ident, whether the
runway is closed, and for each end its identifier, threshold latitude and longitude and
heading_degT. Keeps only the runways of aerodromes that airports.csv holds (the directory
finds no other), sorted by the aerodrome's ident with the original order kept within one
aerodrome. Values are copied as the original writes them; only the quoting is CSV's least.
"""
import csv
import sys

COLUMNS = [
    "airport_ident", "closed",
    "le_ident", "le_latitude_deg", "le_longitude_deg", "le_heading_degT",
    "he_ident", "he_latitude_deg", "he_longitude_deg", "he_heading_degT",
]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    airports_path = sys.argv[2] if len(sys.argv) == 3 else "data/stations/airports.csv"
    with open(airports_path, newline="", encoding="utf-8") as f:
        known = {row["icao"] for row in csv.DictReader(f)}
    with open(sys.argv[1], newline="", encoding="utf-8") as f:
        rows = [row for row in csv.DictReader(f) if row["airport_ident"] in known]
    rows.sort(key=lambda row: row["airport_ident"])  # stable: file order within an aerodrome
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(COLUMNS)
    for row in rows:
        out.writerow(row[c] for c in COLUMNS)


if __name__ == "__main__":
    main()
