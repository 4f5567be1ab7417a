#include "import/ZUVAColorChoice.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <set>
#include <unordered_map>

namespace {

// Differences computed for the search at most: pools x palette colors.
constexpr std::size_t kMatrixBudget = 1'500'000;
constexpr int kMaxExchangeRounds = 20;
constexpr float kFar = std::numeric_limits<float>::max();

// Cells of one color, or of colors near each other: their mean and how
// many cells.
using Pool = ZUVACellColors::Color;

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
        p.count += c.count;
        s.L += c.count * c.lab.L;
        s.a += c.count * c.lab.a;
        s.b += c.count * c.lab.b;
    }
    for (std::size_t i = 0; i < pools.size(); ++i)
        pools[i].lab = {sums[i].L / pools[i].count, sums[i].a / pools[i].count, sums[i].b / pools[i].count};
    return pools;
}

// Runs work(from, to) over 0..count, a share at a time, on this thread and
// on as many of the pool's threads as are free, up to one fewer than it
// may run (this thread makes up the number). This thread waits only for
// shares a helper has taken, never for a helper to start: a pool busy
// elsewhere costs nothing but the help. Each share is worked out alone, so
// the results are the same however the shares fall.
template <typename Work>
void InShares(QThreadPool *pool, std::size_t count, const Work &work)
{
    struct Shares {
        std::atomic<std::size_t> next{0};
        std::size_t count = 0, done = 0;
        const Work *work = nullptr;  // called only for a share taken before all were
        std::mutex lock;
        std::condition_variable finished;

        // Works out shares until none is left. A failure in a share ends
        // the program, as it would on a helper.
        void Take() noexcept
        {
            for (std::size_t i; (i = next.fetch_add(1)) < count;) {
                (*work)(i, i + 1);
                const std::lock_guard<std::mutex> guard(lock);
                if (++done == count)
                    finished.notify_all();
            }
        }
    };
    // Alone, the work is one call, and a failure in it is the caller's.
    const int helpers = pool != nullptr ? pool->maxThreadCount() - 1 : 0;
    if (helpers <= 0 || count <= 1) {
        if (count > 0)
            work(std::size_t(0), count);
        return;
    }
    const auto shares = std::make_shared<Shares>();
    shares->count = count;
    shares->work = &work;
    // A helper that starts after the last share was taken finds none and
    // ends; it holds the shares' state, not this frame.
    for (int h = 0; h < helpers && std::size_t(h + 1) < count; ++h)
        if (!pool->tryStart([shares] { shares->Take(); }))
            break;  // no thread free: this thread works the rest
    shares->Take();
    std::unique_lock<std::mutex> guard(shares->lock);
    shares->finished.wait(guard, [&] { return shares->done == count; });
}

// The search over pools x candidates, with each pool's nearest and second
// nearest chosen color kept up to date. The differences are kept a color at
// a time (a column over every pool), as every step reads them.
class Search {
public:
    // table: where the differences are kept (its memory is reused).
    // poolColumns: the pools laid out for rows of differences, when at hand.
    Search(const std::vector<Pool> &pools, const CZUVALabColumns *poolColumns, const std::vector<ZUVALab> &palette,
           QThreadPool *pool, std::vector<float> &table)
        : m_Pools(pools), m_nPools(pools.size()), m_nColors(palette.size()), m_pPool(pool), m_Differences(table)
    {
        m_Differences.resize(m_nPools * m_nColors);
        // CIEDE2000 is symmetric: a color's column is one row from the color
        // to every pool.
        for (const Pool &pool : pools)
            m_Weights.push_back(pool.count);
        CZUVALabColumns ownColumns;
        if (poolColumns == nullptr) {
            std::vector<ZUVALab> poolLabs;
            for (const Pool &pool : pools)
                poolLabs.push_back(pool.lab);
            ownColumns = CZUVALabColumns(poolLabs);
        }
        const CZUVALabColumns &columns = poolColumns != nullptr ? *poolColumns : ownColumns;
        const auto fill = [&](std::size_t from, std::size_t to) {
            std::vector<double> column(m_nPools);
            for (std::size_t c = from; c < to; ++c) {
                ZUVADeltaE2000Row(palette[c], columns, column.data());
                std::copy(column.begin(), column.end(), m_Differences.begin() + std::ptrdiff_t(c * m_nPools));
            }
        };
        InShares(m_pPool, m_nColors, fill);
    }

