#!/usr/bin/env python3
# A loopback SMTP server for the bulk e-mail checks: listens on a free port of
# 127.0.0.1, prints the port, writes every message it accepts to the folder as
# NNN.eml (the bytes as received), refuses any recipient at "red.invalid", and
# ends when its standard input closes.
import asyncio
import os
import socket
import sys

from aiosmtpd.controller import Controller

klasor = sys.argv[1]


class Tutucu:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().endswith("@red.invalid"):
            return "550 5.1.1 Alici reddedildi"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        n = len([f for f in os.listdir(klasor) if f.endswith(".eml")])
        gecici = os.path.join(klasor, "%03d.tmp" % n)
        with open(gecici, "wb") as f:
            f.write(envelope.original_content)
        os.rename(gecici, os.path.join(klasor, "%03d.eml" % n))
        return "250 Message accepted"


s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()
c = Controller(Tutucu(), hostname="127.0.0.1", port=port)
c.start()
print(port, flush=True)
sys.stdin.read()
c.stop()
