#!/usr/bin/env python3
# Reads the messages the loopback server saved and prints what the checks
# compare, as JSON: the decoded To and Subject, the text and HTML bodies, the
# MIME tree, the inline parts by Content-ID and the attachments by file name
# (their bytes as hex).
import email
import email.policy
import json
import os
import sys

klasor = sys.argv[1]
sonuc = []
for ad in sorted(f for f in os.listdir(klasor) if f.endswith(".eml")):
    with open(os.path.join(klasor, ad), "rb") as f:
        m = email.message_from_binary_file(f, policy=email.policy.default)
    mesaj = {
        "to": str(m["To"]),
        "subject": str(m["Subject"]),
        "from": str(m["From"]),
        "type": m.get_content_type(),
        "tree": [],
        "cid": {},
        "ekler": {},
    }
    with open(os.path.join(klasor, ad), "rb") as f:
        ham = f.read()
    mesaj["subject_raw"] = [s for s in ham.split(b"\r\n") if s.lower().startswith(b"subject:")][0].decode("ascii")
    for parca in m.walk():
        mesaj["tree"].append(parca.get_content_type())
        if parca.is_multipart():
            continue
        tur = parca.get_content_type()
        cid = parca.get("Content-ID")
        if tur == "text/plain" and "text" not in mesaj:
            mesaj["text"] = parca.get_content()
        elif tur == "text/html" and "html" not in mesaj:
            mesaj["html"] = parca.get_content()
        elif cid:
            mesaj["cid"][cid.strip("<>")] = parca.get_payload(decode=True).hex()
        else:
            mesaj["ekler"][parca.get_filename()] = parca.get_payload(decode=True).hex()
    sonuc.append(mesaj)
print(json.dumps(sonuc, ensure_ascii=False))
