#!/usr/bin/env python3
"""Writes an ADIF file of N distinct 2 m QSOs, for trying "ADIF beolvasás" by hand.

Usage: make_adif.py FILE [N]   (N defaults to 10000)
Each record has QSO_DATE, TIME_ON (one QSO every 5 s from 2026-05-02 14:00 UTC), CALL (distinct),
GRIDSQUARE (a six-character locator), BAND, MODE (SSB, CW, FM in turn), RST_SENT, RST_RCVD,
STX (1, 2, ...) and SRX.
"""
import datetime
import sys

PREFIXES = ["OK", "OM", "S5", "9A", "HA", "OE", "SP", "DL", "YU", "E7"]
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def field(name, value):
    return "<%s:%d>%s" % (name, len(value), value)


def callsign(i):
    suffix = LETTERS[i % 26] + LETTERS[(i // 26) % 26] + LETTERS[(i // 676) % 26]
    return "%s%d%s" % (PREFIXES[(i // 17576) % len(PREFIXES)], i % 10, suffix)


def locator(i):
    return "J%s%d%d%s%s" % ("MNO"[i % 3], 3 + i % 7, i % 10, LETTERS[i % 24].upper(), LETTERS[(i // 24) % 24])


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    count = int(argv[2]) if len(argv) > 2 else 10000
    start = datetime.datetime(2026, 5, 2, 14, 0, 0)
    modes = [("SSB", "59"), ("CW", "599"), ("FM", "59")]
    with open(argv[1], "w", newline="") as out:
        out.write("Made by make_adif.py\r\n" + field("ADIF_VER", "3.1.0") + "\r\n<EOH>\r\n")
        for i in range(count):
            when = start + datetime.timedelta(seconds=5 * i)
            mode, rst = modes[i % 3]
            out.write(" ".join([
                field("QSO_DATE", when.strftime("%Y%m%d")), field("TIME_ON", when.strftime("%H%M%S")),
                field("CALL", callsign(i)), field("GRIDSQUARE", locator(i)), field("BAND", "2m"),
                field("MODE", mode), field("RST_SENT", rst), field("RST_RCVD", rst),
                field("STX", "%03d" % (i + 1)), field("SRX", "%03d" % (i % 500 + 1)),
            ]) + " <EOR>\r\n")
    print("wrote %d records to %s" % (count, argv[1]))


if __name__ == "__main__":
    main(sys.argv)
