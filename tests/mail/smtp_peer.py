"""Mail servers on loopback for the mail client's tests.

As an aiosmtpd handler, the real server:

    python3 -m aiosmtpd -n -l 127.0.0.1:PORT -c smtp_peer.Capture FOLDER [COMMAND=REPLY ...]

saves each message byte for byte as FOLDER/N.eml (N = 1, 2, ...) and its
envelope as FOLDER/N.env ("helo=", "from=", one "rcpt=" a recipient).
COMMAND=REPLY answers MAIL, RCPT or DATA (the end of the data) with REPLY.

As a script with "secure" first, the same handler behind aiosmtpd with TLS
and a log-in:

    python3 smtp_peer.py secure PORT FOLDER OPTION=VALUE ...

    tls=starttls|implicit|none  STARTTLS offered (and required before MAIL),
                                TLS from the first byte, or plain text
    cert=PATH key=PATH          the server's certificate and key
    user=NAME password=TEXT     the one log-in accepted; MAIL needs it
    8bitmime=no                 EHLO does not offer 8BITMIME
    auth=LOGIN                  AUTH offers LOGIN only
    echo=yes                    a refused log-in is answered with what the
                                client sent: the AUTH PLAIN token, the
                                password in base64 and as it is

The envelope file then also holds "tls=yes|no" and "auth=" the user logged in.

As a script, a server that speaks just enough SMTP to misbehave on purpose:

    python3 smtp_peer.py PORT FOLDER [WHEN=ACTION[,ACTION...] ...]

WHEN is "greeting" or a command word (HELO, MAIL, RCPT, DATA, QUIT) or "."
(the end of the data). ACTION is one of
    reply:TEXT         answer TEXT instead of the usual reply
    multiline          the reply in three lines ("250-", "250-", "250 ")
    pieces             the reply one byte at a time
    silent             never answer (the connection stays open)
    hangup             close the connection instead of answering
    reply-then-hangup  answer, then close the connection a moment later, after
                       taking what the client sent meanwhile (an orderly close)
Everything received goes to FOLDER/transcript.txt: "C " before each line
as it came (with its own line end), "S " before each reply, and "end" when
the connection is over.
"""

import asyncio
import os
import socket
import sys


class Capture:
    def __init__(self, folder, replies, secure=False):
        self.folder = folder
        self.replies = replies
        self.count = 0
        self.secure = secure

    @classmethod
    def from_cli(cls, parser, folder, *rules):
        replies = {}
        for rule in rules:
            command, _, reply = rule.partition("=")
            replies[command.upper()] = reply
        return cls(folder, replies)

    async def handle_MAIL(self, server, session, envelope, address, options):
        if "MAIL" in self.replies:
            return self.replies["MAIL"]
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        if "RCPT" in self.replies:
            return self.replies["RCPT"]
        envelope.rcpt_tos.append(address)
        envelope.rcpt_options.extend(options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        reply = self.replies.get("DATA", "250 OK queued")
        # A message refused at its end is not kept: the server does not hold it.
        if not reply.startswith("2"):
            return reply
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        lines = ["helo=" + (session.host_name or ""), "from=" + envelope.mail_from]
        lines += ["rcpt=" + rcpt for rcpt in envelope.rcpt_tos]
        if self.secure:
            login = session.auth_data.login.decode("latin-1") if session.authenticated else ""
            encrypted = server.transport.get_extra_info("ssl_object") is not None
            lines += ["tls=" + ("yes" if encrypted else "no"), "auth=" + login]
        # The envelope is written last and renamed into place: once it is
        # there, the message is complete.
        with open(base + ".eml", "wb") as out:
            out.write(envelope.original_content)
        with open(base + ".tmp", "w") as out:
            out.write("\n".join(lines) + "\n")
        os.replace(base + ".tmp", base + ".env")
        return reply


class CaptureWithout8BitMime(Capture):
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        return [line for line in responses if line != "250-8BITMIME"]


async def run_secure(port, folder, options):
    import ssl
    from aiosmtpd.smtp import SMTP, AuthResult

    options = dict(option.partition("=")[::2] for option in options)
    mode = options.get("tls", "none")
    handler_class = CaptureWithout8BitMime if options.get("8bitmime") == "no" else Capture
    handler = handler_class(folder, {}, secure=True)
    context = None
    if mode != "none":
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options["cert"], options["key"])
    user = options.get("user", "").encode("latin-1")
    password = options.get("password", "").encode("latin-1")

    def authenticate(server, session, envelope, mechanism, auth_data):
        # handled=False: aiosmtpd sends the refusal itself.
        success = auth_data.login == user and auth_data.password == password
        message = None
        if not success and options.get("echo") == "yes":
            import base64
            token = base64.b64encode(b"\0" + auth_data.login + b"\0" + auth_data.password).decode()
            said = base64.b64encode(auth_data.password).decode()
            message = "535 5.7.8 AUTH PLAIN %s refused, you said: %s (%s)" % (
                token, said, auth_data.password.decode("latin-1"))
        return AuthResult(success=success, handled=False, message=message, auth_data=auth_data)

    def make():
        return SMTP(handler, hostname="peer.test", authenticator=authenticate if user else None,
                    auth_required=bool(user), auth_require_tls=mode == "starttls",
                    tls_context=context if mode == "starttls" else None,
                    require_starttls=mode == "starttls",
                    auth_exclude_mechanism=["PLAIN"] if options.get("auth") == "LOGIN" else None)

    loop = asyncio.get_running_loop()
    server = await loop.create_server(make, "127.0.0.1", port, ssl=context if mode == "implicit" else None)
    async with server:
        await server.serve_forever()


