/*
 * Sends the confirm list as an email and records the outcome in the sending log. EmailConfirmed
 * finds the clerk as sender and an owner with an address as recipient, asks for the cover text and
 * opens the mail; Compose then writes the body through the frame, whose text goes to the mail by
 * way of CMailSink. Compose also numbers the exhibitors and leaves its entry count in the frame's
 * totals, so the message id and the log's outcome come after it. The log text waits in a
 * CSentBlock until the mail is closed.
 */
#include "reports/email_confirmation.h"

#include <cstdio>

#include "app/confirm_commands.h"
#include "app/confirm_list.h"
#include "app/document.h"
#include "mail/message_id.h"
#include "mail/send_mail.h"
#include "model/cat.h"
#include "model/name_order.h"
#include "model/person.h"
#include "model/show.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/host.h"
#include "reports/class_heading.h"
#include "reports/confirmation.h"
#include "reports/entry_block.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"
#include "reports/text_sink.h"

// The cover text that askCover starts from when the chosen entry's Email() is set; otherwise it
// starts empty.
const char* const kEmailEntryNotice =
    "IMPORTANT NOTICE: Someone using your email address has sent the following\r\n"
    "entry(s) to the cat show listed below. Please respond to this email ASAP\r\n"
    "if you sent these entry(s) or they may NOT be processed.\r\n";

