// The Beads menu's brand commands: a new design from a picture in a bead
// brand's colors, and the design's colors matched to a brand.
#include "app/ZUVAMainFrame.h"

void CMainFrame::OnMakeFromPicture()
{
}

void CMainFrame::OnMatchBrand()
{
}
