#include "import/ZUVAStockAssignment.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <queue>
#include <unordered_map>
#include <utility>

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include "import/ZUVADeltaE2000.h"

namespace {

// The solver works in whole numbers: a difference of 1 is this many units,
// so rounding moves a design's total by far less than any two beads differ.
constexpr double kCostScale = 1 << 20;
// The cost of a cell sent through the stand-in node that joins every cell to
// every bead: far above any real difference, so it carries a cell only
// while the arcs tried so far cannot.
constexpr std::int64_t kDetourCost = std::int64_t(1000 * kCostScale);
// Arcs each cell color starts with (its nearest beads) and gains at most
// per round: a photo's cells mostly end on one of their few nearest beads.
constexpr std::size_t kFirstArcs = 10;
constexpr std::size_t kArcsPerRound = 10;

struct LabHash {
    std::size_t operator()(const ZUVALab &c) const
    {
        std::uint64_t bits[3];
        const double values[3] = {c.L + 0.0, c.a + 0.0, c.b + 0.0};
        std::memcpy(bits, values, sizeof bits);
        return std::size_t(bits[0] * 0x9E3779B97F4A7C15ull ^ (bits[1] * 0xC2B2AE3D27D4EB4Full) ^ (bits[2] >> 7));
    }
};
struct LabEqual {
    bool operator()(const ZUVALab &x, const ZUVALab &y) const { return x.L == y.L && x.a == y.a && x.b == y.b; }
};

std::int64_t Scaled(double difference)
{
    return std::llround(difference * kCostScale);
}

// The beads owned (count above 0), as the solver's own numbering.
struct OwnedBeads {
    std::vector<int> index;  // solver's bead -> the caller's
    CZUVALabColumns columns;
};

OwnedBeads Owned(const std::vector<ZUVALab> &beadLabs, const std::vector<std::int64_t> &counts)
{
    OwnedBeads owned;
    std::vector<ZUVALab> labs;
    for (std::size_t k = 0; k < beadLabs.size(); ++k)
        if (counts[k] > 0) {
            owned.index.push_back(int(k));
            labs.push_back(beadLabs[k]);
        }
    owned.columns = CZUVALabColumns(labs);
    return owned;
}

}  // namespace

