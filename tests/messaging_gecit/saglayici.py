#!/usr/bin/env python3
"""A loopback SMS provider for the gateway's tests.

Prints its port on the first line, then serves until killed. Every request is
appended to the log file (argv[1]) as one JSON line: method, path, body.
Answers by the number in the request:
  ...5550000000  HTTP 500 (a provider failure, retried)
  ...5551111111  no answer for 3 seconds (a time-out)
  ...5552222222  HTTP 200 "ERR 21 hatali numara" (a refusal)
  anything else  HTTP 200 "OK <id>"
GET /kredi answers "KREDI=1234"; GET /rapor?id=N answers "DURUM=ILETILDI N".
"""
import json
import sys
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOG = sys.argv[1]
sayac = 0


class Saglayici(BaseHTTPRequestHandler):
    def log_message(self, *a):
        pass

    def cevap(self, durum, govde):
        veri = govde.encode()
        self.send_response(durum)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(veri)))
        self.end_headers()
        try:
            self.wfile.write(veri)
        except OSError:
            pass

    def kaydet(self, govde):
        with open(LOG, "a", encoding="utf-8") as f:
            f.write(json.dumps({"yontem": self.command, "yol": self.path, "govde": govde}, ensure_ascii=False) + "\n")

    def do_GET(self):
        self.kaydet("")
        if self.path.startswith("/kredi"):
            self.cevap(200, "KREDI=1234")
        elif self.path.startswith("/rapor"):
            q = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query)
            self.cevap(200, "DURUM=ILETILDI " + q.get("id", [""])[0])
        else:
            self.cevap(404, "yok")

    def do_POST(self):
        global sayac
        govde = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        self.kaydet(govde)
        alanlar = urllib.parse.parse_qs(govde)
        numara = alanlar.get("to", [""])[0]
        if numara.endswith("5550000000"):
            self.cevap(500, "sunucu hatasi")
        elif numara.endswith("5551111111"):
            time.sleep(3)
            self.cevap(200, "OK gec")
        elif numara.endswith("5552222222"):
            self.cevap(200, "ERR 21 hatali numara")
        else:
            sayac += 1
            self.cevap(200, "OK %d" % sayac)


sunucu = ThreadingHTTPServer(("127.0.0.1", 0), Saglayici)
print(sunucu.server_address[1], flush=True)
sunucu.serve_forever()
