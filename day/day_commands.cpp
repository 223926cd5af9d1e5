/*
 * Runs the show-day commands and the journal's part in saving an entry, with the questions and
 * messages each needs. Both functions call FollowRename first, then check whether the day can be
 * written, ask the clerk, and only then change anything through CDayOfShow. Refusals go to a
 * message box and return false; a change that went through reports in the status bar.
 */
#include "day/day_commands.h"

#include "app/app_settings.h"
#include "day/check_in_dlg.h"
#include "day/day_of_show.h"
#include "dialogs/input_dlg.h"
#include "platform/host.h"
#include "platform/settings_store.h"

bool RunDayCommand(CDayOfShow& day, CHost& host, EDayCommand command, CSettingsStore& settings) {
    day.FollowRename();
    std::string message;
    switch (command) {
        case EDayCommand::Freeze:
            if (!day.Freeze(message)) {
                host.MessageBox(message, EButtons::Ok, EIcon::Stop);
                return false;
            }
            host.SetStatusText(message);
            return true;
        case EDayCommand::Unfreeze:
            if (!day.IsFrozen() || !day.ReadOnlyReason().empty()) {
                // Refused before the question: nothing to ask about.
                day.Unfreeze(std::string(), message);
                host.MessageBox(message, EButtons::Ok, EIcon::Stop);
                return false;
            }
            // Any answer but Yes leaves the numbers frozen, without a further message.
            if (host.MessageBox(kUnfreezeQuestion, EButtons::YesNo, EIcon::Stop) != EAnswer::Yes) return false;
            if (!day.Unfreeze(std::string(), message)) {
                host.MessageBox(message, EButtons::Ok, EIcon::Stop);
                return false;
            }
            host.SetStatusText(message);
            return true;
        case EDayCommand::CheckIn: {
            if (!day.ReadOnlyReason().empty() || !day.IsFrozen()) {
                // The desk needs numbers that hold and a journal to write.
                std::string why = day.ReadOnlyReason();
                // The read-only reason comes first; the message about freezing is used only when
                // there is none.
                if (why.empty()) why = kNotFrozenMessage;
                host.MessageBox(why, EButtons::Ok, EIcon::Stop);
                return false;
            }
            CCheckInDlg dialog(day, host);
            host.RunDialog(dialog);
            // Read once RunDialog is back, so the counts include the marks made in the dialog.
            host.SetStatusText(dialog.Desk().CountsText());
            return true;
        }
        case EDayCommand::ClerkName: {
            // The prompt shows the name the events carry now; an empty
            // answer (or Cancel) keeps it.
            std::string name = AskText(host, kClerkNamePrompt, kClerkNameTitle, day.Clerk());
            // Blanks at both ends go: "  Jo " becomes "Jo". For blanks alone the first erase runs
            // to the end, and the second, with npos + 1 being 0, erases from the start of an empty
            // string, which is allowed.
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            if (name.empty()) return false;
            // The settings keep the name for later; SetClerkName gives it to the day now open.
            settings.SetText(kSettingsSection, kClerkNameKey, name);
            day.SetClerkName(name);
            host.SetStatusText("The show day's events are now kept as made by " + name + ".");
            return true;
        }
    }
    return false;
}

// True lets the caller go on to write the entry. The entry is passed on as changeable because a
// late entry gets its catalog number here, before it is written.
bool JournalEntrySave(CDayOfShow& day, CHost& host, const CCat* saved, CCat& entry) {
    day.FollowRename();
    const CDayOfShow::ESaveKind kind = day.KindOfSave(saved, entry);
    if (kind == CDayOfShow::ESaveKind::Plain) return true;
    std::string message;
    if (!day.ReadOnlyReason().empty() || !day.IsForDocumentShow()) {
        // Checked before the reason is asked, so the clerk types it once.
        day.JournalSave(kind, saved, entry, std::string(), message);
        host.MessageBox("The entry was not saved. " + message, EButtons::Ok, EIcon::Stop);
        return false;
    }
    std::string reason;
    // A late entry is not asked for a reason and goes to the journal with an empty one.
    if (kind == CDayOfShow::ESaveKind::Transfer || kind == CDayOfShow::ESaveKind::Correction) {
        reason =
            AskText(host, kind == CDayOfShow::ESaveKind::Transfer ? kTransferReasonPrompt : kCorrectionReasonPrompt,
                    kReasonTitle);
        // A reason of blanks alone is refused like an empty one, and so is a cancelled prompt that
        // returns no text.
        if (reason.find_first_not_of(' ') == std::string::npos) {
            host.MessageBox(
                "The entry was not saved: a change of class or color after the catalog is frozen is kept with its "
                "reason. Save Entry again and give the reason.",
                EButtons::Ok, EIcon::Stop);
            return false;
        }
    }
    // The journal comes before the entry: if it cannot be written, the save stops and the entry is
    // not changed without its event.
    if (!day.JournalSave(kind, saved, entry, reason, message)) {
        host.MessageBox("The entry was not saved. " + message, EButtons::Ok, EIcon::Stop);
        return false;
    }
    host.SetStatusText(message);
    return true;
}