    // Each pool's nearest of the candidates (ascending palette indices; the
    // first of equals), when each pool is one color of the cells: what
    // CZUVANearestColor finds among them, read off the table. A float's
    // order is the order of the differences it rounds, so only equal floats
    // need the differences themselves.
    std::vector<int> NearestAmong(const std::vector<int> &candidates, const std::vector<ZUVALab> &palette) const
    {
        std::vector<float> least(m_nPools, kFar);
        for (const int c : candidates) {
            const float *column = Column(std::size_t(c));
            for (std::size_t p = 0; p < m_nPools; ++p)
                least[p] = std::min(least[p], column[p]);
        }
        std::vector<int> nearest(m_nPools, -1);
        std::vector<bool> tied(m_nPools, false);
        for (const int c : candidates) {
            const float *column = Column(std::size_t(c));
            for (std::size_t p = 0; p < m_nPools; ++p)
                if (column[p] == least[p]) {
                    tied[p] = nearest[p] >= 0;
                    if (nearest[p] < 0)
                        nearest[p] = c;
                }
        }
        for (std::size_t p = 0; p < m_nPools; ++p) {
            if (!tied[p])
                continue;
            double bestDifference = std::numeric_limits<double>::infinity();
            for (const int c : candidates)
                if (Column(std::size_t(c))[p] == least[p])
                    if (const double d = ZUVADeltaE2000(m_Pools[p].lab, palette[std::size_t(c)]); d < bestDifference) {
                        bestDifference = d;
                        nearest[p] = c;
                    }
        }
        return nearest;
    }

    std::vector<int> Run(int count)
    {
        m_Nearest.assign(m_nPools, {-1, kFar});
        m_First.assign(m_nPools, kFar);
        m_bChosen.assign(m_nColors, false);
        if (count > 0)
            Add(BestAlone());
        // Upper bounds of each color's gain: a gain never grows as colors are
        // added, so a color is worked out again only while its last gain
        // could still be the largest.
        std::vector<double> bounds(m_nColors, std::numeric_limits<double>::infinity());
        for (int k = 1; k < count; ++k)
            Add(BestToAdd(bounds));
        for (int round = 0; round < kMaxExchangeRounds && Exchange(); ++round) {
        }
        std::vector<int> chosen;
        for (std::size_t c = 0; c < m_nColors; ++c)
            if (m_bChosen[c])
                chosen.push_back(int(c));
        return chosen;
    }

private:
    // A pool's nearest chosen color and the second nearest's difference;
    // the nearest's difference is in m_First.
    struct Nearest {
        int color;
        float second;
    };

    const float *Column(std::size_t color) const { return m_Differences.data() + color * m_nPools; }

    // The color with the smallest total on its own (the first of equals).
    std::size_t BestAlone() const
    {
        std::vector<double> totals(m_nColors);
        InShares(m_pPool, m_nColors, [&](std::size_t from, std::size_t to) {
            for (std::size_t c = from; c < to; ++c) {
                const float *column = Column(c);
                double total = 0;
                for (std::size_t p = 0; p < m_nPools; ++p)
                    total += m_Weights[p] * column[p];
                totals[c] = total;
            }
        });
        return std::size_t(std::min_element(totals.begin(), totals.end()) - totals.begin());
    }

    // How much adding color lowers the total. Each pool's term only shrinks
    // as its nearest chosen color comes nearer, and so does their sum,
    // rounding included.
    double Gain(std::size_t color) const
    {
        const float *column = Column(color);
        const float *first = m_First.data();
        const double *weight = m_Weights.data();
        // Four sums in a fixed order: no branch to mispredict, and no wait
        // for one sum to take the term before.
        double gains[4] = {0, 0, 0, 0};
        std::size_t p = 0;
        for (; p + 4 <= m_nPools; p += 4)
            for (std::size_t k = 0; k < 4; ++k)
                gains[k] += weight[p + k] * std::max(0.0, double(first[p + k]) - column[p + k]);
        for (; p < m_nPools; ++p)
            gains[0] += weight[p] * std::max(0.0, double(first[p]) - column[p]);
        return (gains[0] + gains[1]) + (gains[2] + gains[3]);
    }

    // The unchosen color that lowers the total most (the first of equals).
    // Only colors whose bound could beat every other are worked out anew.
    std::size_t BestToAdd(std::vector<double> &bounds) const
    {
        // Right after the first color every color needs its gain: those
        // are worked out in shares (each alone, as the loop below would).
        std::vector<bool> current(m_nColors, false);
        std::vector<std::size_t> unknown;
        for (std::size_t c = 0; c < m_nColors; ++c)
            if (!m_bChosen[c] && bounds[c] == std::numeric_limits<double>::infinity())
                unknown.push_back(c);
        InShares(m_pPool, unknown.size(), [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
                bounds[unknown[i]] = Gain(unknown[i]);
        });
        for (const std::size_t c : unknown)
            current[c] = true;
        for (;;) {
            std::size_t top = m_nColors;
            for (std::size_t c = 0; c < m_nColors; ++c)
                if (!m_bChosen[c] && (top == m_nColors || bounds[c] > bounds[top]))
                    top = c;
            if (top == m_nColors || current[top])
                return top;
            bounds[top] = Gain(top);
            current[top] = true;
        }
    }

