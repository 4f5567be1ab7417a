#include "pattern/ZUVAPatternSymbols.h"

namespace {

// Filled shapes read best on a dark or light bead; letters follow, then the
// outlined shapes (each different enough from its filled one at 2.5 mm),
// then digits, small letters, Greek letters and signs. Left out as
// confusable with one that is in: O Q 0 o, I 1 l, 5 $ § beside S, 2 beside
// Z, 8 beside B, 6 G beside b, × ✗ beside X, Δ beside △, Γ beside F, Λ
// beside A, π beside Π, q beside 9, h beside n, t beside +, lower letters
// that look like their capitals, ♦ beside ◆; and circles, which inside a
// round bead read as the bead's hole.
const char16_t kSymbols[] =
    u"■▲▼◆★♥♣♠"
    u"ABCDEFHJKLMNPRTUVWXY"
    u"□△▽◇☆♡"
    u"3479"
    u"abdefmnr"
    u"ΣΦΨΩΠλμξ"
    u"+÷=#%&@?!¶∞♪✓↑↓←→⌂☺";

constexpr int kSymbolCount = int(sizeof kSymbols / sizeof kSymbols[0]) - 1;
const char kPairLetters[] = "ABCDEFHJKLMNPRTUVWXY";
// In a pair the letter always comes first, so every digit may follow it.
const char kPairDigits[] = "0123456789";

}  // namespace

QString ZUVAPatternSymbol(int n)
{
    if (n < kSymbolCount)
        return QString(QChar(kSymbols[n]));
    const int pair = n - kSymbolCount;
    constexpr int digits = int(sizeof kPairDigits) - 1;
    constexpr int letters = int(sizeof kPairLetters) - 1;
    return QString(QChar(kPairLetters[(pair / digits) % letters])) + QChar(kPairDigits[pair % digits]);
}

std::vector<QString> ZUVAPatternSymbols(const std::vector<int> &countsByIndex)
{
    std::vector<QString> symbols(countsByIndex.size());
    int used = 0;
    for (std::size_t index = 1; index < countsByIndex.size(); ++index)
        if (countsByIndex[index] > 0)
            symbols[index] = ZUVAPatternSymbol(used++);
    return symbols;
}
