#pragma once
// The benching list (report kind 2): the exhibitors in the order in which
// their cages should stand, in clusters of exhibitors who belong together
// with a rule between clusters, each exhibitor's entries with their cage
// requests below the name; then a key to the columns and, on pages of its
// own, every entry's owner by catalog number.
#include <memory>

#include "reports/bench_cluster.h"
#include "reports/exhibitor_of.h"
#include "reports/report_page.h"

class CCatList;
class CHost;
class CPeople;
class CPerson;
class CReportData;

class CBenchingPage : public CReportPage {
public:
    CBenchingPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host);

    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;

    // The exhibitor's block: the name and address in bold, then a line per
    // entry of the exhibitor's number. With draw the lines are printed;
    // with draw or collect the owners get their report marks and the
    // cluster collects the names. Gives the block's number of lines, 0 for
    // an exhibitor already listed.
    int BenchBlock(CReportFrame& frame, CPerson& exhibitor, bool draw, bool collect);

private:
    enum class EStage { Bench, Key, Owners, Done };

    bool Bench(CReportFrame& frame, int page);
    bool Key(CReportFrame& frame, int page);
    bool Owners(CReportFrame& frame, int page);
    CPerson* ChooseNext(CReportFrame& frame);
    // Lines first to first + count of the exhibitor's block, printed with
    // draw; their entries' owners marked and names collected always.
    void BlockLines(CReportFrame& frame, CPerson& exhibitor, int first, int count, bool draw);
    void EntryLine(CReportFrame& frame, const CPerson& exhibitor, const CCat& entry);
    // False when the page asked for is finished.
    bool NewBenchPage(CReportFrame& frame, int page);
    bool Pause(CReportFrame& frame, bool ended);

    CExhibitorGroups m_groups;
    CBenchCluster m_cluster;

    EStage m_stage = EStage::Bench;
    int m_y = 0;
    std::size_t m_cursor = 0;         // into the people list
    std::size_t m_catalogCursor = 0;  // into the catalog list
    int m_lastBenchPage = 0;          // -1 once the key is placed
    int m_firstOwnersPage = 0;
    // Nothing placed below the page's heading yet.
    bool m_pageFresh = false;
    // The exhibitor chosen and not yet placed whole.
    CPerson* m_chosen = nullptr;
    int m_blockLines = 0;
    int m_blockDone = 0;
    bool m_runOnPageDue = false;  // the block goes on: its next page is still to start
};

std::unique_ptr<CReportPage> MakeBenchingPage(CReportData& data);
