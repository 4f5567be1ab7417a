#include "import/ZUVAColorChoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <thread>
#include <unordered_map>

namespace {

// Differences computed for the search at most: pools x palette colors.
constexpr std::size_t kMatrixBudget = 1'500'000;
constexpr int kMaxExchangeRounds = 20;
constexpr float kFar = std::numeric_limits<float>::max();

struct Pool {
    ZUVALab lab;  // the mean of its cells
    double weight = 0;  // how many cells
};

struct LabHash {
    std::size_t operator()(const ZUVALab &c) const
    {
        std::uint64_t h = 1469598103934665603ull;
        for (double v : {c.L, c.a, c.b}) {
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        }
        return std::size_t(h);
    }
};
struct LabEqual {
    bool operator()(const ZUVALab &x, const ZUVALab &y) const { return x.L == y.L && x.a == y.a && x.b == y.b; }
};

std::vector<Pool> Distinct(const std::vector<ZUVALab> &cells)
{
    std::unordered_map<ZUVALab, std::size_t, LabHash, LabEqual> index;
    std::vector<Pool> pools;
    for (const ZUVALab &c : cells) {
        const auto [it, added] = index.emplace(c, pools.size());
        if (added)
            pools.push_back({c, 0});
        pools[it->second].weight += 1;
    }
    return pools;
}

// Pools colors in cubes of CIELAB of the given edge.
std::vector<Pool> PoolByCube(const std::vector<Pool> &colors, double edge)
{
    std::unordered_map<std::uint64_t, std::size_t> index;
    std::vector<Pool> pools;
    std::vector<ZUVALab> sums;
    for (const Pool &c : colors) {
        const auto cube = [edge](double v) { return std::uint64_t(std::int64_t(std::floor(v / edge)) + (1 << 20)); };
        const std::uint64_t key = (cube(c.lab.L) << 42) | (cube(c.lab.a) << 21) | cube(c.lab.b);
        const auto [it, added] = index.emplace(key, pools.size());
        if (added) {
            pools.push_back({{}, 0});
            sums.push_back({});
        }
        Pool &p = pools[it->second];
        ZUVALab &s = sums[it->second];
        p.weight += c.weight;
        s.L += c.weight * c.lab.L;
        s.a += c.weight * c.lab.a;
        s.b += c.weight * c.lab.b;
    }
    for (std::size_t i = 0; i < pools.size(); ++i)
        pools[i].lab = {sums[i].L / pools[i].weight, sums[i].a / pools[i].weight, sums[i].b / pools[i].weight};
    return pools;
}

// The search over pools x candidates, with each pool's nearest and second
// nearest chosen color kept up to date.
class Search {
public:
    Search(const std::vector<Pool> &pools, const std::vector<ZUVALab> &palette, int threads)
        : m_Pools(pools), m_nColors(palette.size()), m_Differences(pools.size() * palette.size())
    {
        // Each difference stands alone: threads share the pools, each its own
        // rows, and the table is the same however many there are.
        const auto rows = [&](std::size_t from, std::size_t to) {
            for (std::size_t p = from; p < to; ++p)
                for (std::size_t c = 0; c < m_nColors; ++c)
                    m_Differences[p * m_nColors + c] = float(ZUVADeltaE2000(pools[p].lab, palette[c]));
        };
        const std::size_t n = std::size_t(std::max(1, threads)), share = (pools.size() + n - 1) / n;
        std::vector<std::thread> helpers;
        for (std::size_t t = 1; t < n && t * share < pools.size(); ++t)
            helpers.emplace_back(rows, t * share, std::min(pools.size(), (t + 1) * share));
        rows(0, std::min(pools.size(), share));
        for (std::thread &helper : helpers)
            helper.join();
    }

    std::vector<int> Run(int count)
    {
        m_Nearest.assign(m_Pools.size(), {-1, kFar, kFar});
        m_bChosen.assign(m_nColors, false);
        for (int k = 0; k < count; ++k)
            Add(BestToAdd());
        for (int round = 0; round < kMaxExchangeRounds && Exchange(); ++round) {
        }
        std::vector<int> chosen;
        for (std::size_t c = 0; c < m_nColors; ++c)
            if (m_bChosen[c])
                chosen.push_back(int(c));
        return chosen;
    }

private:
    struct Nearest {
        int color;
        float first, second;
    };

    float D(std::size_t pool, std::size_t color) const { return m_Differences[pool * m_nColors + color]; }

    // The unchosen color that lowers the total most (with nothing chosen, the
    // one with the smallest total on its own).
    std::size_t BestToAdd() const
    {
        std::size_t best = m_nColors;
        double bestTotal = std::numeric_limits<double>::infinity();
        for (std::size_t c = 0; c < m_nColors; ++c) {
            if (m_bChosen[c])
                continue;
            double total = 0;
            for (std::size_t p = 0; p < m_Pools.size(); ++p)
                total += m_Pools[p].weight * std::min(m_Nearest[p].first, D(p, c));
            if (total < bestTotal) {
                bestTotal = total;
                best = c;
            }
        }
        return best;
    }

