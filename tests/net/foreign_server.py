"""WebSocket servers of another make, for foreign_server_test.cpp.

Usage: foreign_server.py FOLDER. Writes FOLDER/trusted.pem, then prints its process id and three ports: plain, TLS
with that certificate, and TLS with another. The handle code of the client's first message chooses the answer.
"""
import asyncio
import os
import ssl
import struct
import subprocess
import sys

import websockets


def frame(number, body=b""):
    return struct.pack("<5i", 20 + len(body), 7, 1, number, 0) + body


async def serve(socket, _path=None):
    request = await socket.recv()
    _, _, _, script, platform = struct.unpack("<5i", request)
    assert platform == 2
    if script == 1:
        third = frame(3, bytes(50000))
        await socket.send(frame(1) + frame(2) + third[:7])
        await socket.send("a text message is ignored")
        await socket.send([third[7:100], third[100:]])  # One message in two fragments.
        await socket.wait_closed()
    elif script == 3:
        # Each message that follows comes back as an empty one with its handle code.
        for _ in range(40):
            _, _, _, number, _ = struct.unpack("<5i", (await socket.recv())[:20])
            await socket.send(frame(number))
        await socket.wait_closed()
    else:
        await socket.send(frame(4) + frame(5, bytes(40))[:30])


def tls(path):
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-days", "2",
         "-subj", "/CN=" + os.path.basename(path), "-addext", "subjectAltName=IP:127.0.0.1",
         "-keyout", path + ".key", "-out", path + ".pem"], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(path + ".pem", path + ".key")
    return context


async def main(folder):
    contexts = [None, tls(folder + "/trusted"), tls(folder + "/untrusted")]
    servers = [await websockets.serve(serve, "127.0.0.1", 0, ssl=context) for context in contexts]
    print(os.getpid(), *(server.sockets[0].getsockname()[1] for server in servers), flush=True)
    await asyncio.sleep(120)


asyncio.run(main(sys.argv[1]))
