#pragma once
// The cluster of the benching list: exhibitors benched one after the other
// because they asked to sit together, share an agent or own each other's
// entries. The cluster collects, lower-case, the owners of the entries
// placed in it, their agents and their bench-with names; an exhibitor is
// related to it when a part of his or her name is among any of these, or
// when one of the exhibitor's own entries names one of the cluster's owners
// as its agent or bench-with name.
//
// Names are "/"-separated parts; a part counts only as a whole, and an
// empty part (an unknown owner, an entry without agent) relates nobody.
// Who becomes related by a name is indexed when the layout starts, so that
// finding the next exhibitor of a cluster does not walk the people list.
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CCat;
class CExhibitorGroups;
class CPerson;
class CReportFrame;

// The "/"-separated parts of a name, lower-cased, without empty ones.
std::vector<std::string> LowerNameParts(std::string_view name);

class CBenchCluster {
public:
    explicit CBenchCluster(CExhibitorGroups& groups) : m_groups(groups) {}

    // Indexes the people and their entries; after the groups' StartLayout.
    void StartLayout();
    // Begins a new cluster: nothing collected, nobody related.
    void Clear();
    // True until the first entry of the cluster is collected.
    bool IsNew() const { return m_new; }

    // The names of an entry placed in the cluster.
    void Collect(const CCat& entry);
    // The first exhibitor in name order who is related to the cluster and
    // not listed yet; nullptr when there is none.
    CPerson* NextRelated(CReportFrame& frame);

private:
    void AddName(std::unordered_set<std::string>& list, const std::string& name, bool owners);
    void Relate(const std::string& name, const std::unordered_map<std::string, std::vector<int>>& index);

    CExhibitorGroups& m_groups;
    // People by list position whose name holds the part.
    std::unordered_map<std::string, std::vector<int>> m_byNamePart;
    // People by list position one of whose entries names the part as its
    // agent or bench-with name.
    std::unordered_map<std::string, std::vector<int>> m_byEntryName;

    bool m_new = true;
    std::unordered_set<std::string> m_owners;
    std::unordered_set<std::string> m_agents;
    std::unordered_set<std::string> m_benchWith;
    // Positions of the people related so far, lowest first.
    std::priority_queue<int, std::vector<int>, std::greater<int>> m_related;
};
