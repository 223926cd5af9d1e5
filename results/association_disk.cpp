/*
 * Saves the association's disk and, on a frozen show, writes the results files into the same
 * folder, then reports the outcome through the host.
 */
#include "results/association_disk.h"

#include <string>
#include <vector>

#include "day/day_of_show.h"
#include "platform/format.h"
#include "platform/host.h"
#include "reports/association_export.h"
#include "results/results_file.h"

void SaveAssociationDiskWithResults(CDayOfShow& day, CSettingsStore& settings, CHost& host) {
    const std::string folder = SaveAssociationDisk(day.Document(), settings, host);
    // No "OSR.txt", no disk for the association: the results wait with it.
    if (folder.empty() || !day.IsFrozen()) return;
    std::vector<std::string> paths;
    int rows = 0;
    std::string message;
    if (!WriteResultsFiles(day, folder, paths, rows, message)) {
        host.MessageBox(Format("The results were not written beside %s: %s Save the disk again into a folder that can "
                               "be written.",
                               kOsrTxtName, message.c_str()),
                        EButtons::Ok, EIcon::Stop);
        return;
    }
    // Reads two paths, so a successful WriteResultsFiles must have left at least two in the list;
    // at() throws if one is lacking.
    host.SetStatusText(Format("%d results written to %s and %s.", rows, paths.at(0).c_str(), paths.at(1).c_str()));
}
