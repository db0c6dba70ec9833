#!/usr/bin/env python3
"""Seed inputs for the decoders' fuzzers, made of what real servers (the sandbox) sent in journeys.

usage: corpus_from_wire.py XARN_FOLDER MESSAGES_FOLDER WIRE_LOG...

Each wire log (`scripts/drive --wire-log FILE`) gives one input to each fuzzer, named after the log: the Xarn frames
that the server sent, one to a line, for `xarn_fuzz`; and the master and game servers' frames, each as a step that
delivers its bytes as they came, for `messages_fuzzer`. The inputs stay small enough for a fuzzer to mutate quickly:
a frame seen before in the same log is left out, and so is whatever comes past the size bound.
"""
import json
import pathlib
import struct
import sys

MOST_BYTES = 64 * 1024


def frames(log, links):
    seen = set()
    for line in open(log, encoding="utf-8"):
        record = json.loads(line)
        if record.get("from") != "server" or record.get("link") not in links or "hex" not in record:
            continue
        frame = bytes.fromhex(record["hex"])
        if frame not in seen:
            seen.add(frame)
            yield frame


def write(folder, name, pieces):
    out, size = [], 0
    for piece in pieces:
        if size + len(piece) > MOST_BYTES:
            break
        out.append(piece)
        size += len(piece)
    if out:
        (folder / name).write_bytes(b"".join(out))
    return len(out)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    xarn, messages = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for folder in (xarn, messages):
        folder.mkdir(parents=True, exist_ok=True)
    for log in map(pathlib.Path, sys.argv[3:]):
        name = log.stem
        # A line is one frame, so a frame that holds a line break would be read as two.
        lines = (frame + b"\n" for frame in frames(log, {"xarn"}) if b"\n" not in frame)
        # Kind 0 delivers the bytes as they came, cut where the connection cuts them.
        steps = (struct.pack("<BH", 0, len(frame)) + frame for frame in frames(log, {"master", "game"})
                 if len(frame) <= 0xFFFF)
        print(f"{name}: {write(xarn, name, lines)} Xarn frames, {write(messages, name, steps)} master and game frames")


if __name__ == "__main__":
    main()
