/*
 * Stores both view sizes as given, leaving the modified flag untouched.
 */
#include "design/ZUVAData.h"

void CZUVAData::SetViewSizes(int pinSize, int gridWidth)
{
    m_nPinSize = pinSize;
    m_nGridWidth = gridWidth;
}
