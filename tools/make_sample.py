#!/usr/bin/env python3
"""Writes data/Sample.Lto: a 6/49 lottery drawn on Wednesdays and Saturdays.

The numbers come from a small seeded generator of our own, so the file is the
same on every run and every machine. The bytes are exactly what the program's
writer produces, so loading the sample and saving it again gives the same file.
"""

import datetime
import pathlib
import sys

TITLE = "Sample 6/49"
PICKS = 6
HIGH = 49
RECORDS = 400
FIRST_DRAW = datetime.date(2023, 1, 4)  # the first Wednesday of 2023
DRAW_DAYS = (4, 7)                      # 1 = Sunday .. 7 = Saturday
SEED = 20230104


class XorShift64:
    """Marsaglia's xorshift64*: small, fast and the same everywhere."""

    MASK = (1 << 64) - 1

    def __init__(self, seed):
        self.state = (seed or 1) & self.MASK

    def next(self):
        x = self.state
        x ^= (x >> 12)
        x ^= (x << 25) & self.MASK
        x ^= (x >> 27)
        self.state = x
        return (x * 0x2545F4914F6CDD1D) & self.MASK

    def below(self, n):
        # Rejection sampling keeps every value equally likely.
        limit = (self.MASK + 1) - ((self.MASK + 1) % n)
        while True:
            v = self.next()
            if v < limit:
                return v % n


def weekday(day):
    """1 = Sunday .. 7 = Saturday."""
    return (day.isoweekday() % 7) + 1


def draw_dates(first, count):
    day = first
    while count > 0:
        if weekday(day) in DRAW_DAYS:
            yield day
            count -= 1
        day += datetime.timedelta(days=1)


def sample_lines():
    rng = XorShift64(SEED)
    lines = ['%d,%d,%d,"%s"' % (RECORDS, PICKS + 2, HIGH, TITLE)]
    for d in range(1, 11):
        lines.append(",%d" % (d if d in DRAW_DAYS else 0))
    for record, day in enumerate(draw_dates(FIRST_DRAW, RECORDS), start=1):
        pool = list(range(1, HIGH + 1))
        numbers = []
        for _ in range(PICKS):
            numbers.append(pool.pop(rng.below(len(pool))))
        numbers.sort()
        fields = [str(record), "#%04d-%02d-%02d#" % (day.year, day.month, day.day)]
        fields += [str(n) for n in numbers]
        fields += ["0"] * (10 - PICKS)
        lines.append(",".join(fields))
    return lines


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    target = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "data" / "Sample.Lto"
    data = "".join(line + "\r\n" for line in sample_lines()).encode("ascii")
    target.write_bytes(data)


if __name__ == "__main__":
    main()