    // Takes a chosen color into a pool's nearest two. Equal differences go
    // to the lower index, so the pool ends the same in any order of colors.
    void Offer(std::size_t pool, std::size_t color, float d)
    {
        Nearest &n = m_Nearest[pool];
        float &first = m_First[pool];
        if (d < first || (d == first && int(color) < n.color)) {
            n.second = first;
            first = d;
            n.color = int(color);
        } else if (d < n.second) {
            n.second = d;
        }
    }

    void Add(std::size_t color)
    {
        if (color >= m_nColors)
            return;
        m_bChosen[color] = true;
        const float *column = Column(color);
        for (std::size_t p = 0; p < m_nPools; ++p)
            Offer(p, color, column[p]);
    }

    // After `out` left and `in` came: a pool whose nearest two `out` may
    // have been is counted again from every chosen color; the others only
    // take `in`.
    void Exchanged(std::size_t in, std::size_t out)
    {
        std::vector<std::size_t> chosen;
        for (std::size_t c = 0; c < m_nColors; ++c)
            if (m_bChosen[c])
                chosen.push_back(c);
        const float *columnIn = Column(in), *columnOut = Column(out);
        for (std::size_t p = 0; p < m_nPools; ++p) {
            if (m_Nearest[p].color != int(out) && columnOut[p] > m_Nearest[p].second) {
                Offer(p, in, columnIn[p]);
                continue;
            }
            m_Nearest[p] = {-1, kFar};
            m_First[p] = kFar;
            for (const std::size_t c : chosen)
                Offer(p, c, Column(c)[p]);
        }
    }

