#pragma once
// The show-record half of a report source: the heading texts, the date and
// the rings from CShow, the page settings as read at start-up. The owner
// adds the confirm list, the catalog numbering and the page routines.
#include "model/show.h"
#include "reports/report_source.h"

class CShowReportSource : public CReportSource {
public:
    CShowReportSource(const CShow& show, const CPageSettings& settings) : m_show(show), m_settings(settings) {}

    std::string ClubName() const override { return m_show.ClubName(); }
    std::string CatalogListing() const override { return m_show.CatalogListing(); }
    CShowDay ShowDate() const override { return {m_show.ShowMonth(), m_show.ShowDay(), m_show.ShowYear()}; }
    int NumberOfRings() const override { return m_show.NumberOfRings(); }
    CPageSettings PageSettings() const override { return m_settings; }

private:
    const CShow& m_show;
    CPageSettings m_settings;
};
