#!/usr/bin/env python3
"""The week before a show, from an empty work folder, through the programs'
own interfaces only: showrite-cli commands and keystroke scripts, as a
clerk's shell script would use them. The show is made and set up through
Show Info by a script, entries are keyed from a table of paper forms, then the
test reads back what the show file, the reports, the mail and the export
say and compares it with the table, not with a stored copy of its output.

usage: week_before_show.py BUILD_DIR"""
import os
import re
import shutil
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


# The show is on 2/13/2027, as Show Info is keyed below. Owners as the paper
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
    kinds = [(KITTEN, "0180", "09152026"), (OPEN, "0180", "03022024"), (PREMIER, "0181", "01052022"),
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


def owner_heading(form):
    """The owner's name as the lists print it: last name first."""
    first, last = OWNERS[form.owner][1].upper().rsplit(" ", 1)
    return f"{last}, {first}"


def confirm_and_mail(show, keyed):
    """One confirmation letter to each exhibitor: Confirm Entry on each of
    the exhibitor's registered entries, then Print Confirmed, into one PDF a
    job; one exhibitor's confirmation e-mailed instead, through the
    server Show Info names, to a real SMTP server on loopback."""
    exhibitors = []
    for form in keyed:
        if form.registration and form.owner not in exhibitors:
            exhibitors.append(form.owner)
    # Rosa asked for hers by e-mail on her forms.
    mailed = "rosa"
    printed = [owner for owner in exhibitors if owner != mailed]
    confirmed = {owner: [f for f in keyed if f.owner == owner and f.registration] for owner in exhibitors}
    script = "".join("".join(f"{f.registration}{{Tab}}{{F4}}" for f in confirmed[owner]) + "{F5}" for owner in printed)
    run, state = keys(show, script, "--pdf", "confirm.pdf")
    for job, owner in enumerate(printed, 1):
        name = "confirm.pdf" if job == 1 else f"confirm-{job}.pdf"
        check(f"pdf={name}" in run.stdout, f"Print Confirmed printed no {name}: {run.stdout}")
        text = pdf_text(name).upper() if os.path.isfile(name) else ""
        for form in keyed:
            if form in confirmed[owner]:
                check(form.name.upper() in text, f"the confirmation to {owner} lacks {form.name}")
            elif form.registration:
                check(form.name.upper() not in text, f"the confirmation to {owner} names {form.name}")
        check(OWNERS[owner][1].upper() in text, f"the confirmation to {owner} is not addressed to {OWNERS[owner][1]}")
        check(THANKS.upper() in text, f"the confirmation to {owner} lacks Show Info's confirmation message")
        check(COVER.upper() in text, f"the confirmation to {owner} lacks Show Info's cover message")
        check(CLERK[0].upper() in text, f"the confirmation to {owner} lacks the entry clerk")

    controller, server = smtp_server()
    try:
        script = (f"{{page Confirm.}}{{into ISP (SMTP) Address: 127.0.0.1}}{{button OK}}{{menu Settings/Show Info...}}"
                  f"{{into Port: {controller.port}}}{{into Security: none}}{{button OK}}{{menu Settings/Mail Settings...}}"
                  + "".join(f"{f.registration}{{Tab}}{{F4}}" for f in confirmed[mailed]) + "{button Send}{F11}")
        run, state = keys(show, script, ok=False)
    finally:
        controller.stop()
    count = len(confirmed[mailed])
    check(run.returncode == 0 and (f"{count} Entries Emailed" if count > 1 else "1 Entry Emailed") in run.stdout,
          f"Email Confirmed: {run.stdout}{run.stderr}")
    check(len(server.messages) == 1, f"the server received {len(server.messages)} mails: {run.stdout}")
    if server.messages:
        recipients, message = server.messages[0]
        check(recipients == [OWNERS[mailed][6]], f"the mail went to {recipients}")
        for form in confirmed[mailed]:
            check(form.name.upper() in message.upper(), f"the mail does not name {form.name}")
        check(re.search(r"^From:.*" + re.escape(CLERK[3]), message, re.M | re.I),
              "the mail is not from the entry clerk's address")
        check(THANKS in message, "the mail lacks Show Info's confirmation message")
    check(os.path.isfile("sent.txt"), "no sent.txt after mailing")


REPORTS = ("catalog-full", "catalog-master", "benching", "benching-labels", "checkin-labels", "checkin-sheets",
           "exhibitor-list", "address-list", "funds-by-entry", "funds-by-exhibitor", "summary")


def money(text):
    return float(text.replace("$", "").replace(" ", ""))


def listed_numbers(text, heading):
    """The catalog numbers an exhibitor list gives after the owner's name
    (after its run of dots, the lines that follow it included)."""
    found = re.search(re.escape(heading) + r" \(\d+\)(.*?)(?=\n[A-Z]|\Z)", text, re.S)
    if not found:
        return None
    return sorted(int(n) for n in re.findall(r"\d+", re.split(r"\.{3,}", found[1])[-1]))


def reports(show, keyed, numbers, judges):
    """Every report into a PDF, read back: each live entry where the report
    lists it, under its catalog number and with its owner, and the funds
    against the fees keyed."""
    texts = {}
    for kind in REPORTS:
        run = cli("--answer", "yes", "report", kind, show, "--pdf", f"{kind}.pdf", ok=False)
        check(run.returncode == 0, f"report {kind}: {run.stderr}")
        texts[kind] = pdf_text(f"{kind}.pdf").upper() if run.returncode == 0 else ""
    number = {form.name.upper(): numbers.get(form.name.upper(), "-") for form in keyed}
    for form in keyed:
        name, n, owner = form.name.upper(), number[form.name.upper()], owner_heading(form)
        for kind in ("catalog-full", "catalog-master"):
            check(re.search(rf"^\s*{re.escape(name)}\s+{n}\s*$", texts[kind], re.M), f"{kind} lacks {n} {form.name}")
        check(re.search(rf"^\s*{n}\n{re.escape(owner)}\n\w+ {re.escape(name)}\s*$", texts["benching-labels"], re.M),
              f"the benching label of {n} {form.name} ({owner}) is missing")
        for kind in ("checkin-labels", "checkin-sheets"):
            check(re.search(rf"^\s*{n} \w+ {re.escape(name)}\s*$", texts[kind], re.M), f"{kind} lacks {n} {form.name}")
        check(re.search(rf"^\*?\s+{n}\s", texts["benching"], re.M), f"the benching list lacks cage {n}")
        if form.agent:
            check(re.search(rf"^\*?\s+{n}\s.*\s{AGENT[0].upper()}\b", texts["benching"], re.M),
                  f"the benching list does not give {form.name}'s agent")
        fee = re.search(rf"^{re.escape(owner)}\s+{re.escape(name)}\s+\S+\s+\S+\s+(\$\s*[\d.]+)\s+(\$\s*[\d.]+)",
                        texts["funds-by-entry"], re.M)
        check(fee and abs(money(fee[1]) + money(fee[2]) - FEES[form.fee]) < 0.005,
              f"the funds by entry give {form.name} {fee and fee.groups()}, keyed {FEES[form.fee]:.2f}")
    for owner in dict.fromkeys(f.owner for f in keyed):
        theirs = [f for f in keyed if f.owner == owner]
        heading = owner_heading(theirs[0])
        expected = sorted(int(number[f.name.upper()]) for f in theirs)
        for kind in ("exhibitor-list", "address-list"):
            check(listed_numbers(texts[kind], heading) == expected,
                  f"{kind}: {heading} has {listed_numbers(texts[kind], heading)}, keyed {expected}")
        row = re.search(rf"^{re.escape(heading)} \.+\s+(\$\s*[\d.]+)\s+(?:(\$\s*[\d.]+)\s+)?(\d+)\s", texts["funds-by-exhibitor"], re.M)
        fees = sum(FEES[f.fee] for f in theirs)
        check(row and abs(money(row[1]) - fees) < 0.005 and int(row[3]) == len(theirs),
              f"the funds by exhibitor give {heading} {row and row.groups()}, keyed {fees:.2f} in {len(theirs)} entries")
    fees = sum(FEES[f.fee] for f in keyed)
    for kind in ("funds-by-entry", "funds-by-exhibitor"):
        total = re.findall(r"TOTALS [0-9-]+:\s+(\$\s*[\d.]+)\s+(\$\s*[\d.]+)", texts[kind])
        check(total and abs(money(total[-1][0]) - fees) < 0.005 and money(total[-1][1]) < 0.005,
              f"the totals of {kind} are {total}, the fees keyed {fees:.2f} and all paid")
    # Show Info's club, date, cover and judges reach the catalog: its heading
    # and each ring's judge by initials.
    check(re.search(rf"^{re.escape(LISTING.upper())}\s+PAGE\s+1$", texts["catalog-full"], re.M),
          "the catalog's pages are not headed with Show Info's catalog listing")
    check(f"{CLUB.upper()}   02-13-27" in texts["exhibitor-list"], "the exhibitor list's heading lacks the club and date")
    initials = re.search(r"^\s*LONGHAIR KITTENS\s+(.*)$", texts["catalog-full"], re.M)
    check(initials and initials[1].split() == ["".join(w[0] for w in j.upper().split()) for j in judges[:3]],
          f"the catalog's kitten judges are {initials and initials[1]}, keyed {judges[:3]}")
    # The summary: kittens, championship and premiership cats by class, the
    # household pets on a line of their own.
    summary = re.search(r"^\s*SHOW TOTALS\.*\s+(\d+) \|\s+(?:\d+\s+){3}(\d+) \|\s+(?:\d+\s+){3}(\d+) \|.*\|\s*(\d+)\s*$",
                        texts["summary"], re.M)
    pets = re.search(r"^HOUSEHOLD PETS\.*[ |]+(\d+)\s*$", texts["summary"], re.M)
    kinds = [sum(1 for f in keyed if f.klass == klass) for klass in (KITTEN, OPEN, PREMIER, HHP)]
    check(summary and pets and [int(v) for v in summary.groups()[:3]] + [int(pets[1])] == kinds
          and int(summary[4]) == len(keyed),
          f"the summary counts {summary and summary.groups()} and {pets and pets[1]} pets, keyed {kinds}")
def association(folder):
    """The association's master data file (the demo generator's) and what
    the club's papers know of it: the judges' and a past exhibitor's names
    and phones, read from the past show beside it, the master data file
    being scrambled, and that show's cats."""
    subprocess.run([MAKE_DEMO, folder], check=True, capture_output=True)
    people = []
    with open(os.path.join(folder, "demo.rsk"), encoding="latin-1") as show:
        for line in show:
            found = re.match(r"(-?\d+)\|([^|,/]+), ([^|/]+)\|[^|]*\|[^|]*\|[^|]*\|[^|]*\|(\d{3})\|(\d{3}-\d{4})\|", line)
            if found:
                people.append((int(found[1]), f"{found[3]} {found[2]}", found[4] + found[5]))
    judges = [name for id, name, phone in sorted(people, key=lambda p: -p[0]) if id < 0][:4]
    exhibitor = next((name, phone) for id, name, phone in people if id > 0)
    return judges, exhibitor, [line.split("|")[1:3] for line in cli("order", os.path.join(folder, "demo.rsk")).stdout.splitlines()]


CLUB, LISTING, COVER = "Buckeye Cat Fanciers", "Spring Classic at the Fairgrounds", "Welcome to Columbus"
THANKS = "Thank you for entering our show"
CLERK = ("Ellen Clerk", "614", "555-0100", "ellen.clerk@example.org")


def show_info_script(judges):
    """File New, Save As under the show's name, and Show Info filled box by
    box as the club's paperwork gives it: four rings, one judge each, the
    fourth judging household pets only."""
    name, area, phone, mail = CLERK
    fees = "".join(f"{{into {label}: {FEES[fee]:.2f}}}" for label, fee in
                   (("1st Entry", "First Entry"), ("2nd Entry", "Second Entry"), ("Addl. Entry", "Additional Entry"),
                    ("HHP Entry", "HHP Entry")))
    rows = ""
    for ring, judge in enumerate(judges, 1):
        rows += f"{{into Row {ring} Ring: {ring}}}{{into Row {ring} Judge: {judge}}}"
        if ring < 4:
            rows += "".join(f"{{into Row {ring} {column}: AB}}" for column in ("Kitten", "Champ.", "Prem."))
        rows += f"{{button Row {ring} HHP}}"
    return (f"{{menu File/New}}{{file week.rsk}}{{menu File/Save As...}}\n"
            f"{{into Club Name: {CLUB}}}{{into Catalog Listing: {LISTING}}}{{into Cover Message: {COVER}}}"
            "{into Month: 2}{into Day: 13}{into Year: 2027}{into Number of Rings: 4}{into First Catalog Page: 1}"
            "{into Ring to Print: 1}{into Minimum BB wins: 0}\n"
            # The clerk is nobody of the association's: not chosen from the
            # master list, but made new among the show's people.
            f"{{button Entry Clerk}}{{button Cancel}}{{button New}}{{into Name: {name}}}{{into Area Code: {area}}}"
            f"{{into Phone: {phone}}}{{into EMail: {mail}}}{{button OK}}{{pick 1}}\n"
            f"{{page Fees}}{fees}\n{{page Judges}}{rows}\n"
            f"{{page Confirm.}}{{into Confirmation Message: {THANKS}}}{{into ISP (SMTP) Address: 127.0.0.1}}"
            "{button OK}{menu Settings/Show Info...}\n")


def main():
    with tempfile.TemporaryDirectory() as top:
        # The program's settings file is the test's own.
        os.environ["HOME"] = os.path.join(top, "home")
        os.environ["XDG_CONFIG_HOME"] = os.path.join(top, "home", ".config")
        os.makedirs(os.environ["XDG_CONFIG_HOME"])
        judges, (master_owner, master_phone), past_cats = association(
            os.path.join(top, "association"))
        work = os.path.join(top, "show")
        os.mkdir(work)
        os.chdir(work)
        check(os.listdir(work) == [], "the work folder is not empty at the start")
        cli("make-master", "rosk.cdm", os.path.join(top, "association", "rosk.cdm"))

        run = cli("keys", "--new", "-", input=show_info_script(judges))
        show = "week.rsk"
        check(os.path.isfile(show), f"File Save As made no {show}: {run.stdout}")
        before = values(cli("check", show).stdout)
        check((before["entries"], before["live"], before["people"]) == ("0", "0", str(1 + len(judges))),
              f"the new show holds {before}, not the clerk and the {len(judges)} judges alone")

        keyed, seen_owners = [], set()
        for form in forms():
            run, state = keys(show, entry_script(form, form.owner in seen_owners), "--fields")
            check("message" not in state, f"{form.name}: Save said {state.get('message')}")
            check(state.get("field.1") == form.name.upper(), f"{form.name}: the form shows {state.get('field.1')}")
            if "message" not in state:
                seen_owners.add(form.owner)
            keyed.append(form)

        # An owner of the association's, found by the phone alone: nothing
        # else of the owner is typed.
        OWNERS["master"] = (master_phone, master_owner, "", "", "", "", "", "")
        found = Form("0180-558001", "Found Byphone", "03022024", OPEN, "master", "First Entry")
        run, state = keys(show, entry_script(found, True), "--fields")
        check("message" not in state, f"the owner found by phone: Save said {state.get('message')}")
        check(state.get("field.15") == master_owner, f"the phone {master_phone} found {state.get('field.15')}")
        keyed.append(found)
        # A cat of the association's, found by its registration number: the
        # form fills from the master data file, owner and class with it. The
        # past show's cats are tried in turn for one the master data file has.
        master_registration, master_cat = next(
            ((registration, name) for registration, name in past_cats
             if values(cli("keys", show, "-", "--fields", input=f"{registration}{{Tab}}").stdout).get("field.1")),
            past_cats[0])
        run, state = keys(show, f"{master_registration}{{Tab}}{{menu Form/Fees/First Entry}}{{F9}}{{F3}}", "--fields")
        check("message" not in state, f"the cat found by registration: Save said {state.get('message')}")
        check(state.get("field.1", "").upper() == master_cat.upper(),
              f"{master_registration} found {state.get('field.1')}")
        cat_owner = state.get("field.15", "")
        OWNERS["cat"] = (state.get("field.16", "") + state.get("field.17", "").replace("-", ""), cat_owner, "", "", "", "",
                         state.get("field.14", ""), "")
        from_master = Form(master_registration, master_cat, "", "", "cat", "First Entry")
        keyed.append(from_master)

        # A form refused by a check, corrected and saved: a kitten that is
        # nine months old at the show.
        late = Form("0180-557001", "Tardy Tom", "05012026", KITTEN, "olive", "Additional Entry")
        script = entry_script(late, True).replace("{F9}{F3}", "{F9}{ok}{F3}{menu Form/Class/Open (champ)}{F3}")
        run, state = keys(show, script, "--fields")
        check(state.get("message") == "Cat too old. Must be less than 8 months old. Please check birth date.",
              f"the too old kitten was told {state.get('message')}")
        late.klass = OPEN
        keyed.append(late)

        # A deleted entry, keyed again: the question brings it back.
        gone = keyed[1]
        run, state = keys(show, f"{gone.registration}{{Tab}}{{yes}}{{menu Form/Delete Entry}}")
        check(values(cli("check", show).stdout)["live"] == str(len(keyed) - 1), "the deleted entry still counts")
        run, state = keys(show, f"{gone.registration}{{Tab}}{{yes}}{{F3}}")
        check(state.get("answer", "").startswith("Entry was deleted") or "Entry was deleted" in run.stdout,
              f"re-entering a deleted entry asked nothing: {run.stdout}")

        # A payment: the cheque for the entry whose fee was left due.
        owing = next(f for f in keyed if f.balance_due)
        mid = values(cli("check", show).stdout)
        fees = sum(FEES[f.fee] for f in keyed)
        check(abs(float(mid["due"]) - FEES[owing.fee]) < 0.005 and abs(float(mid["paid"]) + float(mid["due"]) - fees)
              < 0.005, f"before the payment paid {mid['paid']}, due {mid['due']}; the fees keyed are {fees:.2f}, "
              f"{FEES[owing.fee]:.2f} of them due")
        # Pay takes what the exhibitor has paid in all and spreads it over
        # the exhibitor's entries.
        total = sum(FEES[f.fee] for f in keyed if f.owner == owing.owner)
        run, state = keys(show, f"{owing.registration}{{Tab}}{{button Pay}}{{text {total:.2f}}}{{F6}}")
        after = values(cli("check", show).stdout)
        check(int(after["live"]) == len(keyed), f"{len(keyed)} entries keyed, the file has {after['live']} live")
        check(abs(float(after["paid"]) - fees) < 0.005 and abs(float(after["due"])) < 0.005,
              f"after the payment paid {after['paid']}, due {after['due']}; the fees keyed are {fees:.2f}")

        # Reopened (every command starts the program anew): each registered
        # entry comes back onto the form with what was keyed.
        for form in keyed:
            if not form.registration:
                continue
            state = values(cli("keys", show, "-", "--fields", input=f"{form.registration}{{Tab}}").stdout)
            phone, owner_name = OWNERS[form.owner][0], OWNERS[form.owner][1]
            got = (state.get("field.1", "").upper(), state.get("field.15"), state.get("field.17", "").replace("-", ""))
            check(got == (form.name.upper(), owner_name, phone.replace("-", "")[3:]), f"{form.registration} reopened as {got}")

        # The catalog order numbers every keyed entry once.
        numbers, classes = {}, {}
        for line in cli("order", show).stdout.splitlines():
            number, registration, name, *_, klass = line.split("|")
            numbers[name.upper()] = number
            classes[registration] = klass
        # The master data file's cat came with its class: kitten (1), open
        # to grand (6 to 8), open to grand premier (9 to 11).
        from_master.klass = {"1": KITTEN, "6": OPEN, "7": OPEN, "8": OPEN, "9": PREMIER, "10": PREMIER,
                           "11": PREMIER}.get(classes.get(master_registration), "")
        for form in keyed:
            check(form.name.upper() in numbers, f"{form.name} is not in the catalog")
        check(len(numbers) == len(keyed), f"the catalog numbers {len(numbers)} entries, {len(keyed)} were keyed")

        confirm_and_mail(show, keyed)
        reports(show, keyed, numbers, judges)

        # The association export, read back.
        os.mkdir("export")
        cli("export", show, "export")
        osr = open("export/OSR.txt", encoding="latin-1").read().upper()
        master = open("export/showrite.txt", encoding="latin-1").read().upper()
        for form in keyed:
            if form.registration:
                check(form.registration.split("-")[1] in osr, f"OSR.txt lacks {form.registration}")
                check(form.registration in master, f"showrite.txt lacks {form.registration}")
                check(form.name.upper() in master, f"showrite.txt lacks {form.name}")
        if os.environ.get("E2E_KEEP"):
            # For a look at what the programs wrote: the work folder, kept.
            shutil.copytree(work, os.environ["E2E_KEEP"], dirs_exist_ok=True)
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


sys.exit(main())
