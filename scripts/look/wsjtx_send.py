#!/usr/bin/env python3
"""Sends WSJT-X UDP datagrams to the program's link on 127.0.0.1, for trying the link by hand.

Usage: wsjtx_send.py PORT STEP...
  heartbeat              a Heartbeat (type 0)
  status [MODE]          a Status (type 1), dial 144.174 MHz, FT8 unless MODE is given
  decodes N              N Decode datagrams (type 2) sent at once, each "CQ <call> <grid>"
  logged CALL GRID [SENT RCVD]
                         a QSO Logged (type 5) timed now (UTC); SENT/RCVD are the contest
                         exchanges, e.g. "599001 JN97LM" "599007 JN88NE"
  adif CALL              a Logged ADIF (type 12) timed now (UTC)
Every datagram is schema 2 (QDataStream big-endian), client id "WSJT-X".
"""
import datetime
import socket
import struct
import sys

MAGIC = 0xADBCCBDA
SCHEMA = 2


def u8(v): return struct.pack(">B", v)
def u32(v): return struct.pack(">I", v)
def i32(v): return struct.pack(">i", v)
def u64(v): return struct.pack(">Q", v)
def f64(v): return struct.pack(">d", v)
def boolean(v): return u8(1 if v else 0)


def utf8(text):
    data = text.encode("utf-8") if isinstance(text, str) else text
    return u32(len(data)) + data


def date_time(moment):
    """A QDateTime in UTC: julian day, milliseconds of the day, time spec 1."""
    julian_day = moment.date().toordinal() + 1721425
    msecs = ((moment.hour * 60 + moment.minute) * 60 + moment.second) * 1000
    return struct.pack(">q", julian_day) + u32(msecs) + u8(1)


def datagram(kind, body, client_id="WSJT-X"):
    return u32(MAGIC) + u32(SCHEMA) + u32(kind) + utf8(client_id) + body


def heartbeat():
    return datagram(0, u32(3) + utf8("2.6.1") + utf8("a1b2"))


def status(mode="FT8"):
    body = (u64(144_174_000) + utf8(mode) + utf8("") + utf8("") + utf8(mode) + boolean(False) +
            boolean(False) + boolean(False) + u32(1500) + u32(1500) + utf8("HG0VDX") + utf8("JN97LM") +
            utf8("") + boolean(False) + utf8("") + boolean(False) + u8(2) + u32(0xFFFFFFFF) + u32(15) +
            utf8("Default") + utf8(""))
    return datagram(1, body)


def decode(index):
    call = "OK%d%s" % (index % 10, chr(65 + index % 26) * 2 + chr(65 + (index // 26) % 26))
    message = "CQ %s JN%d%d" % (call, 70 + index % 10, 80 + (index // 10) % 10)
    body = (boolean(True) + u32(50_400_000) + i32(-7) + f64(0.2) + u32(1200) + utf8("~") +
            utf8(message) + boolean(False) + boolean(False))
    return datagram(2, body)


def logged(call, grid, sent="", received=""):
    off = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    on = off - datetime.timedelta(seconds=75)
    body = (date_time(off) + utf8(call) + utf8(grid) + u64(144_174_000) + utf8("FT8") + utf8("59") +
            utf8("59") + utf8("100") + utf8("") + utf8("") + date_time(on) + utf8("") + utf8("HG0VDX") +
            utf8("JN97LM") + utf8(sent) + utf8(received) + utf8(""))
    return datagram(5, body)


def adif(call):
    now = datetime.datetime.now(datetime.timezone.utc)
    date, time = now.strftime("%Y%m%d"), now.strftime("%H%M%S")
    record = ("\n<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n<call:%d>%s <gridsquare:6>JN88NE <mode:3>FT8 "
              "<rst_sent:2>59 <rst_rcvd:2>59 <qso_date:8>%s <time_on:6>%s <band:2>2m <stx:3>001 "
              "<srx:3>007 <eor>" % (len(call), call, date, time))
    return datagram(12, utf8(record))


STEPS = {"heartbeat", "status", "decodes", "logged", "adif"}


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    port = int(argv[1])
    out = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    out.bind(("127.0.0.1", 0))
    steps, i, sent = argv[2:], 0, 0
    while i < len(steps):
        step = steps[i]
        if step == "heartbeat":
            batch, i = [heartbeat()], i + 1
        elif step == "status":
            mode = steps[i + 1] if i + 1 < len(steps) and steps[i + 1] not in STEPS else None
            batch, i = [status(mode or "FT8")], i + (2 if mode else 1)
        elif step == "decodes":
            batch, i = [decode(n) for n in range(int(steps[i + 1]))], i + 2
        elif step == "logged":
            args = steps[i + 1:i + 5]
            if len(args) == 4 and args[2] not in STEPS:
                batch, i = [logged(*args)], i + 5
            else:
                batch, i = [logged(args[0], args[1])], i + 3
        elif step == "adif":
            batch, i = [adif(steps[i + 1])], i + 2
        else:
            sys.exit("unknown step: " + step)
        for data in batch:
            out.sendto(data, ("127.0.0.1", port))
            sent += 1
    print("sent %d datagrams to 127.0.0.1:%d" % (sent, port))


if __name__ == "__main__":
    main(sys.argv)