    // Takes a chosen color into a pool's nearest two.
    void Offer(std::size_t pool, std::size_t color)
    {
        Nearest &n = m_Nearest[pool];
        const float d = D(pool, color);
        if (d < n.first) {
            n.second = n.first;
            n.first = d;
            n.color = int(color);
        } else if (d < n.second) {
            n.second = d;
        }
    }

    void Add(std::size_t color)
    {
        m_bChosen[color] = true;
        for (std::size_t p = 0; p < m_Pools.size(); ++p)
            Offer(p, color);
    }

    void Recount()
    {
        for (std::size_t p = 0; p < m_Pools.size(); ++p) {
            m_Nearest[p] = {-1, kFar, kFar};
            for (std::size_t c = 0; c < m_nColors; ++c)
                if (m_bChosen[c])
                    Offer(p, c);
        }
    }

    // Makes the one exchange of a chosen for an unchosen color that lowers
    // the total most; false when none lowers it.
    bool Exchange()
    {
        double bestChange = 0;
        std::size_t bestIn = m_nColors, bestOut = m_nColors;
        std::vector<double> loss(m_nColors);
        for (std::size_t in = 0; in < m_nColors; ++in) {
            if (m_bChosen[in])
                continue;
            // Adding `in` changes every pool it is nearer to by the same
            // amount whichever color leaves; the other pools change only
            // when their nearest color is the one that leaves.
            double common = 0;
            std::fill(loss.begin(), loss.end(), 0.0);
            for (std::size_t p = 0; p < m_Pools.size(); ++p) {
                const Nearest &n = m_Nearest[p];
                const float d = D(p, in);
                if (d < n.first)
                    common += m_Pools[p].weight * (double(d) - n.first);
                else
                    loss[std::size_t(n.color)] += m_Pools[p].weight * (double(std::min(d, n.second)) - n.first);
            }
            for (std::size_t out = 0; out < m_nColors; ++out) {
                if (!m_bChosen[out])
                    continue;
                const double change = common + loss[out];
                if (change < bestChange - 1e-9) {
                    bestChange = change;
                    bestIn = in;
                    bestOut = out;
                }
            }
        }
        if (bestIn == m_nColors)
            return false;
        m_bChosen[bestOut] = false;
        m_bChosen[bestIn] = true;
        Recount();
        return true;
    }

    const std::vector<Pool> &m_Pools;
    std::size_t m_nColors;
    std::vector<float> m_Differences;
    std::vector<Nearest> m_Nearest;
    std::vector<bool> m_bChosen;
};

}  // namespace

struct CZUVAColorChooser::Prepared {
    std::set<int> used;  // every cell's nearest color
    std::vector<Pool> pools;
    std::unique_ptr<Search> search;
};

CZUVAColorChooser::CZUVAColorChooser(const std::vector<ZUVALab> &cells, const std::vector<ZUVALab> &palette,
                                     int threads)
    : m_Cells(cells), m_Palette(palette), m_nThreads(threads)
{
}

CZUVAColorChooser::~CZUVAColorChooser() = default;

std::vector<int> CZUVAColorChooser::Choose(int maxColors)
{
    if (m_Cells.empty() || m_Palette.empty() || maxColors <= 0)
        return {};
    if (!m_pPrepared) {
        m_pPrepared = std::make_unique<Prepared>();
        const std::vector<Pool> distinct = Distinct(m_Cells);
        const CZUVANearestColor nearest(m_Palette);
        for (const Pool &c : distinct)
            m_pPrepared->used.insert(nearest.Nearest(c.lab));
        m_pPrepared->pools = distinct;
        for (double edge = 1.0; m_pPrepared->pools.size() * m_Palette.size() > kMatrixBudget; edge *= 1.5)
            m_pPrepared->pools = PoolByCube(distinct, edge);
    }
    const std::set<int> &used = m_pPrepared->used;
    if (used.size() <= std::size_t(maxColors))
        return {used.begin(), used.end()};
    // The differences are worked out only once some limit needs them.
    if (!m_pPrepared->search)
        m_pPrepared->search = std::make_unique<Search>(m_pPrepared->pools, m_Palette, m_nThreads);
    return m_pPrepared->search->Run(maxColors);
}

std::vector<int> ZUVAChooseColors(const std::vector<ZUVALab> &cells, const std::vector<ZUVALab> &palette,
                                  int maxColors)
{
    return CZUVAColorChooser(cells, palette).Choose(maxColors);
}
