// Taking a design back from a recovery copy.
#include "design/ZUVAData.h"

void CZUVAData::RestoreDesign(const std::string &content, const std::string &originalPath)
{
    ParseCsv(content.data(), content.size());
    m_strPath = originalPath;
    // Not saved anywhere yet: the title shows it, and closing asks.
    SetModified(1);
}
