#!/usr/bin/env python3
"""The week before a show, through the programs' own interfaces only:
showrite-cli commands and keystroke scripts, as a clerk's shell script
would use them. Entries are keyed from a table of paper forms, then the
test reads back what the show file, the reports, the mail and the export
say and compares it with the table, not with a stored copy of its output.

usage: week_before_show.py BUILD_DIR"""
import os
import re
import socket
import subprocess
import sys
import tempfile

BUILD = os.path.abspath(sys.argv[1])
CLI = os.path.join(BUILD, "showrite-cli")
MAKE_DEMO = os.path.join(BUILD, "tools", "make_demo")

failures = []
passed = 0


def check(condition, what):
    global passed
    if condition:
        passed += 1
    else:
        failures.append(what)
        print("FAILED:", what)


def cli(*args, input=None, ok=True):
    run = subprocess.run([CLI, *args], capture_output=True, text=True, input=input,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if ok and run.returncode != 0:
        raise SystemExit(f"showrite-cli {' '.join(args)} failed ({run.returncode}):\n{run.stdout}{run.stderr}")
    return run


def values(text):
    return dict(line.split("=", 1) for line in text.splitlines() if "=" in line)


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout


# The show is on 2/13/2027 (the demo generator's fixed show date). Owners as the paper
# forms give them: phone, name, street, city, state, postal code, e-mail,
# region key.
OWNERS = {
    "olive": ("6145550101", "Olive Archer", "1 Main St", "Columbus", "OH", "43215", "olive@example.com", "{Ctrl+6}"),
    "peter": ("2175550102", "Peter Brandt", "22 Elm Ave", "Springfield", "IL", "62701", "peter@example.com", "{Ctrl+4}"),
    "rosa": ("8605550103", "Rosa Castillo", "5 Pine Rd", "Hartford", "CT", "06103", "rosa@example.com", "{Ctrl+1}"),
    "sam": ("4155550104", "Sam Dubois", "9 Bay St", "Oakland", "CA", "94607", "sam@example.com", "{Ctrl+2}"),
    "tina": ("3055550105", "Tina Evans", "70 Palm Dr", "Miami", "FL", "33101", "tina@example.com", "{Ctrl+7}"),
}
AGENT = ("Alan Agent", "6145550199", "3 Side St", "Columbus", "OH", "43216")
FEES = {"First Entry": 55.0, "Second Entry": 50.0, "Additional Entry": 45.0, "HHP Entry": 25.0}
KITTEN, OPEN, PREMIER, HHP = "Kitten", "Open (champ)", "Open (prem)", "HHP"


class Form:
    """One paper entry form."""

    def __init__(self, registration, name, birth, klass, owner, fee, code="", agent=False, balance_due=False):
        self.registration, self.name, self.birth, self.klass = registration, name, birth, klass
        self.owner, self.fee, self.code, self.agent, self.balance_due = owner, fee, code, agent, balance_due


def forms():
    table = []
    # Thirty forms from five exhibitors: kittens, championship and
    # premiership cats, household pets (no registration, a color class
    # typed), one shown by an agent, one paid by cheque later.
    counts = {}
    kinds = [(KITTEN, "0574", "09152026"), (OPEN, "0180", "03022024"), (PREMIER, "0181", "01052022"),
             (HHP, "", "06202021")]
    owners = list(OWNERS)
    for i in range(30):
        owner = owners[i % len(owners)]
        klass, prefix, birth = kinds[i % len(kinds)]
        n = counts.get(owner, 0)
        counts[owner] = n + 1
        fee = "HHP Entry" if klass == HHP else ["First Entry", "Second Entry"][n] if n < 2 else "Additional Entry"
        registration = f"{prefix}-{556000 + i:06d}" if prefix else ""
        name = f"{['Velvet', 'Copper', 'Amber', 'Misty', 'Shadow', 'Pepper'][i % 6]} {['Dawn', 'Crown', 'Knight', 'Rose', 'Star'][i // 6]}"
        table.append(Form(registration, name, birth, klass, owner, fee, code="0574" if klass == HHP else "",
                          agent=(i == 7), balance_due=(i == 9)))
    return table


def entry_script(form, known_owner):
    phone, owner_name, street, city, state, postal, mail, region = OWNERS[form.owner]
    keys = f"{form.registration}{{Tab}}{form.name}{{Tab}}{form.birth}{{Tab}}"
    if form.code:
        keys += f"{{Shift+Tab}}{form.code}{{Tab}}"  # the color class box lies outside the Tab cycle
    keys += f"Sire Of {form.name}{{Tab}}Dam Of {form.name}{{Tab}}Cattery {form.name}{{Tab}}{phone}{{Tab}}"
    if not known_owner:
        keys += f"{owner_name}{{Tab}}{street}{{Tab}}{city}{{Tab}}{state}{{Tab}}{postal}{{Tab}}{mail}{{Tab}}\n"
    if form.agent:
        name, agent_phone, agent_street, agent_city, agent_state, agent_postal = AGENT
        keys += (f"{{click 22}}{name}{{Tab}}{agent_phone}{{Tab}}{agent_street}{{Tab}}{agent_city}{{Tab}}"
                 f"{agent_state}{{Tab}}{agent_postal}{{Tab}}{{menu Form/Send To/Agent}}")
    keys += f"\n{{menu Form/Class/{form.klass}}}"
    if not known_owner:
        keys += region
    keys += f"{{menu Form/Fees/{form.fee}}}"
    if form.balance_due:
        keys += "{F10}"
    return keys + "{F9}{F3}"


def keys(show, script, *options, ok=True):
    run = cli("keys", show, "-", "--save", *options, input=script, ok=ok)
    return run, values(run.stdout)


def smtp_server():
    """A real SMTP server on loopback that keeps what it receives."""
    from aiosmtpd.controller import Controller

    class Keep:
        def __init__(self):
            self.messages = []

        async def handle_DATA(self, server, session, envelope):
            self.messages.append((envelope.rcpt_tos, envelope.content.decode("latin-1")))
            return "250 OK"

    handler = Keep()
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    controller = Controller(handler, hostname="127.0.0.1", port=port)
    controller.start()
    return controller, handler


def main():
    with tempfile.TemporaryDirectory() as work:
        os.chdir(work)
        # The show as Show Info would have set it up (club, date, rings and
        # judges, fees, messages, entry clerk) and the association's master
        # data file: made by the demo generator until keystroke scripts can
        # fill Show Info's boxes by their labels.
        subprocess.run([MAKE_DEMO, "."], check=True, capture_output=True)
        show = "demo.rsk"
        with open(show, "rb") as source:
            untouched = source.read()
        before = values(cli("check", show).stdout)
        first_position = int(before["entries"]) + 1

        keyed, seen_owners = [], set()
        for form in forms():
            run, state = keys(show, entry_script(form, form.owner in seen_owners), "--fields")
            check("message" not in state, f"{form.name}: Save said {state.get('message')}")
            check(state.get("field.1") == form.name.upper(), f"{form.name}: the form shows {state.get('field.1')}")
            if "message" not in state:
                seen_owners.add(form.owner)
            keyed.append(form)

        # A form refused by a check, corrected and saved: a kitten that is
        # nine months old at the show.
        late = Form("0574-557001", "Tardy Tom", "05012026", KITTEN, "olive", "Additional Entry")
        script = entry_script(late, True).replace("{F9}{F3}", "{F9}{ok}{F3}{menu Form/Class/Open (champ)}{F3}")
        run, state = keys(show, script, "--fields")
        check(state.get("message") == "Cat too old. Must be less than 8 months old. Please check birth date.",
              f"the too old kitten was told {state.get('message')}")
        late.klass = OPEN
        keyed.append(late)

        # A deleted entry, keyed again: the question brings it back.
        gone = keyed[1]
        run, state = keys(show, f"{gone.registration}{{Tab}}{{yes}}{{menu Form/Delete Entry}}")
        check(values(cli("check", show).stdout)["live"] == str(int(before["live"]) + len(keyed) - 1),
              "the deleted entry still counts")
        run, state = keys(show, f"{gone.registration}{{Tab}}{{yes}}{{F3}}")
        check(state.get("answer", "").startswith("Entry was deleted") or "Entry was deleted" in run.stdout,
              f"re-entering a deleted entry asked nothing: {run.stdout}")

        # A payment: the cheque for the entry whose fee was left due.
        owing = next(f for f in keyed if f.balance_due)
        mid = values(cli("check", show).stdout)
        # Pay takes what the exhibitor has paid in all and spreads it over
        # the exhibitor's entries.
        total = sum(FEES[f.fee] for f in keyed if f.owner == owing.owner)
        run, state = keys(show, f"{owing.registration}{{Tab}}{{button Pay}}{{text {total:.2f}}}{{F6}}")
        paid = values(cli("check", show).stdout)
        check(abs(float(paid["due"]) - (float(mid["due"]) - FEES[owing.fee])) < 0.005, f"the payment left due={paid['due']}, before it {mid['due']}")

        after = values(cli("check", show).stdout)
        check(int(after["live"]) == int(before["live"]) + len(keyed),
              f"live entries {before['live']} + {len(keyed)} keyed, the file has {after['live']}")
        fees = sum(FEES[f.fee] for f in keyed)
        check(abs(float(after["paid"]) + float(after["due"]) - float(before["paid"]) - float(before["due"]) - fees)
              < 0.005, f"paid {after['paid']} + due {after['due']} is not what was there plus {fees:.2f} keyed")

        # Reopened (every command starts the program anew): each registered
        # entry comes back onto the form with what was keyed.
        for form in keyed:
            if not form.registration:
                continue
            state = values(cli("keys", show, "-", "--fields", input=f"{form.registration}{{Tab}}").stdout)
            phone, owner_name = OWNERS[form.owner][0], OWNERS[form.owner][1]
            got = (state.get("field.1"), state.get("field.11"), state.get("field.15"), state.get("field.17"))
            check(got == (form.name.upper(), f"Sire Of {form.name}", owner_name, phone[3:]),
                  f"{form.registration} reopened as {got}")

        # Next show's master data file from this one: the owners are found by
        # their phone and the cats by their registration numbers there.
        cli("make-master", "next.cdm", "rosk.cdm", show)
        os.mkdir("next")
        os.rename("next.cdm", "next/rosk.cdm")
        with open("next/show.rsk", "wb") as fresh:
            fresh.write(untouched)
        for form in (keyed[0], keyed[2]):
            phone, owner_name = OWNERS[form.owner][0], OWNERS[form.owner][1]
            state = values(cli("-C", "next", "keys", "show.rsk", "-", "--fields",
                               input=f"{{click 16}}{phone}{{Tab}}").stdout)
            check(state.get("field.15") == owner_name, f"the phone {phone} found {state.get('field.15')}")
            state = values(cli("-C", "next", "keys", "show.rsk", "-", "--fields",
                               input=f"{form.registration}{{Tab}}").stdout)
            check(state.get("field.1") == form.name.upper(), f"{form.registration} found {state.get('field.1')}")

        # The catalog order numbers every keyed entry once.
        numbers = {}
        for line in cli("order", show).stdout.splitlines():
            number, registration, name = line.split("|")[:3]
            numbers[name] = number
        for form in keyed:
            check(form.name.upper() in numbers, f"{form.name} is not in the catalog")

        # Confirmations: printed, and e-mailed to a real server on loopback.
        positions = ",".join(str(first_position + i) for i in range(3))
        cli("report", "confirmation", show, "--entries", positions, "--pdf", "confirm.pdf")
        text = pdf_text("confirm.pdf")
        for form in keyed[:3]:
            check(form.name.upper() in text.upper(), f"the printed confirmation lacks {form.name}")
        controller, server = smtp_server()
        try:
            run = cli("mail-confirmation", show, "--entries", str(first_position), "--server",
                      f"127.0.0.1:{controller.port}", ok=False)
        finally:
            controller.stop()
        check(run.returncode == 0 and "sent=yes" in run.stdout, f"mail-confirmation: {run.stdout}{run.stderr}")
        check(len(server.messages) == 1, f"the server received {len(server.messages)} mails")
        if server.messages:
            recipients, message = server.messages[0]
            check(OWNERS[keyed[0].owner][6] in recipients, f"the mail went to {recipients}")
            check(keyed[0].name.upper() in message.upper(), "the mail does not name the cat")
        check(os.path.isfile("sent.txt"), "no sent.txt after mailing")

        # Every report, printed to PDF and read back.
        for kind in ("catalog-full", "catalog-master", "benching", "benching-labels", "checkin-labels",
                     "checkin-sheets", "exhibitor-list", "address-list", "funds-by-entry", "funds-by-exhibitor",
                     "summary"):
            run = cli("--answer", "yes", "report", kind, show, "--pdf", f"{kind}.pdf", ok=False)
            check(run.returncode == 0, f"report {kind}: {run.stderr}")
        catalog = pdf_text("catalog-full.pdf").upper()
        for form in keyed:
            name = form.name.upper()
            check(name in catalog, f"the catalog lacks {form.name}")
            check(re.search(r"\b%s\b" % numbers.get(name, "-"), catalog), f"the catalog lacks number of {form.name}")
        funds = pdf_text("funds-by-entry.pdf")
        total = re.findall(r"Totals [0-9-]+:\s+\$\s*([0-9.]+)\s+\$\s*([0-9.]+)", funds)
        check(total and abs(float(total[-1][0]) - float(after["paid"])) < 0.005
              and abs(float(total[-1][1]) - float(after["due"])) < 0.005,
              f"the funds report totals {total} are not paid {after['paid']}, due {after['due']}")

        # The association export, read back.
        os.mkdir("export")
        cli("export", show, "export")
        osr = open("export/OSR.txt", encoding="latin-1").read().upper()
        master = open("export/showrite.txt", encoding="latin-1").read().upper()
        for form in keyed:
            if form.registration:
                check(form.registration.split("-")[1] in osr, f"OSR.txt lacks {form.registration}")
                check(form.registration in master, f"showrite.txt lacks {form.registration}")
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


sys.exit(main())
