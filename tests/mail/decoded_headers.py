"""Prints the headers a mail reader shows, decoded, one "Name: value" line
each in UTF-8, for every saved message named: python3 decoded_headers.py
FILE.eml... (Message-ID, Subject and From, as Python's email package reads
them)."""

import email
import email.policy
import sys

for name in sys.argv[1:]:
    with open(name, "rb") as source:
        message = email.message_from_binary_file(source, policy=email.policy.default)
    for header in ("Message-ID", "Subject", "From"):
        sys.stdout.buffer.write(("%s: %s\n" % (header, message[header])).encode("utf-8"))