namespace {

// Passes the frame's text on to the mail. It holds a reference, so the mail must outlive it.
class CMailSink : public CTextSink {
public:
    explicit CMailSink(CSendMail& mail) : m_mail(mail) {}
    void AppendText(const std::string& text) override { m_mail.AppendText(text); }
    void EndLine() override { m_mail.EndLine(); }

private:
    CSendMail& m_mail;
};

// Appends to the sending log; a log that cannot be opened is skipped.
class CSentLog {
public:
    CSentLog() : m_file(OpenOwnFile(kSentLogName, EOwnFile::Append)) {}
    ~CSentLog() { Close(); }
    // Two copies would close the same file twice.
    CSentLog(const CSentLog&) = delete;
    CSentLog& operator=(const CSentLog&) = delete;
    void Write(const std::string& text) {
        if (m_file) std::fwrite(text.data(), 1, text.size(), m_file);
    }
    void Close() {
        if (m_file) std::fclose(m_file);
        // Cleared so that the destructor does nothing after an explicit Close, and a later Write
        // is skipped.
        m_file = nullptr;
    }

private:
    std::FILE* m_file;
};

// A line that is only a full stop would end the mail's data.
std::string MailLine(const std::string& line) { return line == "." ? std::string(". ") : line; }

void PrintCityLine(CReportFrame& frame, const char* prefix, const std::string& city, const std::string& state,
                   const std::string& postalCode) {
    frame.PrintText(prefix);
    frame.PrintLine(city + ", " + state + "   " + postalCode);
}

// The block of "sent.txt" is kept here while the mail is composed and
// written once the server has answered, so that it never stands there
// without its outcome.
class CSentBlock {
public:
    void Write(const std::string& text) { m_text += text; }
    // There is no file behind the block, and its text stays readable after Compose has closed it.
    void Close() {}
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Writes the body and, alongside it, the log text. The list must hold an entry, since its first
// one is read; EmailConfirmed makes sure of that by returning early when it finds no address.
void Compose(CRoskDoc& document, CConfirmList& list, CHost& host, CReportFrame& frame, const CCat& destination,
             const CPerson& person, const std::string& address, const std::string& cover, const CPerson& clerk,
             CSentBlock& log) {
    const CShow& show = document.Show();
    log.Write(Format("\n%s - sending confirmation to: %s <%s>\n", TodayText(document.Clock()).c_str(),
                     person.Name().c_str(), address.c_str()));
    if (!cover.empty()) {
        frame.PrintText(cover);
        frame.NewLine();
        log.Write(cover + "\n");
    }
    for (int line = 0; line < kCoverLines; ++line)
        if (!show.CoverLine(line).empty()) frame.PrintLine(MailLine(show.CoverLine(line)));
    frame.NewLine();

    CEntryListing listing(frame, host, document.People(), document.ShowDate());
    const CCat& first = list.At(0);
    if (show.CoverSheet()) {
        frame.PrintLine(show.ClubName());
        frame.PrintLine("c/o " + ToFirstLast(clerk.Name()));
        frame.PrintLine(clerk.Street());
        PrintCityLine(frame, "", clerk.City(), clerk.State(), clerk.PostalCode());
        // An area code of 0 leaves out the whole phone line.
        if (clerk.AreaCode() != 0) frame.PrintLine(Format("(%d) ", clerk.AreaCode()) + std::string(clerk.Phone()));
        frame.NewLine();
        if (first.SendTo() == ESendTo::Agent) {
            frame.PrintLine("\t\t" + ToFirstLast(first.AgentName()));
            frame.PrintLine("\t\t" + std::string(first.AgentStreet()));
            PrintCityLine(frame, "\t\t", first.AgentCity(), first.AgentState(), first.AgentPostalCode());
        } else if (const CPerson* owner = listing.OwnerOf(first)) {
            frame.PrintLine("\t\t" + ToFirstLast(owner->Name()));
            frame.PrintLine("\t\t" + std::string(owner->Street()));
            PrintCityLine(frame, "\t\t", owner->City(), owner->State(), owner->PostalCode());
        }
        frame.NewLine();
    }

    CCatList& entries = document.Entries();
    // With a cover sheet the number comes from the owner of the first entry, who may be someone
    // other than the person the mail goes to.
    const int number = entries.ExhibitorNumberOf(show.CoverSheet() ? first.Owner() : destination.Owner(), true);
    for (CCat* entry : list) {
        // Numbers already given are kept: if the number found is 12, entries with 0, 7 and 0 end
        // up with 12, 7 and 12.
        if (entry->ExhibitorNumber() != 0) continue;
        entry->SetExhibitorNumber(number);
        entries.ExhibitorNumberOf(entry->Owner(), true);
    }
    // The numbers remain in the document even if the server later refuses the mail.
    document.SetModified(true);

    listing.ResetClass();
    CMoney paid;
    CMoney due;
    int count = 0;
    for (CCat* entry : list) {
        frame.NewLine();
        PrintClassHeading(listing, *entry, 0);
        PrintEntryBlock(listing, *entry, 0);
        log.Write("   " + std::string(entry->Name()) + "\n");
        PrintFlagsLine(listing, *entry);
        paid += entry->Paid();
        due += entry->Due();
        PrintMoneyLine(listing, *entry);
        ++count;
    }
    // EmailConfirmed reads the entry count back from here.
    CReportTotals& totals = frame.Totals();
    totals.entries = count;
    totals.paid = paid;
    totals.due = due;

    const int length = ConfirmationMessageLength(show);
    if (length != 0) {
        frame.NewLine();
        frame.NewLine();
        // Unlike the printed form, the mail leaves out blank lines inside the message.
        for (int line = 0; line < length; ++line)
            if (!show.ConfirmationLine(line).empty()) frame.PrintLine(MailLine(show.ConfirmationLine(line)));
    }
    // A single entry already shows its own money line, so the total is added from two entries on.
    if (list.Size() > 1) {
        frame.NewLine();
        frame.PrintLine(ConfirmTotalLine(count, paid, due));
    }
    log.Close();
    frame.NewLine();
}

}  // namespace

// Packs the server and time limits into mail settings, leaves the rest at their defaults and hands
// over to the longer form.
CEmailResult EmailConfirmed(CRoskDoc& document, CConfirmList& list, CHost& host, CReportFrame& frame,
                            const std::string& server, CMailTimeLimits limits, const CAskCoverText& askCover) {
    CMailSettings settings;
    settings.server = server;
    settings.limits = limits;
    return EmailConfirmed(document, list, host, frame, settings, std::string(), askCover);
}

// The early returns, for a missing clerk address, a missing recipient or a declined cover text,
// come before a mail is opened, so they change no entry and write no log.
CEmailResult EmailConfirmed(CRoskDoc& document, CConfirmList& list, CHost& host, CReportFrame& frame,
                            const CMailSettings& settings, const std::string& password, const CAskCoverText& askCover) {
    CEmailResult result;
    frame.Totals() = CReportTotals{};
    frame.SetVariant(1);
    const CShow& show = document.Show();
    const CPerson* clerk = show.EntryClerk() == 0 ? nullptr : document.People().FindById(show.EntryClerk());
    if (!clerk || clerk->Email().empty()) {
        host.SetStatusText(kNoClerkAddress);
        return result;
    }

    const CCat* destination = nullptr;
    const CPerson* person = nullptr;
    std::string address;
    // Stops at the first entry whose owner has an address: if only the third of four has one,
    // entry and person are those of the third. If none has, or the list is empty, the address is
    // still empty after the loop and the function returns before using either pointer.
    for (const CCat* entry : list) {
        destination = entry;
        person = entry->Owner() == 0 ? nullptr : document.People().FindById(entry->Owner());
        address = person ? person->Email() : std::string();
        if (!address.empty()) break;
    }
    if (address.empty()) {
        host.MessageBox(kNoDestination, EButtons::Ok, EIcon::None);
        host.SetStatusText(kNoDestination);
        return result;
    }

    std::string cover = destination->Email() ? kEmailEntryNotice : "";
    const std::string recipient = ToFirstLast(person->Name()) + " <" + address + ">";
    if (!askCover(static_cast<int>(list.Size()), recipient, cover)) return result;

    host.SetStatusText("Sending email...");
    CSendMail mail(settings);
    mail.SetClock(document.Clock());
    if (!password.empty()) mail.SetPassword(password);
    mail.SetSender(clerk->Email());
    mail.SetRecipient(address);
    mail.SetSubject("Show Confirmation - " + show.ClubName());
    // The reason for the clerk, in the message box and on the status line.
    auto refused = [&](const char* count) {
        result.outcome = EEmailOutcome::Refused;
        result.failureKind = mail.FailureKind();
        result.failure = mail.Failure();
        host.MessageBox(std::string(kNotSent) + " " + result.failure, EButtons::Ok, EIcon::Exclamation);
        host.SetStatusText(Format("Confirmation not sent, %s: ", count) + result.failure);
        return result;
    };
    // A refusal at this point comes before Compose, so no exhibitor is numbered and nothing is
    // logged.
    if (!mail.Open(false)) return refused("0 Entries Emailed");

    CMailSink sink(mail);
    frame.SetTextSink(&sink);
    CSentBlock block;
    Compose(document, list, host, frame, *destination, *person, address, cover, *clerk, block);
    mail.SendFile(kEmailAppendixName, false);
    // The frame outlives this function but the sink does not, so it must be detached before the
    // return.
    frame.SetTextSink(nullptr);
    // After the numbering, so that the id carries the exhibitor's number.
    mail.SetMessageId(
        MakeMessageId(std::to_string(destination->ExhibitorNumber()), clerk->Email(), document.Clock().Now()));
    // The result is judged after Close, because the mail can still fail until then.
    mail.Close();

    const int count = frame.Totals().entries;
    CSentLog log;
    log.Write(block.Text());
    if (!mail.IsOk()) {
        // The log must never list as sent a mail the server did not take.
        log.Write(Format("*** NOT SENT (%d entries still waiting): ", count) + mail.Failure() + "\n");
        // Closed first, so that the file is not held open while the message box waits.
        log.Close();
        return refused("0 Entries Emailed");
    }
    log.Close();
    result.outcome = EEmailOutcome::Sent;

    const std::string emailed = EntriesDoneText(count, "Emailed");
    // The last character of the text gives way to a full stop and the question; the status line
    // below shows the text unchanged. The mail has been sent by now, so the answer decides only
    // whether the list is grouped.
    if (host.MessageBox(emailed.substr(0, emailed.size() - 1) + ". Clear Confirmed?", EButtons::YesNo,
                        EIcon::Question) == EAnswer::Yes) {
        result.grouped = true;
        result.saved = GroupEntries(document, list, host);
    } else {
        host.SetStatusText(emailed);
    }
    return result;
}
