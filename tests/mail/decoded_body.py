"""Writes the decoded text of a saved message's first text part to standard
output, as a mail reader would show it: python3 decoded_body.py FILE.eml"""

import email
import sys

with open(sys.argv[1], "rb") as source:
    message = email.message_from_binary_file(source)
part = next(part for part in message.walk() if part.get_content_maintype() == "text")
sys.stdout.buffer.write(part.get_payload(decode=True))