USUAL_REPLIES = {
    "greeting": "220 peer.test ready",
    "HELO": "250 peer.test hello",
    "MAIL": "250 sender ok",
    "RCPT": "250 recipient ok",
    "DATA": "354 end with a line holding only a dot",
    ".": "250 queued",
    "QUIT": "221 bye",
}


def parse_rules(rules):
    parsed = {}
    for rule in rules:
        when, _, actions = rule.partition("=")
        key = when if when in ("greeting", ".") else when.upper()
        parsed[key] = actions.split(",") if actions else []
    return parsed


class FaultyServer:
    def __init__(self, folder, rules):
        self.transcript = os.path.join(folder, "transcript.txt")
        self.rules = rules

    def note(self, data):
        with open(self.transcript, "ab") as out:
            out.write(data)

    async def answer(self, when, writer):
        """Sends the reply for `when` as the rules say and gives it; None
        when the connection is over."""
        actions = self.rules.get(when, [])
        text = USUAL_REPLIES.get(when, "500 unknown command")
        for action in actions:
            if action.startswith("reply:"):
                text = action[len("reply:"):]
        if "multiline" in actions:
            code = text[:3]
            text = "%s-%s first line\r\n%s-second line\r\n%s" % (code, when, code, text)
        if "silent" in actions:
            await asyncio.sleep(3600)
        if "hangup" in actions:
            writer.close()
            return None
        data = (text + "\r\n").encode("latin-1")
        self.note(b"S " + data)
        if "pieces" in actions:
            for byte in data:
                writer.write(bytes([byte]))
                await writer.drain()
                await asyncio.sleep(0.01)
        else:
            writer.write(data)
            await writer.drain()
        if "reply-then-hangup" in actions:
            await asyncio.sleep(0.1)
            writer.close()
            return None
        return text

    async def serve(self, reader, writer):
        writer.get_extra_info("socket").setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            if await self.answer("greeting", writer) is not None:
                await self.dialogue(reader, writer)
        except (ConnectionError, OSError):
            pass
        finally:
            self.note(b"end\r\n")
            writer.close()

    async def dialogue(self, reader, writer):
        in_data = False
        while True:
            line = await reader.readline()
            if not line:
                return
            self.note(b"C " + line)
            if in_data:
                if line == b".\r\n":
                    in_data = False
                    if await self.answer(".", writer) is None:
                        return
                continue
            word = line.split(b" ", 1)[0].split(b":", 1)[0].strip().upper().decode("latin-1")
            reply = await self.answer(word, writer)
            if reply is None:
                return
            in_data = word == "DATA" and reply.startswith("354")
            if word == "QUIT":
                return


async def run_faulty(port, folder, rules):
    peer = FaultyServer(folder, parse_rules(rules))
    server = await asyncio.start_server(peer.serve, "127.0.0.1", port)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    if sys.argv[1] == "secure":
        asyncio.run(run_secure(int(sys.argv[2]), sys.argv[3], sys.argv[4:]))
    else:
        asyncio.run(run_faulty(int(sys.argv[1]), sys.argv[2], sys.argv[3:]))