std::vector<int> ZUVAAssignWithinStock(const std::vector<ZUVALab> &cellLabs, const std::vector<ZUVALab> &beadLabs,
                                       const std::vector<std::int64_t> &counts)
{
    const std::int64_t stock = std::accumulate(counts.begin(), counts.end(), std::int64_t(0),
                                               [](std::int64_t sum, std::int64_t c) { return sum + std::max<std::int64_t>(c, 0); });
    if (stock < std::int64_t(cellLabs.size()))
        return {};
    if (cellLabs.empty())
        return {};

    // Cells of one color are one node: a flat area is one color many times.
    std::unordered_map<ZUVALab, int, LabHash, LabEqual> slotOf;
    std::vector<ZUVALab> distinct;
    std::vector<std::int64_t> weight;
    std::vector<int> slot(cellLabs.size());
    for (std::size_t i = 0; i < cellLabs.size(); ++i) {
        const auto [it, added] = slotOf.emplace(cellLabs[i], int(distinct.size()));
        if (added) {
            distinct.push_back(cellLabs[i]);
            weight.push_back(0);
        }
        slot[i] = it->second;
        ++weight[std::size_t(it->second)];
    }
    slotOf = {};

    const OwnedBeads owned = Owned(beadLabs, counts);
    const std::size_t nBeads = owned.index.size();
    const std::size_t nColors = distinct.size();
    std::vector<double> row(nBeads);

    // Each color's nearest beads, nearest first (the earlier bead among equals).
    const std::size_t first = std::min(kFirstArcs, nBeads);
    std::vector<std::vector<int>> arcsOf(nColors);
    std::vector<int> order(nBeads);
    bool nearestFits = true;
    std::vector<std::int64_t> nearestUse(nBeads, 0);
    for (std::size_t d = 0; d < nColors; ++d) {
        ZUVADeltaE2000Row(distinct[d], owned.columns, row.data());
        std::iota(order.begin(), order.end(), 0);
        std::partial_sort(order.begin(), order.begin() + std::ptrdiff_t(first), order.end(), [&](int x, int y) {
            return row[std::size_t(x)] < row[std::size_t(y)] || (row[std::size_t(x)] == row[std::size_t(y)] && x < y);
        });
        arcsOf[d].assign(order.begin(), order.begin() + std::ptrdiff_t(first));
        nearestUse[std::size_t(order[0])] += weight[d];
    }
    for (std::size_t k = 0; k < nBeads; ++k)
        nearestFits = nearestFits && nearestUse[k] <= counts[std::size_t(owned.index[k])];

    std::vector<std::vector<std::pair<int, std::int64_t>>> flows(nColors);  // bead, cells
    if (nearestFits) {
        // Every cell on its nearest bead is the least total there is.
        for (std::size_t d = 0; d < nColors; ++d)
            flows[d].push_back({arcsOf[d][0], weight[d]});
    } else {
        // Column generation: solve with the arcs tried so far (and the
        // detour, which keeps that problem solvable), then add the arcs the
        // solution's node potentials price below zero, until none is: the
        // flow is then optimal for every arc of the full problem.
        for (;;) {
            lemon::SmartDigraph graph;
            graph.reserveNode(int(nColors + nBeads + 1));
            std::vector<lemon::SmartDigraph::Node> colorNode(nColors), beadNode(nBeads);
            for (auto &n : colorNode)
                n = graph.addNode();
            for (auto &n : beadNode)
                n = graph.addNode();
            const lemon::SmartDigraph::Node detour = graph.addNode();
            lemon::SmartDigraph::ArcMap<std::int64_t> cost(graph);
            lemon::SmartDigraph::NodeMap<std::int64_t> supply(graph, 0);
            std::vector<std::vector<lemon::SmartDigraph::Arc>> arcHandles(nColors);
            for (std::size_t d = 0; d < nColors; ++d) {
                supply[colorNode[d]] = weight[d];
                ZUVADeltaE2000Row(distinct[d], owned.columns, row.data());
                for (const int k : arcsOf[d]) {
                    const auto arc = graph.addArc(colorNode[d], beadNode[std::size_t(k)]);
                    cost[arc] = Scaled(row[std::size_t(k)]);
                    arcHandles[d].push_back(arc);
                }
                cost[graph.addArc(colorNode[d], detour)] = kDetourCost;
            }
            for (std::size_t k = 0; k < nBeads; ++k) {
                supply[beadNode[k]] = -counts[std::size_t(owned.index[k])];
                cost[graph.addArc(detour, beadNode[k])] = 0;
            }
            lemon::NetworkSimplex<lemon::SmartDigraph, std::int64_t, std::int64_t> solver(graph);
            solver.costMap(cost).supplyMap(supply);
            if (solver.run() != decltype(solver)::OPTIMAL)
                return {};

            bool added = false;
            std::vector<std::pair<std::int64_t, int>> negative;
            for (std::size_t d = 0; d < nColors; ++d) {
                ZUVADeltaE2000Row(distinct[d], owned.columns, row.data());
                const std::int64_t colorPotential = solver.potential(colorNode[d]);
                negative.clear();
                for (std::size_t k = 0; k < nBeads; ++k) {
                    const std::int64_t reduced = Scaled(row[k]) + colorPotential - solver.potential(beadNode[k]);
                    if (reduced < 0 && std::find(arcsOf[d].begin(), arcsOf[d].end(), int(k)) == arcsOf[d].end())
                        negative.push_back({reduced, int(k)});
                }
                const std::size_t take = std::min(kArcsPerRound, negative.size());
                std::partial_sort(negative.begin(), negative.begin() + std::ptrdiff_t(take), negative.end());
                for (std::size_t t = 0; t < take; ++t)
                    arcsOf[d].push_back(negative[t].second);
                added = added || take > 0;
            }
            if (added)
                continue;
            for (std::size_t d = 0; d < nColors; ++d)
                for (std::size_t a = 0; a < arcHandles[d].size(); ++a)
                    if (const std::int64_t f = solver.flow(arcHandles[d][a]); f > 0)
                        flows[d].push_back({arcsOf[d][a], f});
            break;
        }
    }

    // Hand each color's cells out over its beads, in cell order.
    std::vector<std::size_t> next(nColors, 0);
    std::vector<int> beads(cellLabs.size(), -1);
    for (std::size_t i = 0; i < cellLabs.size(); ++i) {
        auto &list = flows[std::size_t(slot[i])];
        std::size_t &at = next[std::size_t(slot[i])];
        while (at < list.size() && list[at].second == 0)
            ++at;
        if (at == list.size())
            return {};  // the detour kept cells: the stock cannot hold them
        beads[i] = owned.index[std::size_t(list[at].first)];
        --list[at].second;
    }
    return beads;
}

bool ZUVAKeepWithinStock(std::vector<int> &beads, const std::vector<ZUVALab> &wanted,
                         const std::vector<ZUVALab> &beadLabs, const std::vector<std::int64_t> &counts)
{
    std::vector<std::int64_t> used(beadLabs.size(), 0);
    std::int64_t filled = 0, stock = 0;
    for (const int b : beads)
        if (b >= 0) {
            ++used[std::size_t(b)];
            ++filled;
        }
    for (const std::int64_t c : counts)
        stock += std::max<std::int64_t>(c, 0);
    if (stock < filled)
        return false;
    const CZUVALabColumns columns(beadLabs);
    std::vector<double> row(beadLabs.size());
    const auto room = [&](std::size_t k) { return counts[k] - used[k]; };
    // The cheapest change of cell i to a bead with some left: (loss, bead).
    const auto bestMove = [&](std::size_t i) {
        ZUVADeltaE2000Row(wanted[i], columns, row.data());
        int best = -1;
        for (std::size_t k = 0; k < row.size(); ++k)
            if (room(k) > 0 && (best < 0 || row[k] < row[std::size_t(best)]))
                best = int(k);
        return std::pair<double, int>(row[std::size_t(best)] - row[std::size_t(beads[i])], best);
    };
    for (std::size_t c = 0; c < beadLabs.size(); ++c) {
        if (room(c) >= 0)
            continue;
        using Entry = std::pair<std::pair<double, int>, std::size_t>;  // (loss, bead), cell
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        for (std::size_t i = 0; i < beads.size(); ++i)
            if (beads[i] == int(c))
                queue.push({bestMove(i), i});
        while (room(c) < 0) {
            const auto [move, i] = queue.top();
            queue.pop();
            if (room(std::size_t(move.second)) <= 0) {
                queue.push({bestMove(i), i});  // that bead filled up meanwhile
                continue;
            }
            beads[i] = move.second;
            --used[c];
            ++used[std::size_t(move.second)];
        }
    }
    return true;
}
