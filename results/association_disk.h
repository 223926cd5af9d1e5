#pragma once
// "Save O.S.R. disk" of the "File" menu: the association's two files, and
// once the catalog numbers are frozen every ring's results beside
// "OSR.txt", the same files `showrite-cli export` writes.
class CDayOfShow;
class CHost;
class CSettingsStore;

// The association's files as the clerk answers; on a frozen show the
// results files follow in the folder chosen for "OSR.txt", the status bar
// saying how many results went, a message naming the file and the cause
// when they could not be written.
void SaveAssociationDiskWithResults(CDayOfShow& day, CSettingsStore& settings, CHost& host);