    // Makes the one exchange of a chosen for an unchosen color that lowers
    // the total most; false when none lowers it.
    bool Exchange()
    {
        // What each pool loses when its nearest color leaves and the new one
        // is no nearer than its second: the part of every exchange that
        // does not hang on the color coming in, summed once. With a single
        // color chosen there is no second, and every pool is counted anew.
        const bool seconds = m_Nearest.empty() || m_Nearest.front().second != kFar;
        std::vector<double> base(m_nColors, 0.0);
        if (seconds)
            for (std::size_t p = 0; p < m_nPools; ++p)
                base[std::size_t(m_Nearest[p].color)] += m_Weights[p] * (double(m_Nearest[p].second) - m_First[p]);
        // Each incoming color's changes stand alone: worked out in shares,
        // then taken in order, as one loop would take them.
        std::vector<double> common(m_nColors, 0.0), loss(m_nColors * m_nColors, 0.0);
        InShares(m_pPool, m_nColors, [&](std::size_t from, std::size_t to) {
            for (std::size_t in = from; in < to; ++in) {
                if (m_bChosen[in])
                    continue;
                // Adding `in` changes every pool it is nearer to by the same
                // amount whichever color leaves; the other pools change only
                // when their nearest color is the one that leaves, and differ
                // from the base only where `in` is nearer than their second.
                const float *column = Column(in);
                double *lossOf = loss.data() + in * m_nColors;
                std::copy(base.begin(), base.end(), lossOf);
                double nearer = 0;
                for (std::size_t p = 0; p < m_nPools; ++p) {
                    const Nearest &n = m_Nearest[p];
                    const float d = column[p], first = m_First[p];
                    if (seconds && d >= n.second)
                        continue;
                    const double w = m_Weights[p];
                    if (seconds)
                        lossOf[n.color] -= w * (double(n.second) - first);
                    if (d < first)
                        nearer += w * (double(d) - first);
                    else
                        lossOf[n.color] += w * (double(std::min(d, n.second)) - first);
                }
                common[in] = nearer;
            }
        });
        double bestChange = 0;
        std::size_t bestIn = m_nColors, bestOut = m_nColors;
        for (std::size_t in = 0; in < m_nColors; ++in) {
            if (m_bChosen[in])
                continue;
            for (std::size_t out = 0; out < m_nColors; ++out) {
                if (!m_bChosen[out])
                    continue;
                const double change = common[in] + loss[in * m_nColors + out];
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
        Exchanged(bestIn, bestOut);
        return true;
    }

    const std::vector<Pool> &m_Pools;
    std::size_t m_nPools, m_nColors;
    QThreadPool *m_pPool;
    std::vector<float> &m_Differences;  // color-major: every pool of color 0, then of color 1, ...
    std::vector<double> m_Weights;  // each pool's, for the loops over pools
    std::vector<Nearest> m_Nearest;
    std::vector<float> m_First;
    std::vector<bool> m_bChosen;
};

}  // namespace

struct CZUVAColorChooser::Prepared {
    std::vector<float> ownTable;  // the differences, when no memory was handed in for them
    std::set<int> used;           // every cell's nearest color
    std::vector<Pool> cubes;      // the cells' colors pooled, when there are too many of them
    std::unique_ptr<Search> search;
    bool PoolsAreColors() const { return cubes.empty(); }
};

ZUVACellColors::ZUVACellColors(const std::vector<ZUVALab> &cells)
{
    std::unordered_map<ZUVALab, std::size_t, LabHash, LabEqual> index;
    std::vector<ZUVALab> labs;
    for (const ZUVALab &c : cells) {
        const auto [it, added] = index.emplace(c, colors.size());
        if (added) {
            colors.push_back({c, 0});
            labs.push_back(c);
        }
        colors[it->second].count += 1;
        colorOfCell.push_back(int(it->second));
    }
    columns = CZUVALabColumns(labs);
}

CZUVAColorChooser::CZUVAColorChooser(const std::vector<ZUVALab> &cells, const std::vector<ZUVALab> &palette,
                                     QThreadPool *pool, std::vector<float> *table)
    : CZUVAColorChooser(std::make_shared<const ZUVACellColors>(cells), palette, pool, table)
{
}

CZUVAColorChooser::CZUVAColorChooser(std::shared_ptr<const ZUVACellColors> cellColors,
                                     const std::vector<ZUVALab> &palette, QThreadPool *pool, std::vector<float> *table)
    : m_pCellColors(std::move(cellColors)), m_Palette(palette), m_pPool(pool), m_pTable(table)
{
}

CZUVAColorChooser::~CZUVAColorChooser() = default;

std::vector<int> CZUVAColorChooser::Choose(int maxColors)
{
    const std::vector<Pool> &colors = m_pCellColors->colors;
    if (colors.empty() || m_Palette.empty() || maxColors <= 0)
        return {};
    if (!m_pPrepared) {
        m_pPrepared = std::make_unique<Prepared>();
        Prepared &prepared = *m_pPrepared;
        if (colors.size() * m_Palette.size() <= kMatrixBudget) {
            // The table the search needs also tells each color's nearest.
            prepared.search =
                std::make_unique<Search>(colors, &m_pCellColors->columns, m_Palette, m_pPool, Table());
            std::vector<int> every(m_Palette.size());
            for (std::size_t c = 0; c < every.size(); ++c)
                every[c] = int(c);
            for (const int nearest : prepared.search->NearestAmong(every, m_Palette))
                prepared.used.insert(nearest);
        } else {
            const CZUVANearestColor nearest(m_Palette);
            for (const Pool &c : colors)
                prepared.used.insert(nearest.Nearest(c.lab));
            double edge = 1.0;
            do {
                prepared.cubes = PoolByCube(colors, edge);
                edge *= 1.5;
            } while (prepared.cubes.size() * m_Palette.size() > kMatrixBudget);
        }
    }
    const std::set<int> &used = m_pPrepared->used;
    if (used.size() <= std::size_t(maxColors))
        return {used.begin(), used.end()};
    // Past the budget, the differences are worked out only once some limit
    // needs them.
    if (!m_pPrepared->search)
        m_pPrepared->search = std::make_unique<Search>(m_pPrepared->cubes, nullptr, m_Palette, m_pPool, Table());
    return m_pPrepared->search->Run(maxColors);
}

std::vector<float> &CZUVAColorChooser::Table()
{
    return m_pTable != nullptr ? *m_pTable : m_pPrepared->ownTable;
}

std::vector<int> CZUVAColorChooser::NearestOfEach(const std::vector<int> &allowed) const
{
    if (!m_pPrepared || !m_pPrepared->PoolsAreColors() || !m_pPrepared->search || allowed.empty())
        return {};
    const std::vector<int> nearest = m_pPrepared->search->NearestAmong(allowed, m_Palette);
    const std::vector<int> &colorOfCell = m_pCellColors->colorOfCell;
    std::vector<int> ofCell(colorOfCell.size());
    for (std::size_t i = 0; i < ofCell.size(); ++i)
        ofCell[i] = nearest[std::size_t(colorOfCell[i])];
    return ofCell;
}

std::vector<int> ZUVAChooseColors(const std::vector<ZUVALab> &cells, const std::vector<ZUVALab> &palette,
                                  int maxColors)
{
    return CZUVAColorChooser(cells, palette).Choose(maxColors);
}
