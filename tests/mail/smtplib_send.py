"""Sends BODYFILE's bytes through Python's smtplib, the trusted client the
mail client is compared with:

    python3 smtplib_send.py PORT FROM TO BODYFILE
"""

import smtplib
import sys

port, sender, recipient, body_file = sys.argv[1:5]
with open(body_file, "rb") as body:
    text = body.read().decode("latin-1")
# smtplib normalizes the line ends of a text message (and sends bytes as
# they are); a text message must be ASCII, so its own rule is applied here
# and the Latin-1 bytes go as they are.
message = smtplib._fix_eols("Subject: smtplib\r\n\r\n" + text).encode("latin-1")
with smtplib.SMTP("127.0.0.1", int(port)) as client:
    client.sendmail(sender, [recipient], message)
